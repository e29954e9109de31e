#pragma once

#include "battle/engine/BattleTypes.h"
#include "core/Random.h"
#include "database/Forward.h"
#include "database/rom/Skill.h"

namespace Tavek::Engine {

/// Settles whom actions are aimed at: when they are chosen, and again when they start. Made where it is needed.
class BattleTargets {
public:
    using Character = std::shared_ptr<BattleCharacterBase>;

    /// The side from which the user of a skill picks one target.
    enum class Pick { Nobody, Friend, Enemy };
    static Pick pickOf(const Rom::Skill* skill);

    /// The skill that an item casts; null for none.
    static Rom::Skill* skillOf(const Rom::Item& item, const Catalog& catalog);
    /// The skill behind a combatant's choice, be it a skill, a menu command or an item; null for none.
    static const Rom::Skill* skillOf(const BattleCharacterBase& actor, const Catalog& catalog);
    /// What a combatant's choice does if it is a plain consumable; otherwise null.
    static const Rom::Item* expendableOf(const BattleCharacterBase& actor);

    BattleTargets(const Catalog& catalog, Random& dice) : catalog(catalog), dice(dice) {}

    /// The targets of the choice just made. `pointedAt` may be null, and is then replaced when the action starts.
    BattleCharacters GetTargetCharacters(BattleCharacterBase& actor, const Character& pointedAt) const;
    /// Draws another target when the chosen one has fallen, got up or left.
    void CheckAndDoReTarget(BattleCharacterBase& actor) const;
    /// A confused attacker strikes anybody, and a fascinated one its own side.
    void misdirectAttack(BattleCharacterBase& actor) const;

private:
    bool IsNeedReTarget(const BattleCharacterBase& actor, const Character& target) const;
    BattleCharacters ReTarget(const BattleCharacterBase& actor) const;
    /// One of them, or nobody when there are none.
    BattleCharacters drawFrom(const BattleCharacters& candidates) const;

    const Catalog& catalog;
    Random& dice;
};

} // namespace Tavek::Engine
