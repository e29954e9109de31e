/*
 * Grows and transforms axis-aligned boxes, and tests them against rays and a camera's view. An
 * empty box has its minimum at the largest float and its maximum at the lowest, so `include` needs
 * no special case for the first point. That trick does not survive arithmetic, so `transformed`
 * and `touches` check for emptiness first.
 */
#include "host/scene/Bounds.h"

#include <algorithm>
#include <cmath>

namespace Tavek::Host {
namespace {

Vector3 absolute(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

} // namespace

void Bounds::include(Vector3 point) {
    include(Bounds{point, point});
}

void Bounds::include(const Bounds& other) {
    min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
    max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
}

Bounds Bounds::transformed(const Matrix& matrix) const {
    if (empty())
        return {};
    const Vector3 half = halfSize();
    // Absolute columns add up the farthest reach on each axis without visiting eight corners. A
    // half size of (2, 1, 1) turned 90 degrees about z becomes (1, 2, 1).
    const Vector3 reach =
        absolute(matrix.column(0)) * half.x + absolute(matrix.column(1)) * half.y + absolute(matrix.column(2)) * half.z;
    return around(matrix.transformPoint(center()), reach);
}

std::optional<float> Bounds::entry(const Ray& ray) const {
    float enter = -FAR_AWAY, leave = FAR_AWAY;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min[axis] - ray.origin[axis], high = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // The ray runs parallel to these two faces, so it can hit only if it starts between them;
        // dividing by zero would give infinities or NaN.
        if (speed == 0) {
            if (low > 0 || high < 0)
                return std::nullopt;
            continue;
        }
        // The ray is inside the box while it is between both faces on all axes, hence the latest
        // entry and the earliest exit. For faces 4 and 8 away at speed 2 these are 2 and 4; min
        // and max cover negative speeds.
        enter = std::max(enter, std::min(low / speed, high / speed));
        leave = std::min(leave, std::max(low / speed, high / speed));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

Frustum::Frustum(const Matrix& worldToClip) {
    const auto row = [&e = worldToClip.elements](int i) { return Vector4(e[i], e[4 + i], e[8 + i], e[12 + i]); };
    // Inside, each of clip space's x, y and z lies between -w and w.
    for (int i = 0; i < countOf(mPlanes); ++i) {
        // Turns -w <= x into w + x >= 0 and x <= w into w - x >= 0, then does the same for y and
        // z, so the normals point inward.
        const Vector4 plane = i % 2 == 0 ? row(3) + row(i / 2) : row(3) - row(i / 2);
        mPlanes[i] = {plane.getXYZ(), plane.w};
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.empty())
        return false;
    const Vector3 center = bounds.center(), half = bounds.halfSize();
    return std::ranges::all_of(mPlanes, [&](const Plane& plane) {
        // This is how far the box extends along the normal. The planes are not normalised, which
        // does no harm because only the sign of the sum counts. A box fails when it lies wholly
        // behind one plane, so one just outside a corner of the view may still pass.
        const float reach = Vector3::dotProduct(absolute(plane.normal), half);
        return Vector3::dotProduct(plane.normal, center) + plane.offset + reach >= 0;
    });
}

} // namespace Tavek::Host
