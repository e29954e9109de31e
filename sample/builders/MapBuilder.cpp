/*
 * Builds a map from a plan drawn in text, then puts props and events on it. layOut sizes the map
 * and sets the ground and its heights cell by cell, and places the stairs last, because their
 * shape is worked out from the heights around them. Chips are entered in the map's tables when
 * they are first used, and cells refer to them by index. Events go into the catalog, while the map
 * holds only a placement with their GUID.
 */
#include "sample/builders/MapBuilder.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "database/rom/StairStat.h"
#include "sample/Project.h"

namespace Tavek::Sample {

namespace {

using Common::Rom::StairStat;

struct Rise {
    Point towards;
    /// With the sides in that direction higher, and with only the corner between them higher.
    StairStat bySides, byCorner = StairStat::NONE;
};

constexpr Rise rises[] = {
    {{0, 1}, StairStat::POS_Z},
    {{0, -1}, StairStat::NEG_Z},
    {{1, 0}, StairStat::POS_X},
    {{-1, 0}, StairStat::NEG_X},
    {{1, 1}, StairStat::VALLEY_POSZ_POSX, StairStat::RIDGE_POSZ_POSX},
    {{-1, -1}, StairStat::VALLEY_NEGZ_NEGX, StairStat::RIDGE_NEGZ_NEGX},
    {{1, -1}, StairStat::VALLEY_NEGZ_POSX, StairStat::RIDGE_NEGZ_POSX},
    {{-1, 1}, StairStat::VALLEY_POSZ_NEGX, StairStat::RIDGE_POSZ_NEGX},
};

// Compares the cell with its four neighbours, where a higher one counts 1 towards its side and
// opposite ones cancel out. Walls on both the east and the west with a higher cell to the north
// give {0, -1}, hence NEG_Z. Higher cells to the north and east give {1, -1}, a valley. Only if
// the sides come to zero do the diagonals count, and the first higher one in `rises` gives a
// ridge.
StairStat stairStateAt(const Rom::Map& map, Point cell) {
    const auto isHigher = [&](Point step) {
        return map.getTerrainHeight(cell.x + step.x, cell.y + step.y) > map.getTerrainHeight(cell.x, cell.y);
    };
    const Point sides{isHigher({1, 0}) - isHigher({-1, 0}), isHigher({0, 1}) - isHigher({0, -1})};
    for (const Rise& rise : rises) {
        if (sides == rise.towards)
            return rise.bySides;
        if (sides == Point{} && rise.byCorner != StairStat::NONE && isHigher(rise.towards))
            return rise.byCorner;
    }
    throw std::invalid_argument(fmt::format("{}: the stairs at {}, {} lead nowhere", map.name, cell.x, cell.y));
}

/// The index that a chip has in a table, or else the next free one.
int32_t indexIn(const Rom::Map::ChipTable& table, const Guid& chip) {
    // The size is a free index only as long as the table is filled from 0 without gaps, which
    // holds when entries are added through this function alone.
    for (const auto& [index, entry] : table)
        if (entry == chip)
            return index;
    return int32_t(table.size());
}

} // namespace

void MapBuilder::layOut(const std::vector<Tile>& legend, const std::vector<std::string_view>& rows) {
    // A row of 2 * width + 1 characters halves to the width, so 31 characters make 15 cells. An
    // empty plan throws std::out_of_range here.
    const int width = int(rows.at(0).size() / 2);
    mMap.setSize(width, int(rows.size()));
    std::vector<std::pair<Ref, Point>> stairs;
    for (int z = 0; z < mMap.Height(); ++z) {
        const std::string_view row = rows[z];
        if (std::ssize(row) != 2 * width + 1 || row[width] != ' ')
            throw std::invalid_argument(fmt::format("{}: row {} is uneven", mMap.name, z));
        for (int x = 0; x < width; ++x) {
            const auto tile = std::ranges::find(legend, row[x], &Tile::symbol);
            if (tile == legend.end())
                throw std::invalid_argument(fmt::format("{}: '{}' is not in the legend", mMap.name, row[x]));
            setGround({x, z}, tile->ground, row[width + 1 + x] - '0');
            if (tile->prop.guid != Guid())
                place(tile->prop, {x, z});
            if (tile->stairs.guid != Guid())
                stairs.emplace_back(tile->stairs, Point{x, z});
        }
    }
    // Waits until the whole ground is set, since stairStateAt would otherwise compare with
    // neighbours whose heights are not there yet.
    for (const auto& [chip, cell] : stairs)
        placeStairs(chip, cell);
}

void MapBuilder::setGround(Point cell, Ref chip, int height) {
    const int32_t index = indexIn(mMap.chipList, chip.guid);
    mMap.addChip(index, chip.guid);
    mMap.setTerrain(cell.x, cell.y, index, height);
}

void MapBuilder::place(Ref prop, Point cell, int quarterTurns) {
    using Placement = Rom::Map::MapObjectRef;
    mMap.addMapObject(std::make_shared<Placement>(Placement{{cell.x, cell.y}, quarterTurns, prop.guid}));
}

void MapBuilder::placeStairs(Ref chip, Point cell) {
    using Placement = Rom::Map::StairRef;
    const int32_t index = indexIn(mMap.stairList, chip.guid);
    mMap.addStairChip(index, chip.guid);
    mMap.addStair(std::make_shared<Placement>(Placement{{cell.x, cell.y}, index, int32_t(stairStateAt(mMap, cell))}));
}

Rom::Event& MapBuilder::event(std::string_view name, Point cell, const std::vector<Page>& pages) {
    using Placement = Rom::Map::EventRef;
    // The GUID comes from the name, so a second event of the same name on this map makes addEvent
    // throw before anything is placed.
    Rom::Event& event = addEvent(mCatalog, idOf(name), name, pages);
    mMap.addEvent(std::make_shared<Placement>(Placement{{cell.x, cell.y}, event.guId}));
    return event;
}

// Depends only on the map's GUID and the name, so a script can refer to an event before it is
// added, and two maps can use the same name.
Guid MapBuilder::idOf(std::string_view eventName) const {
    return stableGuid(fmt::format("{}/{}", mMap.guId.toString(), eventName));
}

} // namespace Tavek::Sample
