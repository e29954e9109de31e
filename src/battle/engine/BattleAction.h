#pragma once

#include <string>

#include "battle/engine/BattleRules.h"
#include "battle/engine/EnhanceEffect.h"

namespace Tavek::Engine {

class BattleSequenceManager;

/// One combatant's action of the turn: its announcement, what it does, and the effects that show it. The turn machine
/// makes one for each of these steps.
class BattleAction {
public:
    BattleAction(BattleSequenceManager& battle, BattleCharacterBase& actor);

    std::string message() const;
    /// Turns an attack critical by chance.
    void rollCritical();
    /// Applies the rules, and leaves those whom the action reached as the actor's targets.
    void execute();
    void startEffects() const;

    // What `execute` has to show.
    BattleRules::Popups popups;
    BattleRules::Recoveries recoveries;

private:
    void apply();
    void attack();
    void enhance(std::vector<EnhanceEffect> BattleCharacterBase::*effects, int turns) const;
    void useSkill();
    void useItem();
    void useExpendable(const Rom::Item& item);
    void useUp(const Rom::Item& item) const;
    void cast();

    BattleSequenceManager& battle;
    BattleCharacterBase& actor;
    /// Null unless the action casts one.
    const Rom::Skill* skill;
    BattleRules rules;
};

} // namespace Tavek::Engine
