#pragma once

#include <cstdint>

#include "core/Geometry.h"

namespace Tavek::Engine {

/// Flags.
enum class TouchSlideOrientation : int32_t { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };

enum class GestureType : int32_t { None, Tap, Hold };

/// What the gesture recogniser makes of the current touch. A gesture shows for one frame.
struct TouchState {
    int TouchFrameCount = 0;
    /// The current touch has had its gesture.
    bool IsDecideGesture = false;
    TouchSlideOrientation SlideOrientation = TouchSlideOrientation::None;
    GestureType Gesture = GestureType::None;
    Vector2 TouchBeginPosition;
    Vector2 TouchCurrentPosition;

    /// True when every flag of `orientation` is set.
    bool IsSlide(TouchSlideOrientation orientation) const {
        const auto flags = static_cast<int32_t>(orientation);
        return (static_cast<int32_t>(SlideOrientation) & flags) == flags;
    }
};

} // namespace Tavek::Engine
