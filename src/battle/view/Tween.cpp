/*
 * Supplies TweenBase with the blends for floats, vectors and colours.
 */
#include "battle/view/Tween.h"

namespace Tavek::Engine {

float TweenFloat::GetTweenValue(float parcent) const {
    return mix(from, to, parcent);
}

Vector2 TweenVector2::GetTweenValue(float parcent) const {
    return Vector2::lerp(from, to, parcent);
}

Color TweenColor::GetTweenValue(float parcent) const {
    // Channels are mixed in 0..1, then truncated: halfway from 0 to 255 gives 127.
    const auto channel = [&](uint8_t Color::*which) { return mix(from.*which / 255.0f, to.*which / 255.0f, parcent); };
    return Color::fromFloats(channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a));
}

} // namespace Tavek::Engine
