#include "map/data/MapObjectLIst.h"

#include "database/resource/MapObject.h"

namespace Tavek::Engine {

void MapObjectLIst::addMapObject(const Placement& placement, const Resource::MapObject& object) {
    // A rotation outside 0..3 has no direction here, although it does turn the collision grid.
    const bool hasDirection = placement->r >= 0 && placement->r <= 3;
    const int reach = hasDirection ? object.maxx : std::min(object.maxx, 0);
    for (int step = 0; step <= reach; ++step)
        objectsByCell[offsetCell({placement->x, placement->y}, turnedOffset({step, 0}, placement->r))].push_back(
            placement);
}

std::span<const MapObjectLIst::Placement> MapObjectLIst::getMapObjects(Point cell) const {
    const auto found = objectsByCell.find(cell);
    return found == objectsByCell.end() ? std::span<const Placement>() : found->second;
}

} // namespace Tavek::Engine
