#include "database/Catalog.h"
#include "map/data/MapData.h"

namespace Tavek::Engine {

const Resource::MapObject* MapData::findMapObject(const Rom::Map::MapObjectRef& placement) {
    return Catalog::sInstance->getItemFromGuid<Resource::MapObject>(placement.guId);
}

void MapData::updateMapHeightAndWalkableState(bool isEnableCalcBuildingObjectHeight) {
    fillCellsFromTerrain();
    if (isEnableCalcBuildingObjectHeight)
        raiseCells(true);
    raiseCells(false);
    indexStairs();
    if (!isEditor)
        createMapObjectsInfo();
}

void MapData::fillCellsFromTerrain() {
    tableSize = {mapRom->Width(), mapRom->Height()};
    cells.clear();
    cells.reserve(static_cast<size_t>(tableSize.x * tableSize.y));
    for (int z = 0; z < tableSize.y; ++z) {
        for (int x = 0; x < tableSize.x; ++x) {
            const int height = mapRom->getTerrainHeight(x, z);
            cells.push_back({height, height, getTerrainWalkable(mapRom->getTerrainAttrib(x, z)), false});
        }
    }
}

/// Footholds stand on the terrain and raise both heights; other objects stand on the footholds and only block.
void MapData::raiseCells(bool footholds) {
    for (const auto& placement : mapRom->mapobjects) {
        const Resource::MapObject* object = findMapObject(*placement);
        if (!object || object->isFoothold != footholds)
            continue;
        const int base = getBaseHeight(*placement, *object);
        for (const FootprintCell& part : getFootprint(*object, placement->r)) {
            const Point position = offsetCell({placement->x, placement->y}, {part.dx, part.dz});
            if (mapRom->outOfData(position.x, position.y))
                continue;
            Cell& cell = cells[position.y * tableSize.x + position.x];
            const int top = base + part.info.height;
            if (top > cell.collisionHeight)
                cell = {footholds ? top : cell.furnitureHeight, top, true, part.info.isRoof};
        }
    }
}

int MapData::getBaseHeight(const Rom::Map::MapObjectRef& placement, const Resource::MapObject& object) const {
    return toInt(object.isFoothold ? getTerrainHeight(placement.x, placement.y)
                                   : getFurnitureHeight(placement.x, placement.y));
}

void MapData::indexStairs() {
    stairsByCell.clear();
    for (const auto& stair : mapRom->stairs)
        stairsByCell.try_emplace({stair->x, stair->y}, stair);
}

void MapData::createMapObjectsInfo() {
    mapObjectList.clearAll();
    for (const auto& placement : mapRom->mapobjects)
        if (const Resource::MapObject* object = findMapObject(*placement))
            mapObjectList.addMapObject(placement, *object);
}

std::span<const FootprintCell> MapData::getFootprint(const Resource::MapObject& mo, int angle) const {
    return heightMapCache.get(mo, angle);
}

HeightMapResult MapData::heightMapRotate(const Resource::MapObject& mo, int angle) const {
    return {mo.heightMapHalfSize, getFootprint(mo, angle)};
}

} // namespace Tavek::Engine
