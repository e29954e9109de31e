/*
 * Works out the values between two keys for the three kinds of key that an effect's tracks hold.
 * Each `blend` turns the time fraction into a weight, by the later key's interpolation, and mixes
 * every component with it.
 */
#include "battle/view/EffectTrack.h"

#include "core/Numbers.h"

namespace Tavek::Engine {
namespace {

using Rom::Effect;

/// Here EASE_IN starts fast and EASE_OUT starts slowly, unlike the battle camera's.
float ease(Effect::InterpolateType type, float t) {
    // Halfway through, EASE_IN gives 0.75 and EASE_OUT 0.25. Other types give 0, which holds the
    // earlier key until the next one is reached.
    switch (type) {
    case Effect::InterpolateType::LINEAR: return t;
    case Effect::InterpolateType::EASE_IN: return 1 - (1 - t) * (1 - t);
    case Effect::InterpolateType::EASE_OUT: return t * t;
    case Effect::InterpolateType::EASE_IN_3X: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Effect::InterpolateType::EASE_OUT_3X: return t * t * t;
    default: return 0;
    }
}

template <class T>
T between(T from, T to, float f) {
    return static_cast<T>(toInt((1 - f) * static_cast<float>(from) + f * static_cast<float>(to)));
}

} // namespace

Effect::ColorDef blend(const Effect::ColorDef& from, const Effect::ColorDef& to, float t) {
    // Colors are either linear or not blended at all: a weight of 0 keeps the earlier color for
    // the whole segment.
    const float f = to.interpolate ? t : 0;
    return {between(from.r, to.r, f), between(from.g, to.g, f), between(from.b, to.b, f), between(from.a, to.a, f)};
}

Effect::PosScaleDef blend(const Effect::PosScaleDef& from, const Effect::PosScaleDef& to, float t) {
    const float f = ease(to.interpolate, t);
    return {between(from.x, to.x, f), between(from.y, to.y, f), between(from.scaleX, to.scaleX, f),
            between(from.scaleY, to.scaleY, f)};
}

Effect::RotateDef blend(const Effect::RotateDef& from, const Effect::RotateDef& to, float t) {
    return {between(from.angle, to.angle, ease(to.interpolate, t))};
}

} // namespace Tavek::Engine
