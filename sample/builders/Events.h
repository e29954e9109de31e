#pragma once

#include <string>
#include <vector>

#include "database/Forward.h"
#include "database/rom/Event.h"
#include "sample/builders/Lines.h"

namespace Tavek::Sample {

using Trigger = Common::Rom::Script::Trigger;
using Condition = Common::Rom::Event::Condition;

/// The first of the switches that each event has to itself.
constexpr int ownSwitch = 65536;

Condition isOn(int switchIndex);
Condition isAtLeast(int variable, int value);
Condition hasJoined(Ref hero);

/// One page of an event. The last page whose conditions all hold is the one in force.
struct Page {
    std::vector<Condition> when;
    /// A page that has a look stands in the way, unless it is `passable`.
    Ref look;
    std::string motion;
    Direction facing = Direction::South;
    /// Does not turn to whoever talks to it.
    bool fixed = false;
    bool passable = false;
    /// How many cells it wanders from where it starts.
    int roam = 0;
    Trigger trigger = Trigger::TALK;
    Lines script;
};

/// Appends a page, and registers its script.
Common::Rom::Event::Sheet& addPage(Common::Catalog& catalog, Common::Rom::Event& event, const Page& page);

/// Registers an event and its scripts. Throws when the GUID is taken.
Common::Rom::Event& addEvent(Common::Catalog& catalog, const Guid& guid, std::string_view name,
                             const std::vector<Page>& pages);

} // namespace Tavek::Sample
