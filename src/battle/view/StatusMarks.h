#pragma once

#include <array>
#include <vector>

#include "battle/view/EffectDrawer.h"

namespace Tavek::Engine {

class BattleCharacterBase;

/// The small effects that mark buffs, debuffs and ailments. A combatant shows one mark of each of the three kinds at a
/// time, and marks of a kind take turns. The battle view owns this stock of them.
class StatusMarks {
public:
    /// The side of a mark's cell.
    static constexpr int SIZE = 48;
    /// A buff, a debuff and an ailment; null for a kind that the combatant does not have.
    using Shown = std::array<const EffectDrawer*, 3>;

    StatusMarks() = default;
    /// Finds the effects by name. One that the game lacks shows nothing.
    explicit StatusMarks(const Catalog& catalog);

    /// Gives a combatant the marks of its present state, each from its start.
    void assign(BattleCharacterBase& character) const;
    /// One frame of the marks that it shows.
    static void update(BattleCharacterBase& character);
    static Shown shownBy(const BattleCharacterBase& character);
    /// From left to right, without gaps.
    static void drawRow(const Shown& marks, Vector2 firstCentre);

private:
    // Rewound players, which keep the sheets loaded. Combatants get copies.
    std::vector<EffectDrawer> buffs, debuffs, ailments;
};

} // namespace Tavek::Engine
