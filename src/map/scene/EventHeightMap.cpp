/*
 * Keeps a list of character claims for each cell of a grid, stored row by row in one vector. `add`
 * notes a cell's index when its list gets its first entry, so that `clear` visits just those
 * cells. `init` has to run first, as a map without cells ignores what is added.
 */
#include "map/scene/EventHeightMap.h"

#include <algorithm>

#include "map/scene/Facing.h"

namespace Tavek::Engine {

void EventHeightMap::init(int width, int height, int capacity) {
    mArea = {0, 0, std::max(width, 0), std::max(height, 0)};
    mCapacity = static_cast<size_t>(std::max(capacity, 0));
    // indexOf(0, height) is the cell count, 20 * 15 = 300 on a 20 by 15 map, so `mArea` must be
    // set before this.
    mCells.assign(indexOf(0, mArea.height), {});
    mUsedCells.clear();
}

std::span<const EventHeight> EventHeightMap::get(int x, int y) const {
    if (!mArea.contains({x, y}))
        return {};
    return mCells[indexOf(x, y)];
}

void EventHeightMap::add(const std::shared_ptr<MapCharacter>& ev, bool collidable, int h, int x, int y, bool doExpand) {
    if (!mArea.contains({x, y}))
        return;
    std::vector<EventHeight>& cell = mCells[indexOf(x, y)];
    if (cell.empty()) {
        cell.reserve(mCapacity);
        mUsedCells.push_back(indexOf(x, y));
    }
    // A place that a character has left is taken before the cell grows, so a newcomer can be found first.
    if (const auto left = std::ranges::find(cell, nullptr, &EventHeight::chr); left != cell.end())
        *left = {h, collidable, ev};
    else
        cell.push_back({h, collidable, ev});

    if (!doExpand)
        return;
    for (const int facing : {Facing::NEG_X, Facing::POS_X, Facing::NEG_Z, Facing::POS_Z}) {
        const Point neighbour = Point{x, y} + Facing::step(facing);
        add(ev, false, 0, neighbour.x, neighbour.y, false);
    }
}

void EventHeightMap::remove(int x, int y, const MapCharacter& chr) {
    // The entry stays, with a null character. The cell thus does not become empty, and `add`
    // cannot note its index twice.
    if (mArea.contains({x, y}))
        for (EventHeight& entry : mCells[indexOf(x, y)])
            if (entry.chr.get() == &chr)
                entry.chr = nullptr;
}

void EventHeightMap::clear() {
    // The lists keep their memory, so refilling them to the same size allocates nothing.
    for (const size_t index : mUsedCells)
        mCells[index].clear();
    mUsedCells.clear();
}

} // namespace Tavek::Engine
