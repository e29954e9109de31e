#pragma once

namespace Tavek::Engine {

/// A character on the map's grid.
class MapCharacter {
public:
    int getDirection() const;

    float x = 0;
    float y = 0;
    float z = 0;
    float offsetX = 0;
    float offsetZ = 0;
};

} // namespace Tavek::Engine
