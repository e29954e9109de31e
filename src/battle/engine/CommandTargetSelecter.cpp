/*
 * Keeps the combatants that may be picked on a square grid and moves a cursor among them by key or
 * click. Cells are read as Table[y][x], with y growing downwards. The grid is filled first, then
 * ResetSelect() places the cursor and notes the chooser, InputUpdate() moves it frame by frame,
 * and saveSelect() stores the target for that chooser. The cursor can rest on an empty cell only
 * when the search for a starting cell finds nobody.
 */
#include "battle/engine/CommandTargetSelecter.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer3D.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/InputCore.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

/// The corners of the screen, where the 2D battle has the members' panels.
constexpr std::array<Point, GameData::Party::MAX_PARTY> CORNER_CELLS{{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
/// Indexed by MonsterArrangementType.
constexpr std::array<Point, 9> SLOT_CELLS{{{1, 2}, {0, 2}, {2, 2}, {1, 1}, {0, 1}, {2, 1}, {1, 0}, {0, 0}, {2, 0}}};

struct Move {
    Input::KeyStates key;
    Point step;
};

constexpr Move MOVES[] = {{Input::LEFT, {-1, 0}}, {Input::RIGHT, {1, 0}}, {Input::UP, {0, -1}}, {Input::DOWN, {0, 1}}};

} // namespace

void CommandTargetSelecter::AddPlayer(const std::shared_ptr<BattlePlayerData>& player) {
    const int index = player->viewIndex;
    // A member whose index has no corner is left off the grid and cannot be picked. In 3D the
    // members stand side by side in the top row.
    if (isIndexOf(index, CORNER_CELLS))
        place(player, owner.IsBattle2D() ? CORNER_CELLS[index] : Point{index, 0});
}

void CommandTargetSelecter::AddMonster(const std::shared_ptr<BattleEnemyData>& monster) {
    // Shifts offsets around the centre to indexes from 0, which fits the grid only if gridSize is
    // odd. With 7, an offset of -5 is clamped to -3 and gives cell 0, and 2 gives cell 5.
    const auto fromCentre = [](int offset) { return std::clamp(offset, -gridSize / 2, gridSize / 2) + gridSize / 2; };
    if (monster->arrangmentType == BattleEnemyData::MonsterArrangementType::Manual)
        place(monster, {fromCentre(monster->pos.x), fromCentre(monster->pos.y)});
    else if (const int slot = numberOf(monster->arrangmentType); isIndexOf(slot, SLOT_CELLS))
        place(monster, SLOT_CELLS[slot]);
}

void CommandTargetSelecter::place(const Character& character, Point cell) {
    // The cell must be on the grid. It holds one combatant, so a later one replaces an earlier
    // one.
    Table[cell.y][cell.x] = character;
}

std::vector<CommandTargetSelecter::Character> CommandTargetSelecter::All() const {
    std::vector<Character> all;
    for (const auto& row : Table)
        std::ranges::copy_if(row, std::back_inserter(all), [](const Character& cell) { return cell != nullptr; });
    return all;
}

bool CommandTargetSelecter::isOnGrid(Point cell) {
    return Rectangle{0, 0, gridSize, gridSize}.contains(cell);
}

CommandTargetSelecter::Character CommandTargetSelecter::GetCharacter(int horizontal, int vertical) const {
    return isOnGrid({horizontal, vertical}) ? Table[vertical][horizontal] : nullptr;
}

/// Column by column, each from the bottom.
template <class Test>
std::optional<Point> CommandTargetSelecter::findCell(Test test) const {
    for (int x = 0; x < gridSize; ++x) {
        for (int y = gridSize - 1; y >= 0; --y) {
            if (Table[y][x] && test(*Table[y][x]))
                return Point{x, y};
        }
    }
    return std::nullopt;
}

std::optional<Point> CommandTargetSelecter::GetTableIndex(const BattleCharacterBase* character) const {
    // Compares identity. Null matches no cell, since findCell() skips the empty ones.
    return findCell([&](const BattleCharacterBase& other) { return &other == character; });
}

bool CommandTargetSelecter::SetSelect(const Character& character) {
    const std::optional<Point> cell = GetTableIndex(character.get());
    cursor = cell.value_or(cursor);
    return cell.has_value();
}

void CommandTargetSelecter::ResetSelect(const Character& chooser) {
    lastChr = chooser;
    if (owner.data->system.cursorPosition == GameData::SystemData::CursorPosition::KEEP) {
        const auto recent = recentSelectedTarget.find(chooser);
        // A remembered target counts only if it is on the grid now; a monster that no longer
        // stands was not added, and the search below takes over.
        if (recent != recentSelectedTarget.end() && SetSelect(recent->second))
            return;
    }
    // With all four members in the 2D corners this finds {0, 2}, the member with index 2, as the
    // search starts at the bottom of the left column.
    cursor = findCell([](const BattleCharacterBase&) { return true; }).value_or(Point{});
}

void CommandTargetSelecter::saveSelect() {
    // Emptying lastChr makes a second save do nothing until the next ResetSelect().
    if (const Character target = CurrentSelectCharacter(); lastChr && target)
        recentSelectedTarget[std::exchange(lastChr, nullptr)] = target;
}

bool CommandTargetSelecter::InputUpdate() {
    std::optional<Point> reached;
    for (const auto& [key, step] : MOVES) {
        if (!Input::KeyTest(Input::REPEAT, key))
            continue;
        // Two keys in one frame add up to a diagonal: from {0, 0}, right reaches {2, 0} and down
        // goes on to {2, 2}. The wider search is left to a key pressed before anything has moved,
        // so it cannot pull the cursor off a cell just reached.
        if (const auto inLine = nearestInLine(reached.value_or(cursor), step))
            reached = inLine;
        else if (!reached)
            reached = nearestBeyond(cursor, step);
    }

    const Point clicked = clickedCell().value_or(Point{-1, -1});
    // Compared before the cursor moves: a click on the current target confirms it, while one on
    // another target only moves there. {-1, -1} stands for no click and matches no cell.
    const bool confirmed = clicked == cursor;
    // A click overrides the keys. If a key moved in the same frame, a confirming click brings the
    // cursor back; without one, nothing is reached and no sound plays.
    if (isOnGrid(clicked) && (reached || !confirmed))
        reached = clicked;
    if (reached) {
        cursor = *reached;
        Audio::PlaySound(owner.se.select);
    }
    return confirmed;
}

std::optional<Point> CommandTargetSelecter::nearestInLine(Point from, Point step) const {
    for (Point cell = from + step; isOnGrid(cell); cell = cell + step) {
        if (Table[cell.y][cell.x])
            return cell;
    }
    return std::nullopt;
}

/// The first combatant of the nearest column, or row, that has any.
std::optional<Point> CommandTargetSelecter::nearestBeyond(Point from, Point step) const {
    for (Point line = from + step; isOnGrid(line); line = line + step) {
        // The scan starts at -1 because nearestInLine() looks from one step further on, so cell 0
        // is included. Going right from {0, 0} with combatants at {1, 2} and {2, 1}, column 1 is
        // scanned first and gives {1, 2}.
        const auto first = step.x != 0 ? nearestInLine({line.x, -1}, {0, 1}) : nearestInLine({-1, line.y}, {1, 0});
        if (first)
            return first;
    }
    return std::nullopt;
}

std::optional<Point> CommandTargetSelecter::clickedCell() const {
    // Only the 3D view can tell what is under the pointer; with another view the cursor is moved
    // by keys alone.
    const auto* field = dynamic_cast<const BattleViewer3D*>(&battleViewer);
    if (!field || !InputCore::isPointerDown())
        return std::nullopt;
    return GetTableIndex(field->pickCharacter(All()).get());
}

} // namespace Tavek::Engine
