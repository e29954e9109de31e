/*
 * Saves and loads a placed model together with the grid of cells that it takes up. Older records
 * hold the whole grid and newer ones only the occupied cells; both fill the same sparse map. The
 * bounds are not stored, so load computes them from that map once it is filled.
 */
#include "database/resource/MapObject.h"

#include <algorithm>

#include "core/Errors.h"
#include "database/Catalog.h"

namespace Tavek::Common::Resource {

namespace {

constexpr int32_t FIRST_VERSION_WITH_CELL_LIST = 2;
// A stored cell packs the height into the low 16 bits and the roof flag into the bit above:
// 0x10003 is a roof of height 3.
constexpr int32_t HEIGHT_MASK = 0xFFFF;
constexpr int32_t ROOF_BIT = 0x10000;

} // namespace

MapObject::CollisionInfo MapObject::collisionAt(int i, int j) const {
    const auto found = collisionMap.find({i, j});
    return found == collisionMap.end() ? CollisionInfo() : found->second;
}

// The bounds are offsets from the object's own cell. With a half size of 32, occupied cells at
// (30, 32) and (33, 32) give minx -2, maxx 1, and 0 for both minz and maxz.
void MapObject::updateMinMax() {
    const int32_t half = heightMapHalfSize;
    // The minima start at the object's own cell, and so never lie beyond it.
    minx = minz = 0;
    // This is the lowest offset in the grid, so the maxima can end below 0 when all occupied cells
    // lie on the negative side.
    maxx = maxz = -half;
    maxy = 0;
    for (const auto& [cell, info] : collisionMap) {
        if (info.height < 1)
            continue;
        minx = std::min(minx, cell.first - half);
        minz = std::min(minz, cell.second - half);
        maxx = std::max(maxx, cell.first - half);
        maxz = std::max(maxz, cell.second - half);
        maxy = std::max(maxy, info.height);
    }
    // Without an occupied cell the object counts as one cell of height 1.
    if (maxy == 0) {
        maxx = maxz = 0;
        maxy = 1;
    }
}

void MapObject::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    // Free cells are dropped from a copy, so that saving leaves the map itself unchanged.
    auto occupied = collisionMap;
    std::erase_if(occupied, [](const auto& entry) { return entry.second.height == 0; });
    // The count is stored in 16 bits, while the largest grid has 512 * 512 cells.
    if (occupied.size() > UINT16_MAX)
        throw FormatError("Too many collision cells in " + name);

    writer(heightMapHalfSize);
    writer.list<uint16_t>(occupied, [&](const auto& entry) {
        const auto& [cell, info] = entry;
        writer(static_cast<int16_t>(cell.first), static_cast<int16_t>(cell.second),
               info.height | (info.isRoof ? ROOF_BIT : 0));
    });
    // The zero stands where older records keep their only flag; load reads it before the three
    // real ones.
    writer(uint8_t{0}, isAnimated, isBillboard, isFoothold);
}

void MapObject::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    const auto half = reader.read<int32_t>();
    // Checked before use, since the loaders square twice this value.
    if (half < 0 || half > MAX_HALF_SIZE)
        throw FormatError("Bad collision grid size in " + name);
    heightMapHalfSize = half;
    collisionMap.clear();
    if (Catalog::sRomVersion < FIRST_VERSION_WITH_CELL_LIST)
        loadWholeGrid(reader);
    else
        loadOccupiedCells(reader);
    updateMinMax();

    // Older records end after this byte; in newer ones the last flag replaces it.
    isFoothold = reader.read<uint8_t>() == 1;
    reader(isAnimated, isBillboard, isFoothold);
}

void MapObject::loadWholeGrid(BinaryReader& reader) {
    const int side = 2 * heightMapHalfSize;
    for (int cell = 0; cell < side * side; ++cell) {
        reader.requireStoredBytes();
        // Cells are stored with j running fastest: on a side of 64, cell 130 is (2, 2). Zero
        // heights are read but not kept.
        if (const auto height = reader.read<int32_t>())
            collisionMap[{cell / side, cell % side}] = {.height = height};
    }
}

void MapObject::loadOccupiedCells(BinaryReader& reader) {
    const int side = 2 * heightMapHalfSize;
    for (int left = reader.read<uint16_t>(); left > 0; --left) {
        reader.requireStoredBytes();
        const int i = reader.read<int16_t>();
        const int j = reader.read<int16_t>();
        const auto value = reader.read<int32_t>();
        if (i < 0 || j < 0 || i >= side || j >= side)
            throw FormatError("Collision cell outside the grid in " + name);
        collisionMap[{i, j}] = {value & HEIGHT_MASK, (value & ROOF_BIT) != 0};
    }
}

void MapObject::setPath(std::string_view storedPath) {
    ResourceItem::setPath(storedPath);
    category = folderCategory();
}

std::vector<std::string> MapObject::getRelatedFiles() const {
    return withFilesBeside(modelFiles(), "motion");
}

} // namespace Tavek::Common::Resource
