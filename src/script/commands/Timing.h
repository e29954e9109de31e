#pragma once

#include <cstdint>

#include "core/Color.h"

// Times and in-between values, as the animations of scripts work them out.

namespace Tavek::Engine {

constexpr float toFrames(int32_t milliseconds) {
    return static_cast<float>(milliseconds) * 60 / 1000;
}

constexpr float toWholeFrames(int32_t milliseconds) {
    return static_cast<float>(int64_t{milliseconds} * 60 / 1000);
}

/// Unlike `mix`, it gives exactly `to` at 1.
constexpr float blend(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Color blend(Color from, Color to, float t) {
    return {toInt(blend(from.r, to.r, t)), toInt(blend(from.g, to.g, t)), toInt(blend(from.b, to.b, t)),
            toInt(blend(from.a, to.a, t))};
}

} // namespace Tavek::Engine
