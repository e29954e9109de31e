#pragma once

#include "core/Geometry.h"
#include "platform/input/InputCore.h"

namespace Tavek::Engine {

/// Whether the pointer, or the first finger, lies within an area of the canvas. The edges are outside.
inline bool isPointerInside(Vector2 corner, Vector2 size) {
    const Vector2 at = InputCore::getTouchPos(0);
    return at.x > corner.x && at.x < corner.x + size.x && at.y > corner.y && at.y < corner.y + size.y;
}

} // namespace Tavek::Engine
