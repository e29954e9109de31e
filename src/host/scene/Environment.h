#pragma once

#include "host/scene/Material.h"

namespace Tavek::Host {

/// Linear fog between two distances from the camera. The colour's alpha is its full strength, so 0 is no fog.
struct Fog {
    Rgba color{0, 0, 0, 0};
    float start = 0;
    float end = 0;
};

/// What surrounds everything in the world, which owns it.
struct Environment {
    Rgba clearColor{0, 0, 0, 1};
    Rgba ambientLight{0.5f, 0.5f, 0.5f, 1};
    Fog fog;
};

} // namespace Tavek::Host
