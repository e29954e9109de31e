#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Guid.h"
#include "database/Forward.h"

namespace SharpQorGfx {
class Texture;
}

namespace Tavek::Engine {

/// The pixels of a chip: tiles downward, and the frames of each tile side by side.
struct ChipImage {
    static constexpr int TILE = 48;
    /// How long each frame shows.
    static constexpr float FRAME_SECONDS = 0.33f;

    Point size;
    std::span<const uint32_t> pixels; ///< 0xRRGGBBAA, bottom row first.

    int frameCount() const { return size.x / TILE; }
    int tileCount() const { return frameCount() > 0 ? size.y / TILE : 0; }
    /// Copies one frame of one tile into an atlas, whose `corner` counts from the top left.
    void paint(SharpQorGfx::Texture& atlas, Point corner, int tile, int frame) const;
};

/// One chip of a map, and where its tiles lie in the atlas.
struct ChipInfo {
    int index = 0; ///< Its key in the map's table.
    const Resource::MapChip* info = nullptr;
    std::vector<Point> uvlist; ///< The top left corner of each tile, in pixels from the top left.
    Color repColor = Colors::White;
    int animIndex = 0;
    Point imageSize;
    std::vector<uint32_t> srcdata; ///< Kept for animated chips only.
};
using StairInfo = ChipInfo;

/// Packs the tiles of a map's chips into one texture, and finds the chips by index. MapData owns it.
class ChipSetInfo {
public:
    /// Replaces the chips by those of `map`, and returns their atlas.
    std::shared_ptr<SharpQorGfx::Texture> build(Rom::Map& map);
    void Reset() { *this = {}; }
    /// Shows the next frame of every animated terrain chip.
    void advanceFrames(SharpQorGfx::Texture& atlas);

    /// A chip's index in the map's terrain or stair table, whichever its type belongs to; -1 when it is absent.
    static int indexInMap(Rom::Map& map, const Resource::MapChip& chip);

    // The first chip whose `indexInMap` is `index`, or null. A wave chip is never terrain.
    const ChipInfo* findTerrain(int index) const { return find(chipVariations, terrainByIndex, index); }
    const ChipInfo* findWave(int index) const { return find(chipVariations, wavesByIndex, index); }
    const StairInfo* findStair(int index) const { return find(stairVariations, stairsByIndex, index); }

    /// The terrain chip with this key, wave or not.
    const Resource::MapChip* getInfo(int attr) const;
    /// Grey for a chip that is not terrain of this map.
    Color getTerrainReplesentativeColor(const Guid& guid) const;
    /// The texture coordinate of a point `offset` pixels into the tile at `corner`.
    Vector2 toTexCoord(Point corner, Vector2 offset) const;

    const std::vector<ChipInfo>& terrainChips() const { return chipVariations; }
    const std::vector<StairInfo>& stairChips() const { return stairVariations; }

private:
    using Positions = std::unordered_map<int, size_t>;

    static const ChipInfo* find(const std::vector<ChipInfo>& chips, const Positions& positions, int index);
    void indexChips(Rom::Map& map);

    std::vector<ChipInfo> chipVariations;
    std::vector<StairInfo> stairVariations;
    Positions terrainByIndex, wavesByIndex, stairsByIndex;
    Point atlasSize;
};

} // namespace Tavek::Engine
