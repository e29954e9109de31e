/*
 * Turns an object's collision grid by quarter turns into a list of occupied cells, keeps that list
 * by object and angle, and unfolds it into a full square grid on request.
 */
#include "map/data/HeightMapResult.h"

#include <algorithm>

#include "map/data/CellMap.h"

namespace Tavek::Engine {

namespace {

std::vector<FootprintCell> turnedFootprint(const Resource::MapObject& object, int quarterTurns) {
    const int half = object.heightMapHalfSize;
    const Rectangle grid{-half, -half, 2 * half, 2 * half};
    std::vector<FootprintCell> footprint;
    for (const auto& [cell, info] : object.collisionMap) {
        // The grid turns about a cell, not about its middle, so an outermost row can turn out of it.
        const Point offset = turnedOffset({cell.first - half, cell.second - half}, quarterTurns);
        if (info.height > 0 && grid.contains(offset))
            footprint.push_back({offset.x, offset.y, info});
    }
    return footprint;
}

} // namespace

// -1 and 3 quarter turns share one entry. Adding entries to a std::map moves none of the others,
// so earlier spans stay valid until `clear`.
std::span<const FootprintCell> FootprintCache::get(const Resource::MapObject& object, int quarterTurns) {
    const auto [entry, isNew] = footprints.try_emplace({object.guId, floorMod(quarterTurns, 4)});
    if (isNew)
        entry->second = turnedFootprint(object, quarterTurns);
    return entry->second;
}

HeightMapResult::HeightMapResult(int halfSize, std::span<const FootprintCell> footprint)
    : mSide(2 * std::max(halfSize, 0)), cells(static_cast<size_t>(mSide * mSide)) {
    // With a half size of 2, offsets -2..1 land on 0..3.
    for (const FootprintCell& cell : footprint)
        (*this)(cell.dx + halfSize, cell.dz + halfSize) = cell.info;
}

} // namespace Tavek::Engine
