#pragma once

#include <array>

#include "core/Geometry.h"
#include "platform/math/Matrix4.h"

namespace Tavek::Engine {

/// What a projection shows, in view space, for testing spheres against it.
class ViewVolume {
public:
    ViewVolume() = default;
    explicit ViewVolume(const SharpQorMath::Matrix4& projection);

    bool touches(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal; ///< Points out of the volume.
        float offset = 0;
    };

    std::array<Plane, 4> sides;
    float nearZ = 0, farZ = 0;
};

/// Transforms a point and divides by w.
inline Vector3 project(const SharpQorMath::Matrix4& matrix, Vector3 point) {
    const Vector4 result = matrix * point;
    return result.getXYZ() / result.w;
}

} // namespace Tavek::Engine
