#pragma once

#include <optional>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"

namespace Tavek::Host {

/// A box in its node's space that rays can hit (`World::raycast`).
class BoxCollider : public Component {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    /// How many lengths of its direction the ray runs before it hits.
    std::optional<float> hit(const Ray& ray) const;
};

} // namespace Tavek::Host
