#pragma once

#include <array>
#include <limits>
#include <optional>

#include "host/scene/Transform.h"

namespace Tavek::Host {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    static constexpr float FAR_AWAY = std::numeric_limits<float>::max();

    Vector3 min{FAR_AWAY, FAR_AWAY, FAR_AWAY};
    Vector3 max{-FAR_AWAY, -FAR_AWAY, -FAR_AWAY};

    static Bounds around(Vector3 center, Vector3 halfSize) { return {center - halfSize, center + halfSize}; }

    bool empty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 halfSize() const { return (max - min) * 0.5f; }

    void include(Vector3 point);
    void include(const Bounds& other);
    /// The box around this one's transformed corners.
    Bounds transformed(const Matrix& matrix) const;
    /// How many lengths of its direction the ray runs before it enters the box. None when it misses or starts inside.
    std::optional<float> entry(const Ray& ray) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix& worldToClip);

    bool touches(const Bounds& bounds) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0;
    };

    std::array<Plane, 6> mPlanes;
};

} // namespace Tavek::Host
