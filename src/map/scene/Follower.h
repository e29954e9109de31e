#pragma once

#include <memory>

#include "database/Forward.h"
#include "shell/gamedata/Followers.h"

namespace Tavek::Engine {

class MapCharacter;
class MapScene;

/// One place in the column behind the hero. The map engine owns it; its character is in the scene's list.
class Follower {
public:
    using Entry = GameData::Followers::Entry;

    /// A slot of the party.
    Follower(MapScene& s, int index);
    /// A plain graphic.
    Follower(MapScene& s, const Guid& guid);
    Follower(MapScene& s, Entry saved);

    /// Makes the character anew, facing as before; false for an empty slot of the party.
    bool recreate(MapScene& s);
    /// Takes the character off the map.
    void finalize(MapScene& s);

    void setPosition(float x, float y);
    void setVisibility(bool v);
    /// Moves as the hero does.
    void updateMotion(const MapCharacter& hero);

    Entry entry;
    /// Null for an empty slot of the party.
    std::shared_ptr<MapCharacter> mapChr;
    /// The sample of the hero's trail that it stands on.
    int prevIndex = 0;
};

} // namespace Tavek::Engine
