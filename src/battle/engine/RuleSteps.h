#pragma once

#include <cstdlib>

#include "battle/engine/BattleCharacterBase.h"
#include "battle/engine/BattleRules.h"
#include "core/Numbers.h"

/// The small steps that the rules of attacks, skills and items have in common.
namespace Tavek::Engine::RuleSteps {

using Ailments = BattleCharacterBase::StatusAilments;
using TextType = BattleDamageTextInfo::TextType;

/// In single precision, to which authored numbers are tuned.
inline int percentOf(int percent, int value) {
    return toInt(static_cast<float>(percent) / 100 * static_cast<float>(value));
}

inline int clampAmount(int64_t amount) {
    return clampToInt(amount, -BattleRules::DamageMax, BattleRules::DamageMax);
}

inline void addTo(int& points, int amount) {
    points = clampToInt(int64_t{points} + amount);
}

/// A popup that shows the amount without its sign.
inline BattleDamageTextInfo amountPopup(TextType type, BattleCharacterBase& target, int amount) {
    return {type, target.shared_from_this(), std::to_string(std::abs(amount))};
}

inline int ailmentResistance(const BattleCharacterBase& target, StatusAilmentIndex index) {
    return target.ResistanceAilmentStatus[static_cast<size_t>(index)];
}

/// Buffs and debuffs never add up: one that is at least as large replaces the present one. True when it did.
inline bool enhance(int& enhancement, int amount) {
    if (amount == 0 || std::abs(int64_t{amount}) < std::abs(int64_t{enhancement}))
        return false;
    enhancement = amount;
    return true;
}

} // namespace Tavek::Engine::RuleSteps
