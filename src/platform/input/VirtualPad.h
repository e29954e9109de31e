#pragma once

#include "core/Geometry.h"

namespace Tavek::Engine {

/// An arrow image that marks a touch while gestures count as keys. Whoever makes one loads the image.
class VirtualPad {
public:
    void Update() {}
    /// Centred on `position`.
    void Draw(Vector2 position, float scale) const;

    int virtualPadArrowImageId = 0;
};

} // namespace Tavek::Engine
