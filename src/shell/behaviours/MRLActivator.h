#pragma once

#include <string>
#include <vector>

#include "core/Guid.h"
#include "database/Forward.h"
#include "host/scene/Component.h"

class HostEntry;

/// Shows the objects below its own on some maps and hides them on the others. The scene that holds it sets it up.
class MRLActivator final : public Tavek::Host::Component {
public:
    void start() override;
    void update() override;
    void changeMap(const Tavek::Common::Rom::Map& map);

    /// Without one, the object switches itself off.
    HostEntry* entry = nullptr;
    std::vector<std::string> activeMapNameList;
    /// The list names the maps on which to hide.
    bool invertFlag = false;
    /// The list holds the beginnings of names.
    bool forwardMatch = false;

private:
    void setDescendantsActive(bool active) const;

    Tavek::Guid currentMapGuid;
};
