#pragma once

#include "battle/engine/BattleTypes.h"

namespace Tavek::Engine {

/// One charge or guard on a combatant.
struct EnhanceEffect {
    enum class EnhanceEffectType : int32_t { TurnEffect, DurationEffect, CommandEffect };

    EnhanceEffect() = default;
    /// Ends after a number of turn starts.
    EnhanceEffect(int strength, int turns, float factor) : enhanceEffect(strength), durationTurn(turns), diff(factor) {}
    /// Ends when it has worn off.
    EnhanceEffect(int strength, float factor)
        : type(EnhanceEffectType::DurationEffect), enhanceEffect(strength), diff(factor) {}
    /// Belongs to an action, and is never ended by time.
    EnhanceEffect(int strength, BattleCommandType command)
        : type(EnhanceEffectType::CommandEffect), enhanceEffect(strength), commandType(command) {}

    EnhanceEffectType type = EnhanceEffectType::TurnEffect;
    /// In percent.
    int enhanceEffect = 0;
    int turnCount = 0;
    int durationTurn = 0;
    /// What the strength is multiplied by at each turn start.
    float diff = 0;
    BattleCommandType commandType = BattleCommandType::Undecided;
};

/// Ages the effects by one turn start and drops those that have ended.
void UpdateEnhanceEffect(std::vector<EnhanceEffect>& enhanceEffects);

} // namespace Tavek::Engine
