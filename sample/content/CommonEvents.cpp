/*
 * Adds the scripts that belong to no single map: the way home and the chart, which shows the
 * player what to do next. Both are registered as events and listed in the settings. The chart
 * picks its hint from the quest's switches when it is read, not when the project is built.
 */
#include "database/rom/GameSettings.h"
#include "sample/content/Scenes.h"

namespace Tavek::Sample {

using namespace Line;

namespace {

Lines nextStep() {
    const Lines inCrypt =
        ifOn(Switches::outerGateOpen,
             say("In the crypt's hall, pull the levers in order:\n" + marked("sun, moon, star") + "."),
             say("Follow the road " + marked("north") +
                 " across Mistmoor to the crypt.\n"
                 "A lever in its " +
                 marked("west wing") + " opens the first gate."));
    return ifOn(Switches::lanternTaken, say("Take the lantern to the " + marked("lighthouse") + "."), inCrypt);
}

// The record in the catalog and the entry in the settings share the handle's GUID.
void addCommonEvent(Project& project, const Handle& handle, const Lines& script) {
    addEvent(project.catalog(), handle, handle.name, {{.trigger = Trigger::TALK, .script = script}});
    project.settings().commonEvents.push_back(handle);
}

} // namespace

void addCommonEvents(Project& project) {
    addCommonEvent(project, CommonEvents::goHome,
                   {sound(Sounds::chime), travel(Maps::village, Arrivals::villageSquare, Direction::North)});
    // Using an item uses it up, so the chart puts itself back.
    addCommonEvent(project, CommonEvents::readChart, {giveItem(Items::chart), showChart(nextStep())});
}

} // namespace Tavek::Sample
