#include <algorithm>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/resource/MapChip.h"
#include "map/data/MapData.h"
#include "map/data/MapObjectInstance.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "map/data/terrain/WaterMesh.h"

namespace Tavek::Engine {

using Rom::Map;

namespace {

template <class Placement>
std::shared_ptr<Placement> placementAt(int x, int z) {
    auto placement = std::make_shared<Placement>();
    placement->x = x;
    placement->y = z;
    return placement;
}

/// The step from a cell across the border of its cluster; 0 when it lies on none.
int stepAcrossBorder(int coordinate) {
    const int local = floorMod(coordinate, MapData::TIPS_IN_CLUSTER);
    if (local == 0)
        return -1;
    return local == MapData::TIPS_IN_CLUSTER - 1 ? 1 : 0;
}

/// A cell shapes the cliffs and the shading of its eight neighbours, which may lie in other clusters: its own cluster
/// and those across the borders that it touches, each once.
std::vector<MapClusterBuilder*> clustersAround(const MapData& map, int x, int z) {
    const Point step{stepAcrossBorder(x), stepAcrossBorder(z)};
    std::vector<MapClusterBuilder*> clusters;
    for (const Point offset : {Point{}, Point{step.x, 0}, Point{0, step.y}, step}) {
        const Point cell = offsetCell({x, z}, offset);
        MapClusterBuilder* cluster = map.getClusterByPosition(cell.x, cell.y);
        if (cluster && std::ranges::find(clusters, cluster) == clusters.end())
            clusters.push_back(cluster);
    }
    return clusters;
}

bool isDeviceName(std::string_view name) {
    if (name.size() == 4 && (name.starts_with("com") || name.starts_with("lpt")))
        return name[3] >= '0' && name[3] <= '9';
    return name == "con" || name == "prn" || name == "aux" || name == "nul" || name == "clock$";
}

} // namespace

void MapData::setTerrain(int x, int z, int height, int attrib) {
    if (height < MIN_HEIGHT || height > MAX_HEIGHT)
        return;
    if (toInt(getTerrainHeight(x, z)) == height && mapRom->getTerrainAttrib(x, z) == attrib)
        return;
    mapRom->setTerrain(x, z, attrib, height);
    if (geomUpdatable)
        updateMapHeightAndWalkableState();
    updateClustersAround(x, z);
    if (geomUpdatable)
        updateMapHeightAndWalkableState();
}

void MapData::setTerrainHeight(int x, int z, int height) {
    setTerrain(x, z, height, mapRom->getTerrainAttrib(x, z));
}

void MapData::setTerrainAttr(int x, int z, int attr) {
    setTerrain(x, z, mapRom->getTerrainHeight(x, z), attr);
}

Map::StairRef* MapData::addStair(int x, int z, int index) {
    if (getStair(x, z) || !getClusterByPosition(x, z))
        return nullptr;
    const auto stair = placementAt<Map::StairRef>(x, z);
    stair->gfxId = index;
    placeStair(stair);
    // A stair shows at once, even while other edits wait for the geometry to be switched on.
    for (MapClusterBuilder* cluster : clustersAround(*this, x, z)) {
        cluster->geomInvalidate();
        cluster->updateGeometry();
    }
    return stair.get();
}

void MapData::addStair(std::shared_ptr<Map::StairRef> ref) {
    placeStair(ref);
    if (MapClusterBuilder* cluster = getClusterByPosition(ref->x, ref->y))
        callUpdateGeometry(*cluster);
}

void MapData::placeStair(const std::shared_ptr<Map::StairRef>& stair) {
    stair->stat = getStairDirAuto(stair->x, stair->y);
    mapRom->addStair(stair);
    indexStairs();
}

void MapData::removeStair(const Map::StairRef* ref) {
    mapRom->removeStair(ref);
    indexStairs();
}

Map::EventRef* MapData::addEvent(int x, int z) {
    if (mapRom->getEvent(x, z))
        return nullptr;
    const auto event = placementAt<Map::EventRef>(x, z);
    addEvent(event);
    return event.get();
}

void MapData::addEvent(std::shared_ptr<Map::EventRef> ref) {
    mapRom->addEvent(std::move(ref));
}

void MapData::removeEvent(const Map::EventRef* ref) {
    mapRom->removeEvent(ref);
}

Map::MapObjectRef* MapData::addMapObject(int x, int z, const Guid& guid) {
    const bool isDuplicate = std::ranges::any_of(mapobjects, [&](const auto& instance) {
        const Map::MapObjectRef& placed = *instance->info;
        return placed.x == x && placed.y == z && placed.r == 0 && placed.guId == guid;
    });
    if (isDuplicate)
        return nullptr;
    const auto placement = placementAt<Map::MapObjectRef>(x, z);
    placement->guId = guid;
    addMapObject(placement);
    return placement.get();
}

void MapData::addMapObject(std::shared_ptr<Map::MapObjectRef> ref) {
    mapRom->addMapObject(ref);
    addMapObjectInstance(std::move(ref));
    updateMapHeightAndWalkableState();
    recalcMapObjectInstanceMaxCount();
}

void MapData::removeMapObject(const Map::MapObjectRef* ref) {
    std::erase_if(mapobjects, [&](const auto& instance) { return instance->info.get() == ref; });
    mapRom->removeMapObject(ref);
    updateMapHeightAndWalkableState();
    recalcMapObjectInstanceMaxCount();
}

void MapData::callUpdateGeometry(MapClusterBuilder& cluster) const {
    cluster.geomInvalidate();
    if (geomUpdatable)
        cluster.updateGeometry();
}

void MapData::updateClustersAround(int x, int z) {
    for (MapClusterBuilder* cluster : clustersAround(*this, x, z))
        callUpdateGeometry(*cluster);
}

void MapData::updateGeomEnable(bool flag) {
    geomUpdatable = flag;
    if (!flag)
        return;
    updateMapHeightAndWalkableState();
    for (const auto& cluster : mClusters)
        cluster->updateGeometry();
}

void MapData::updateGeom() {
    indexStairs();
    for (const auto& cluster : mClusters) {
        cluster->geomInvalidate();
        cluster->updateGeometry();
    }
    waterMesh.reset();
    if (buildsFromData())
        waterMesh = std::make_unique<WaterMesh>(*this);
}

void MapData::updateUndoGeometry(int x, int z, int w, int h) {
    updateMapHeightAndWalkableState();
    const Rectangle area{x, z, w, h};
    for (int ix = std::max(x / TIPS_IN_CLUSTER, 0); ix < std::min(area.right() / TIPS_IN_CLUSTER + 1, mHcount); ++ix)
        for (int iz = std::max(z / TIPS_IN_CLUSTER, 0); iz < std::min(area.bottom() / TIPS_IN_CLUSTER + 1, mDcount);
             ++iz)
            if (MapClusterBuilder* cluster = getClusterByClusterIndex(ix, iz))
                callUpdateGeometry(*cluster);
}

std::string MapData::convertValidName(const Map& map) {
    return (map.mapSceneName.empty() ? map.guId.toString() : map.mapSceneName) + ".host";
}

bool MapData::isValidName(std::string_view name) {
    const auto isForbidden = [](char c) {
        return static_cast<unsigned char>(c) < ' ' ||
               std::string_view("<>:\"/\\|?*. ").find(c) != std::string_view::npos;
    };
    return std::ranges::none_of(name, isForbidden) && !isDeviceName(Text::toLower(name));
}

Guid MapData::getSeaGuid() {
    for (const Resource::MapChip* chip : Catalog::sInstance->getFilteredItemList<Resource::MapChip>())
        if (Text::contains(chip->name, "Sea") && chip->isSystemResource())
            return chip->guId;
    return {};
}

} // namespace Tavek::Engine
