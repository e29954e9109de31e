/*
 * Carries the ray into the node's space, where the box is axis-aligned and `Bounds::entry` can
 * test it.
 */
#include "host/scene/BoxCollider.h"

#include "host/scene/Node.h"

namespace Tavek::Host {

std::optional<float> BoxCollider::hit(const Ray& ray) const {
    const Matrix toLocal = node().localToWorld().inverse();
    return Bounds::around(center, size / 2)
        .entry({toLocal.transformPoint(ray.origin), toLocal.transformDirection(ray.direction)});
}

} // namespace Tavek::Host
