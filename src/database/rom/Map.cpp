/*
 * Keeps a map's terrain cells, its placed events, objects and stairs, and the tables that link
 * chip indexes to chip GUIDs. Cells lie row by row in one vector, which `setSize` rebuilds.
 * Placements are held by shared pointers in lists, and the getters hand out raw pointers or null.
 * The chip tables fill themselves from an old chip set on request, so they should be reached
 * through their getters.
 */
#include "database/rom/Map.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/resource/MapChip.h"
#include "database/resource/MapChipOld.h"

namespace Tavek::Common::Rom {
namespace {

template <class Placement>
Placement* placementAt(const std::vector<std::shared_ptr<Placement>>& list, int32_t index) {
    return isIndexOf(index, list) ? list[index].get() : nullptr;
}

template <class Placement>
Placement* findPlacement(const std::vector<std::shared_ptr<Placement>>& list, auto matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& placement) { return matches(*placement); });
    return found == list.end() ? nullptr : found->get();
}

template <class Placement>
void removePlacement(std::vector<std::shared_ptr<Placement>>& list, const Placement* placement) {
    // Compares addresses, not contents. Erasing moves later placements down: with index 1 gone,
    // what was at 3 is at 2. A pointer that is not listed changes nothing.
    const auto found = std::ranges::find_if(list, [&](const auto& listed) { return listed.get() == placement; });
    if (found != list.end())
        list.erase(found);
}

const Resource::MapChipOld* findChipSet(const Guid& chipSet) {
    return Catalog::sInstance ? Catalog::sInstance->getItemFromGuid<Resource::MapChipOld>(chipSet) : nullptr;
}

bool isWave(const Resource::ResourceItem& record) {
    const auto* chip = dynamic_cast<const Resource::MapChip*>(&record);
    return chip && chip->wave;
}

} // namespace

Map::Map() {
    setSize(TERRAIN_DEFAULT_WIDTH, TERRAIN_DEFAULT_HEIGHT);
}

void Map::setTerrain(int32_t x, int32_t z, int32_t attrib, int32_t height) {
    // Coordinates outside the map are ignored, which also covers `setTerrainAttrib` and
    // `setTerrainHeight`.
    if (InnerOfData(x, z))
        mCells[cellIndex(x, z)] = {attrib, height};
}

void Map::setTerrainAttrib(int32_t x, int32_t z, int32_t attrib) {
    setTerrain(x, z, attrib, getTerrainHeight(x, z));
}

void Map::setTerrainHeight(int32_t x, int32_t z, int32_t height) {
    setTerrain(x, z, getTerrainAttrib(x, z), height);
}

void Map::setSize(int32_t w, int32_t h) {
    w = std::clamp(w, 0, MAXMAPSIZE);
    h = std::clamp(h, 0, MAXMAPSIZE);
    std::vector<Cell> cells(w * h);
    // Copied row by row because the row length changes: going from 2 to 3 wide, row 1 moves from
    // cell 2 to cell 3. `mWidth` and `mDepth` must hold the old size until this is done. Cells
    // beyond the new size are lost.
    for (int32_t z = 0; z < std::min(h, mDepth); ++z)
        std::copy_n(mCells.begin() + z * mWidth, std::min(w, mWidth), cells.begin() + z * w);
    mCells = std::move(cells);
    mWidth = w;
    mDepth = h;
}

void Map::addEvent(std::shared_ptr<EventRef> ev) {
    events.push_back(std::move(ev));
}

void Map::addMapObject(std::shared_ptr<MapObjectRef> mo) {
    mapobjects.push_back(std::move(mo));
}

void Map::addStair(std::shared_ptr<StairRef> s) {
    stairs.push_back(std::move(s));
}

void Map::removeEvent(const EventRef* ev) {
    removePlacement(events, ev);
}

void Map::removeMapObject(const MapObjectRef* mo) {
    removePlacement(mapobjects, mo);
}

void Map::removeStair(const StairRef* s) {
    removePlacement(stairs, s);
}

Map::EventRef* Map::getEvent(int32_t idx) const {
    return placementAt(events, idx);
}

Map::EventRef* Map::getEvent(int32_t x, int32_t z) const {
    // An event's `y` holds the map's z. If several events share a cell, the first in the list is
    // returned.
    return findPlacement(events, [&](const EventRef& event) { return event.x == x && event.y == z; });
}

Map::EventRef* Map::getEvent(const Guid& evGuid) const {
    return findPlacement(events, [&](const EventRef& event) { return event.guId == evGuid; });
}

Map::MapObjectRef* Map::getMapObject(int32_t index) const {
    return placementAt(mapobjects, index);
}

Map::StairRef* Map::getStair(int32_t index) const {
    return placementAt(stairs, index);
}

void Map::addChip(int32_t index, const Guid& chip) {
    chipList.add(index, chip);
    chipListRev.add(chip, index);
}

void Map::addStairChip(int32_t index, const Guid& chip) {
    stairList.add(index, chip);
    stairListRev.add(chip, index);
}

Map::ChipTable& Map::getChipList() {
    // Fills only while the table is empty, so a chip added beforehand keeps the old set out.
    // `oldSet` is non-null only with a catalog instance, so the loop need not check it again.
    if (const auto* oldSet = chipList.empty() ? findChipSet(chipSet) : nullptr) {
        for (const auto& entry : oldSet->getChipPathList()) {
            // Wave chips and paths without a record are skipped; the rest keep the old set's
            // indexes, so gaps can occur.
            if (const auto* chip = Catalog::sInstance->getItemFromPath(entry.path); chip && !isWave(*chip))
                addChip(entry.index, chip->guId);
        }
    }
    return chipList;
}

Map::ChipTable& Map::getStairList() {
    if (const auto* oldSet = stairList.empty() ? findChipSet(chipSet) : nullptr) {
        for (const auto& entry : oldSet->getStairPathList()) {
            if (const auto* chip = Catalog::sInstance->getItemFromPath(entry.path))
                addStairChip(entry.index, chip->guId);
        }
    }
    return stairList;
}

Map::ChipIndexTable& Map::getChipListRev() {
    // Filling happens in `getChipList`; without this call the reverse table could still be empty.
    getChipList();
    return chipListRev;
}

Map::ChipIndexTable& Map::getStairListRev() {
    getStairList();
    return stairListRev;
}

} // namespace Tavek::Common::Rom
