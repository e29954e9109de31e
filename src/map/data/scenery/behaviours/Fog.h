#pragma once

#include "host/scene/Component.h"

/// Sets the fog's distances by the current map's camera mode. For pre-built scenes.
class Fog : public Tavek::Host::Component {
public:
    bool isEnableFog = true;
    float firstParsonFogNear = 20;
    float firstParsonFogFar = 70;
    float threadParsonFogNear = 75;
    float threadParsonFogFar = 135;

    void update() override;
};
