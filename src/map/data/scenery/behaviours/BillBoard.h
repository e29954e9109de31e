#pragma once

#include "host/scene/Component.h"
#include "host/scene/Transform.h"

/// Turns its node about the vertical to face the main camera. For pre-built scenes.
class BillBoard : public Tavek::Host::Component {
public:
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    Tavek::Host::Quaternion origRotation;
};
