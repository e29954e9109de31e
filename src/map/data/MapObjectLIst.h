#pragma once

#include <memory>
#include <span>
#include <vector>

#include "database/rom/Map.h"
#include "map/data/CellMap.h"

namespace Tavek::Engine {

/// The objects of a map by cell, for MapData. Each is listed on its own cell and on those that it reaches along its x
/// axis, inside the map or not.
class MapObjectLIst {
public:
    using Placement = std::shared_ptr<const Rom::Map::MapObjectRef>;

    void addMapObject(const Placement& placement, const Resource::MapObject& object);
    /// In the order they were added.
    std::span<const Placement> getMapObjects(Point cell) const;
    void clearAll() { objectsByCell.clear(); }

private:
    CellMap<std::vector<Placement>> objectsByCell;
};

} // namespace Tavek::Engine
