#include <algorithm>
#include <span>

#include "core/Geometry.h"
#include "map/data/MapData.h"

namespace Tavek::Engine {

namespace {

// How far a face samples inside its tile, in pixels, so that the neighbouring tile never bleeds in.
constexpr float TERRAIN_NEAR = 0.1f;
constexpr float TERRAIN_FAR = 47.9f;
constexpr float WAVE_NEAR = 1;
constexpr float WAVE_FAR = 47;

// Pixel positions inside a tile, for the corners of each face of a stair shape.
// clang-format off
constexpr Point STAIR_PIXELS[] = {
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at x = 0
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at x = 1
    {1, 1}, {47, 1}, {47, 16}, {1, 16}, // top tread
    {1, 16}, {47, 16}, {47, 32}, {1, 32}, // middle tread, and the back wall
    {1, 32}, {47, 32}, {47, 47}, {1, 47}, // low tread
    {1, 1}, {47, 1}, {47, 16}, {1, 16}, // top riser
    {1, 16}, {47, 16}, {47, 32}, {1, 32}, // middle riser
    {1, 32}, {47, 32}, {47, 47}, {1, 47}, // low riser
};
constexpr Point SLOPE_PIXELS[] = {
    {1, 1}, {47, 1}, {47, 47}, {1, 47}, // the slope
    {1, 1}, {47, 1}, {47, 47}, {1, 47}, // sides and back
};
constexpr Point RIDGE_STAIR_PIXELS[] = {
    {1, 1}, {16, 1}, {16, 16}, {1, 16}, // top tread
    {1, 16}, {16, 16}, {32, 32}, {1, 32}, {32, 16}, {47, 16}, {47, 32}, {16, 32}, // middle tread
    {1, 32}, {32, 32}, {47, 47}, {1, 47}, {16, 32}, {47, 32}, {47, 47}, {1, 47}, // low tread
    {1, 1}, {16, 1}, {16, 16}, {1, 16}, {32, 1}, {47, 1}, {47, 16}, {32, 16}, // top risers
    {1, 16}, {32, 16}, {32, 32}, {1, 32}, {16, 16}, {47, 16}, {47, 32}, {16, 32}, // middle risers
    {1, 32}, {47, 32}, {47, 47}, {1, 47}, {1, 32}, {47, 32}, {47, 47}, {1, 47}, // low risers
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at x = 0
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at z = 0
};
constexpr Point VALLEY_STAIR_PIXELS[] = {
    {1, 1}, {47, 1}, {32, 16}, {1, 16}, {1, 1}, {47, 1}, {47, 16}, {16, 16}, // top tread
    {1, 16}, {32, 16}, {16, 32}, {1, 32}, {16, 16}, {47, 16}, {47, 32}, {32, 32}, // middle tread
    {32, 32}, {47, 32}, {47, 47}, {32, 47}, // low tread
    {1, 1}, {32, 1}, {32, 16}, {1, 16}, {16, 1}, {47, 1}, {47, 16}, {16, 16}, // top risers
    {1, 16}, {16, 16}, {16, 32}, {1, 32}, {32, 16}, {47, 16}, {47, 32}, {32, 32}, // middle risers
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at x = 1
    {1, 47}, {1, 1}, {16, 1}, {16, 16}, {32, 16}, {32, 32}, {47, 32}, {47, 47}, // side at z = 1
    {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, // back walls
};
// clang-format on

/// The entries before `end` that no earlier run took lie in this tile of the chip.
struct TileRun {
    size_t end, tile;
};

constexpr TileRun STAIR_TILES[] = {{16, 2}, {28, 0}, {40, 1}};
constexpr TileRun SLOPE_TILES[] = {{4, 0}, {8, 1}};
constexpr TileRun RIDGE_STAIR_TILES[] = {{20, 0}, {44, 1}, {60, 2}};
constexpr TileRun VALLEY_STAIR_TILES[] = {{20, 0}, {36, 1}, {52, 2}, {60, 0}};

Vector2 tilePoint(const ChipSetInfo& chips, const ChipInfo* chip, int tile, float inset) {
    if (!chip || chip->uvlist.empty())
        return {0, 0};
    const Point corner = chip->uvlist[std::clamp(tile, 0, static_cast<int>(chip->uvlist.size()) - 1)];
    return chips.toTexCoord(corner, {inset, inset});
}

/// The table stays in pixels when no stair chip has the index and the tiles that the shape needs.
std::vector<Vector2> shapeTable(const ChipSetInfo& chips, int index, std::span<const Point> pixels,
                                std::span<const TileRun> runs) {
    const StairInfo* chip = chips.findStair(index);
    const bool complete = chip && std::ranges::max(runs, {}, &TileRun::tile).tile < chip->uvlist.size();

    std::vector<Vector2> table;
    table.reserve(pixels.size());
    for (const TileRun& run : runs) {
        while (table.size() < run.end) {
            const Point pixel = pixels[table.size()];
            const Vector2 offset(pixel.x, pixel.y);
            table.push_back(complete ? chips.toTexCoord(chip->uvlist[run.tile], offset) : offset);
        }
    }
    return table;
}

} // namespace

Vector2 MapData::getTerrainTexCoordTopLeft(int index, int height) const {
    return tilePoint(chipSetInfo, chipSetInfo.findTerrain(index), height, TERRAIN_NEAR);
}

Vector2 MapData::getTerrainTexCoordBottomRight(int index, int height) const {
    return tilePoint(chipSetInfo, chipSetInfo.findTerrain(index), height, TERRAIN_FAR);
}

Vector2 MapData::getWaveTexCoordTopLeft(int index) const {
    return tilePoint(chipSetInfo, chipSetInfo.findWave(index), 0, WAVE_NEAR);
}

Vector2 MapData::getWaveTexCoordBottomRight(int index) const {
    return tilePoint(chipSetInfo, chipSetInfo.findWave(index), 0, WAVE_FAR);
}

std::vector<Vector2> MapData::getStairTexCoord(int index) const {
    return shapeTable(chipSetInfo, index, STAIR_PIXELS, STAIR_TILES);
}

std::vector<Vector2> MapData::getSlopeTexCoord(int index) const {
    return shapeTable(chipSetInfo, index, SLOPE_PIXELS, SLOPE_TILES);
}

std::vector<Vector2> MapData::getRidgeStairTexCoord(int index) const {
    return shapeTable(chipSetInfo, index, RIDGE_STAIR_PIXELS, RIDGE_STAIR_TILES);
}

std::vector<Vector2> MapData::getValleyStairTexCoord(int index) const {
    return shapeTable(chipSetInfo, index, VALLEY_STAIR_PIXELS, VALLEY_STAIR_TILES);
}

} // namespace Tavek::Engine
