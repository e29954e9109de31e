#pragma once

#include "host/scene/Component.h"

/// Marks the scene object of a head-mounted display. Without one it has nothing to do.
class HostVR : public Tavek::Host::Component {};
