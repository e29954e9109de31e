/*
 * Compares the running game's map with the last one seen and, on a change, shows or hides the
 * objects below this one by the map's name.
 */
#include "shell/behaviours/MRLActivator.h"

#include <algorithm>

#include "database/rom/Map.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/HostUtil.h"
#include "shell/GameMain.h"
#include "shell/HostEntry.h"

using namespace Tavek::Engine;

void MRLActivator::start() {
    // Everything below stays hidden until a first map is known.
    setDescendantsActive(false);
    if (!entry)
        node().setActive(false);
}

void MRLActivator::update() {
    const GameMain* game = HostEntry::game();
    const Rom::Map* map = game && game->mapScene ? game->mapScene->map : nullptr;
    // Comparing the guid limits the name search to map changes instead of every frame.
    if (entry && map && map->guId != currentMapGuid)
        changeMap(*map);
}

void MRLActivator::changeMap(const Rom::Map& map) {
    currentMapGuid = map.guId;
    const bool listed = std::ranges::any_of(activeMapNameList, [&](const std::string& name) {
        return forwardMatch ? map.name.starts_with(name) : map.name == name;
    });
    // A listed map shows the objects, or hides them with invertFlag. An empty list therefore hides
    // them everywhere, or with the flag shows them everywhere.
    setDescendantsActive(listed != invertFlag);
}

void MRLActivator::setDescendantsActive(bool active) const {
    for (Tavek::Host::Node* descendant : HostUtil::getChildren(node(), true))
        descendant->setActive(active);
}
