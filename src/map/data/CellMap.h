#pragma once

#include <unordered_map>

#include "core/Geometry.h"

namespace Tavek::Engine {

struct CellHash {
    size_t operator()(Point cell) const {
        return static_cast<size_t>(uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y));
    }
};

/// Values on a few cells, which may lie anywhere. A point's y is the cell's z.
template <class Value>
using CellMap = std::unordered_map<Point, Value, CellHash>;

/// Placements come from files, so their neighbours may lie beyond the range of an integer.
constexpr Point offsetCell(Point cell, Point offset) {
    return {Wrapping::add(cell.x, offset.x), Wrapping::add(cell.y, offset.y)};
}

/// Each quarter turn carries (dx, dz) to (dz, -dx).
constexpr Point turnedOffset(Point offset, int quarterTurns) {
    for (int turn = floorMod(quarterTurns, 4); turn > 0; --turn)
        offset = {offset.y, -offset.x};
    return offset;
}

} // namespace Tavek::Engine
