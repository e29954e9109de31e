#pragma once

#include "core/Geometry.h"
#include "platform/math/Matrix4.h"

namespace Tavek::Engine {

/// The render's y points down.
constexpr Vector3 toRenderSpace(Vector3 point) {
    return {point.x, -point.y, point.z};
}

/// From how near to how far a camera sees.
struct DepthRange {
    float znear;
    float zfar;

    /// `fov` is in degrees.
    SharpQorMath::Matrix4 projection(float fov, float aspect) const;
};

constexpr DepthRange SKY_DEPTH{1, 1000};

/// Where the camera of a map or a battle stands and what it looks at, in render space.
struct Viewpoint {
    Vector3 eye;
    Vector3 target;
    Vector3 shadowCenter;
    DepthRange depth;

    /// The third-person view of a point on the map. The angles are in degrees.
    static Viewpoint orbiting(Vector3 point, float pitch, float yaw, float distance);
    SharpQorMath::Matrix4 viewMatrix() const;
};

} // namespace Tavek::Engine
