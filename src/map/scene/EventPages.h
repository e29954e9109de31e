#pragma once

#include "database/Forward.h"
#include "database/rom/Event.h"

namespace Tavek::Engine {

class MapCharacter;
class MapScene;

/// Choosing an event's page and exchanging the runner of its script, for the map and for a battle alike.
namespace EventPages {

/// The last page whose conditions all hold, or MapCharacter::CURRENTPAGE_NONE.
int choose(MapScene& scene, const Rom::Event& event);
/// Drops the runner of the character's present page or, when it is running, has it leave as soon as it may.
void leave(MapScene& scene, const MapCharacter& mapChr, bool toAnotherPage);
/// Registers a runner for the page's script, and starts it if its trigger says so.
void enter(MapScene& scene, MapCharacter& mapChr, const Rom::Event::Sheet& page);
/// An unknown key is ignored.
void dropRunner(MapScene& scene, const Guid& key);

} // namespace EventPages
} // namespace Tavek::Engine
