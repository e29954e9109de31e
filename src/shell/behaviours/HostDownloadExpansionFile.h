#pragma once

#include "host/scene/Component.h"

/// The behaviour of a boot scene. With nothing to download, it hands over to the entry scene at once.
class HostDownloadExpansionFile final : public Tavek::Host::Component {
public:
    void update() override;
};
