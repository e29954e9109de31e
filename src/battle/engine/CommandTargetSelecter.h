#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace Tavek::Engine {

class BattleCharacterBase;
class BattleEnemyData;
class BattlePlayerData;
class BattleViewer;
class GameMain;

/// The target cursor: a grid of combatants that the keys move over. The battle view makes one for each battle.
class CommandTargetSelecter {
    using Character = std::shared_ptr<BattleCharacterBase>;

public:
    CommandTargetSelecter(GameMain& owner, BattleViewer& battleViewer) : owner(owner), battleViewer(battleViewer) {}

    /// Empties the grid; the cursor stays on its cell.
    void Clear() { Table = {}; }
    void AddPlayer(const std::shared_ptr<BattlePlayerData>& player);
    void AddMonster(const std::shared_ptr<BattleEnemyData>& monster);

    /// Row by row.
    std::vector<Character> All() const;
    int Count() const { return static_cast<int>(All().size()); }
    /// Null for an empty cell, and outside the grid.
    Character GetCharacter(int horizontal, int vertical) const;
    /// The combatant's column and row.
    std::optional<Point> GetTableIndex(const BattleCharacterBase* character) const;

    Character CurrentSelectCharacter() const { return GetCharacter(cursor.x, cursor.y); }
    void ClearCurrentSelectCharacter() { cursor.x = -1; }
    /// False, leaving the cursor, when the combatant is not on the grid.
    bool SetSelect(const Character& character);
    /// Puts the cursor on the chooser's last target if the player wants it kept, and otherwise at the bottom left.
    void ResetSelect(const Character& chooser);
    /// One frame of keys and pointer. True when the combatant under the cursor was clicked.
    bool InputUpdate();
    /// Remembers the target for the chooser of the last ResetSelect.
    void saveSelect();

private:
    static constexpr int gridSize = 9;

    static bool isOnGrid(Point cell);
    template <class Test>
    std::optional<Point> findCell(Test test) const;
    void place(const Character& character, Point cell);
    std::optional<Point> nearestInLine(Point from, Point step) const;
    std::optional<Point> nearestBeyond(Point from, Point step) const;
    std::optional<Point> clickedCell() const;

    GameMain& owner;
    BattleViewer& battleViewer;
    /// By row, then column.
    std::array<std::array<Character, gridSize>, gridSize> Table;
    Point cursor{-1, 0};
    Character lastChr;
    std::map<Character, Character> recentSelectedTarget;
};

} // namespace Tavek::Engine
