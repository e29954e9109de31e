/*
 * Derives the four side planes and the near and far depths of a projection by sending clip-space
 * points back through its inverse, then tests spheres against them in view space.
 */
#include "map/data/ViewVolume.h"

#include <algorithm>

namespace Tavek::Engine {

using SharpQorMath::Matrix4;

ViewVolume::ViewVolume(const Matrix4& projection) {
    const Matrix4 unproject = Matrix4::inverse(projection);
    const auto sideThrough = [&](float x, float y) {
        const Vector3 far = project(unproject, {x, y, 1});
        const Vector3 edge = far - project(unproject, {x, y, -1});
        const Vector3 normal = Vector3::normalize({-x * edge.z, -y * edge.z, x * edge.x + y * edge.y});
        return Plane{normal, Vector3::dotProduct(normal, far)};
    };
    sides = {sideThrough(-1, 0), sideThrough(1, 0), sideThrough(0, 1), sideThrough(0, -1)};
    nearZ = project(unproject, {-1, 0, -1}).z;
    farZ = project(unproject, {-1, 0, 1}).z;
}

bool ViewVolume::touches(Vector3 centre, float radius) const {
    // The view looks down negative z, so nearZ is the larger of the two.
    if (centre.z - radius > nearZ || centre.z + radius < farZ)
        return false;
    // One plane with the whole sphere beyond it is enough to reject. A sphere just outside a
    // corner can still pass.
    return std::ranges::none_of(
        sides, [&](const Plane& side) { return Vector3::dotProduct(side.normal, centre) - side.offset > radius; });
}

} // namespace Tavek::Engine
