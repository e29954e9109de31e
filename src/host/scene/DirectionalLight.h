#pragma once

#include "host/scene/Component.h"
#include "host/scene/Material.h"

namespace Tavek::Host {

/// Light that travels along its node's +z.
class DirectionalLight : public Component {
public:
    Rgba color;
    /// Has no bearing on the picture: the light reaches everywhere.
    float range = 10;
};

} // namespace Tavek::Host
