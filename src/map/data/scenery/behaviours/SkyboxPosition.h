#pragma once

#include "host/scene/Component.h"

/// Keeps its node at height 0 under the hero. For pre-built scenes.
class SkyboxPosition : public Tavek::Host::Component {
public:
    void update() override;
};
