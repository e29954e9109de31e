/*
 * Writes a map's payload as a fixed sequence of values, with the record head first. The order of
 * the writes is the format, so a reader has to take the values in the same order. The helpers walk
 * the grid, cut the chip tables down to what the map uses and turn object groups into positions.
 * The map itself is not changed.
 */
#include <unordered_map>
#include <unordered_set>

#include "database/rom/Layout.h"
#include "database/rom/Map.h"

namespace Tavek::Common::Rom {
namespace {

using IndexSet = std::unordered_set<int32_t>;

// Channels are scaled so that 1.0 is stored as 255.
void writeFloatColor(BinaryWriter& writer, const Map::FloatColor& color) {
    for (const float channel : color)
        writer(toInt(channel * 255));
}

void writeLight(BinaryWriter& writer, Color color) {
    writer(std::array<int32_t, 4>{color.a, color.r, color.g, color.b});
}

// Goes row by row: on a map 3 cells wide, the cell at x 1, z 2 is the eighth one visited.
void forEachCell(const Map& map, auto visit) {
    for (int32_t z = 0; z < map.Height(); ++z) {
        for (int32_t x = 0; x < map.Width(); ++x)
            visit(x, z);
    }
}

void writeGrid(BinaryWriter& writer, const Map& map) {
    // The size comes first because it tells how many values follow: a 3 by 2 map has six heights
    // and then six attributes.
    writer(map.Width(), map.Height());
    forEachCell(map, [&](int32_t x, int32_t z) { writer.as<int16_t>(map.getTerrainHeight(x, z)); });
    forEachCell(map, [&](int32_t x, int32_t z) { writer.as<int16_t>(map.getTerrainAttrib(x, z)); });
}

void writeChipTable(BinaryWriter& writer, const Map::ChipTable& table, const IndexSet& used) {
    // Filtering a copy leaves the map's own table whole and lets the stored count cover just the
    // kept entries.
    std::vector<Map::ChipTable::Entry> kept(table.begin(), table.end());
    std::erase_if(kept, [&](const auto& entry) { return !used.contains(entry.first); });
    writer.list(kept, [&](const auto& entry) { writer(entry.first, entry.second); });
}

/// The chips of the cells, and the one shown outside the grid.
IndexSet usedChips(const Map& map) {
    IndexSet used;
    forEachCell(map, [&](int32_t x, int32_t z) { used.insert(map.getTerrainAttrib(x, z)); });
    // The outside chip is known by value and the table by index, so every index whose chip equals
    // it is kept.
    for (const auto& [index, chip] : map.chipList) {
        if (chip == map.bgChip)
            used.insert(index);
    }
    return used;
}

IndexSet usedStairChips(const Map& map) {
    IndexSet used;
    for (const auto& stair : map.stairs)
        used.insert(stair->gfxId);
    return used;
}

/// Only the settings of the current mode are kept.
void writeCamera(BinaryWriter& writer, const Map& map) {
    writer(map.fixCameraMode, map.cameraMode);
    if (map.cameraMode == Map::CameraControlMode::NORMAL)
        optionalChunk(writer, map.tpCamera);
    else
        optionalChunk(writer, map.fpCamera);
}

/// Each group is a chunk of its members' positions in the map's list, and an empty one when none is on the map.
void writeGroups(BinaryWriter& writer, const Map& map) {
    // Groups refer to objects by address, so the address is the key to a position. If an object
    // were listed twice, its first position would count.
    std::unordered_map<const Map::MapObjectRef*, int32_t> positions;
    for (int32_t position = 0; position < map.getMapObjectNum(); ++position)
        positions.try_emplace(map.getMapObject(position), position);

    writer.list(map.groups, [&](const Map::ObjectGroup& group) {
        std::vector<int32_t> members;
        for (const auto& object : group.mapobjects) {
            // A member that is not on the map is left out. Members at positions 4 and 1 with a
            // missing one between them are stored as 4, 1.
            if (const auto found = positions.find(object.get()); found != positions.end())
                members.push_back(found->second);
        }
        // With no members the body has no bytes at all, which is shorter than a list with a count
        // of 0.
        BinaryWriter body;
        if (!members.empty())
            body.list(members);
        writer.writeCounted(body.bytes());
    });
}

} // namespace

void Map::save(BinaryWriter& writer) const {
    constexpr int32_t NO_NUMBERED_SKY = 0;

    RomItem::save(writer);
    writer(nowVersion, category, modifiedTime);
    writer.list(events, [&](const auto& event) { writer(event->x, event->y, event->guId); });
    chunk(writer, mapBattleSetting);
    chunks(writer, areaBattleSettings);
    writer(outsideType);
    writeFloatColor(writer, bgcolor);
    writer(chipSet);
    writeGrid(writer, *this);
    writer.list(mapobjects, [&](const auto& object) { writer(object->x, object->y, object->r, object->guId); });
    writer.list(stairs, [&](const auto& stair) { writer(stair->x, stair->y, stair->gfxId, stair->stat); });
    writeLight(writer, dirLightColor);
    writeLight(writer, ambLightColor);
    writer(mapBgm, mapBgs, fixCamera);
    writeChipTable(writer, chipList, usedChips(*this));
    writeChipTable(writer, stairList, usedStairChips(*this));
    // The constant 0 holds a place in the sequence; without it each later value would be read from
    // the wrong position.
    writer(lightOnForBuildings, bgChip, envEffect, NO_NUMBERED_SKY, shadowRotateX, shadowRotateY);
    writeFloatColor(writer, fogColor);
    writeCamera(writer, *this);
    writeGroups(writer, *this);
    writer(bgType, skyModel, skyPos, skyFollowPlayer, mapSceneName, mapSceneNameModified);
}

} // namespace Tavek::Common::Rom
