#pragma once

#include "host/scene/Component.h"

/// Starts its node's animation again whenever the node becomes active. For pre-built scenes.
class AnimationMotion : public Tavek::Host::Component {
public:
    bool IsLoop = true;

    void onEnable() override { Run(); }
    void Run();
};
