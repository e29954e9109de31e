#pragma once

#include "host/scene/Component.h"
#include "shell/behaviours/AdsInterface.h"

namespace Tavek::Engine {
class GameMain;
}

/// Where scripts ask for adverts. Without a provider there are none.
class HostAdsManager final : public Tavek::Host::Component {
public:
    static void Initialize(Tavek::Engine::GameMain&) {}
    /// The rewarded video, or null.
    static Tavek::AdsInterface* GetVideo() { return nullptr; }
};
