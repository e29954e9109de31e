/*
 * Ages a list of charges and guards in place, counting and rescaling each entry before the ended
 * ones are erased.
 */
#include "battle/engine/EnhanceEffect.h"

#include "core/Numbers.h"

namespace Tavek::Engine {
namespace {

bool hasEnded(const EnhanceEffect& effect) {
    using enum EnhanceEffect::EnhanceEffectType;
    // With durationTurn 2, the first pass leaves turnCount at 1 and the second reaches 2, which
    // ends it.
    return (effect.type == TurnEffect && effect.turnCount >= effect.durationTurn) ||
           (effect.type == DurationEffect && effect.enhanceEffect <= 0);
}

} // namespace

void UpdateEnhanceEffect(std::vector<EnhanceEffect>& enhanceEffects) {
    for (EnhanceEffect& effect : enhanceEffects) {
        ++effect.turnCount;
        effect.enhanceEffect = toInt(effect.diff * static_cast<float>(effect.enhanceEffect));
    }
    std::erase_if(enhanceEffects, hasEnded);
}

} // namespace Tavek::Engine
