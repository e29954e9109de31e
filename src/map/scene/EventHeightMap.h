#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/Geometry.h"

namespace Tavek::Engine {

class MapCharacter;

/// A character's claim on a cell.
struct EventHeight {
    /// How far it reaches above its own feet.
    int h = 0;
    /// Whether it blocks.
    bool col = false;
    std::shared_ptr<MapCharacter> chr;
};

/// Who stands on each cell of a map. The map engine refills its own every frame, which costs by the characters and
/// not by the cells. A default one has no cells, so that movement over it sees only the terrain.
class EventHeightMap {
public:
    /// `capacity` is the room that a cell gets when it is first used.
    void init(int width, int height, int capacity);
    int width() const { return mArea.width; }
    int height() const { return mArea.height; }

    /// In the order of their places, where an entry without a character is a free place; empty outside the grid.
    /// Valid until the grid changes.
    std::span<const EventHeight> get(int x, int y) const;

    /// Takes the cell's first free place. With `doExpand` the character is also found from the four neighbouring
    /// cells, without blocking them. Cells outside the grid are ignored.
    void add(const std::shared_ptr<MapCharacter>& ev, bool collidable, int h, int x, int y, bool doExpand);
    /// Frees its places in the cell; the others keep theirs.
    void remove(int x, int y, const MapCharacter& chr);
    void clear();

private:
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y * mArea.width + x); }

    Rectangle mArea;
    size_t mCapacity = 0;
    std::vector<std::vector<EventHeight>> mCells;
    /// The cells that have been added to since the last `clear`.
    std::vector<size_t> mUsedCells;
};

} // namespace Tavek::Engine
