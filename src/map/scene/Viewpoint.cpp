/*
 * Turns an orbit around a map point into an eye, a target and a depth range, and these into view
 * and projection matrices.
 */
#include "map/scene/Viewpoint.h"

#include <algorithm>

#include "core/Numbers.h"

namespace Tavek::Engine {

using SharpQorMath::Matrix4;

Matrix4 DepthRange::projection(float fov, float aspect) const {
    return Matrix4::perspectiveFOV(toRadians(fov), aspect, znear, zfar);
}

Viewpoint Viewpoint::orbiting(Vector3 point, float pitch, float yaw, float distance) {
    constexpr float DEPTH_BEFORE_TARGET = 50, FAR_FACTOR = 3, MIN_FAR = 100;
    const Vector4 arm = Matrix4::rotateY(toRadians(yaw)) * Matrix4::rotateX(toRadians(pitch)) * Vector3(0, 0, distance);
    const Vector3 target = toRenderSpace(point);
    // The near plane stays at least at 1 and the far plane at 100: a distance of 60 gives 10 and
    // 180, one of 20 gives 1 and 100.
    const DepthRange depth{distance > DEPTH_BEFORE_TARGET ? distance - DEPTH_BEFORE_TARGET : 1,
                           std::max(distance * FAR_FACTOR, MIN_FAR)};
    return {target + Vector3(-arm.x, arm.y, arm.z), target, target, depth};
}

Matrix4 Viewpoint::viewMatrix() const {
    return Matrix4::inverse(Matrix4::lookat(eye, target, {0, 1, 0}));
}

} // namespace Tavek::Engine
