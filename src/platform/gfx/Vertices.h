#pragma once

#include "platform/gfx/Color.h"
#include "platform/math/Vector.h"

// Vertices in map space, three to a triangle.

namespace SharpQorGfx {

/// Water.
struct VertexPositionNormalTextureColor {
    Color color;
    SharpQorMath::Vector3 normal;
    SharpQorMath::Vector3 pos;
    SharpQorMath::Vector2 tc;
};

/// Terrain.
struct VertexPositionNormalTexture2Color {
    Color color;
    SharpQorMath::Vector3 normal;
    SharpQorMath::Vector3 pos;
    SharpQorMath::Vector2 tc;
    SharpQorMath::Vector2 tc2;
};

/// Billboards and VR panels.
struct VertexPositionTextureColor {
    Color color;
    SharpQorMath::Vector3 pos;
    SharpQorMath::Vector2 tc;
};

} // namespace SharpQorGfx
