#include <cstdint>
#include <span>

#include "database/rom/Map.h"
#include "map/data/MapData.h"
#include "map/data/terrain/MapClusterBuilder.h"

namespace Tavek::Engine {

namespace {

// Every shape fills a unit cube. Straight ones rise toward -z; ridges and valleys are highest at x = 0, z = 0.
struct ShapePoint {
    float x, y, z;
};

// The heights and depths of the first and second step.
constexpr float A = 0.33f;
constexpr float B = 0.66f;

// clang-format off
constexpr ShapePoint STAIR_POINTS[] = {
    {0, 0, 0}, {0, 1, 0}, {0, 1, A}, {0, B, A}, {0, B, B}, {0, A, B}, {0, A, 1}, {0, 0, 1}, // side at x = 0
    {1, 0, 0}, {1, 1, 0}, {1, 1, A}, {1, B, A}, {1, B, B}, {1, A, B}, {1, A, 1}, {1, 0, 1}, // side at x = 1
};
constexpr uint8_t STAIR_TRIANGLES[] = {
    0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, // side at x = 0
    8, 10, 9, 8, 11, 10, 8, 12, 11, 8, 13, 12, 8, 14, 13, 8, 15, 14, // side at x = 1
    1, 9, 10, 10, 2, 1, 3, 11, 12, 12, 4, 3, 5, 13, 14, 14, 6, 5, // treads
    2, 10, 11, 11, 3, 2, 4, 12, 13, 13, 5, 4, 6, 14, 15, 15, 7, 6, // risers
    0, 9, 1, 9, 0, 8, // back wall
};
constexpr uint8_t STAIR_TEX_COORDS[] = {
    0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, // side at x = 0
    8, 10, 9, 8, 11, 10, 8, 12, 11, 8, 13, 12, 8, 14, 13, 8, 15, 14, // side at x = 1
    16, 17, 18, 18, 19, 16, 20, 21, 22, 22, 23, 20, 24, 25, 26, 26, 27, 24, // treads
    28, 29, 30, 30, 31, 28, 32, 33, 34, 34, 35, 32, 36, 37, 38, 38, 39, 36, // risers
    21, 23, 22, 23, 21, 20, // back wall
};

constexpr ShapePoint SLOPE_POINTS[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}};
constexpr uint8_t SLOPE_TRIANGLES[] = {1, 2, 0, 4, 3, 5, 1, 4, 5, 5, 2, 1, 1, 0, 3, 3, 4, 1};
constexpr uint8_t SLOPE_TEX_COORDS[] = {4, 7, 6, 4, 6, 7, 0, 1, 2, 2, 3, 0, 4, 7, 6, 6, 5, 4};

constexpr ShapePoint RIDGE_STAIR_POINTS[] = {
    {0, 1, 0}, {A, 1, 0}, {A, 1, A}, {0, 1, A}, // top tread
    {0, B, A}, {A, B, A}, {B, B, B}, {0, B, B}, // middle tread, +z
    {A, B, A}, {A, B, 0}, {B, B, 0}, {B, B, B}, // middle tread, +x
    {0, A, B}, {B, A, B}, {1, A, 1}, {0, A, 1}, // low tread, +z
    {B, A, B}, {B, A, 0}, {1, A, 0}, {1, A, 1}, // low tread, +x
    {0, 1, A}, {A, 1, A}, {A, B, A}, {0, B, A}, // top riser, +z
    {A, 1, A}, {A, 1, 0}, {A, B, 0}, {A, B, A}, // top riser, +x
    {0, B, B}, {B, B, B}, {B, A, B}, {0, A, B}, // middle riser, +z
    {B, B, B}, {B, B, 0}, {B, A, 0}, {B, A, B}, // middle riser, +x
    {0, A, 1}, {1, A, 1}, {1, 0, 1}, {0, 0, 1}, // low riser, +z
    {1, A, 1}, {1, A, 0}, {1, 0, 0}, {1, 0, 1}, // low riser, +x
    {0, 0, 0}, {0, 1, 0}, {0, 1, A}, {0, B, A}, {0, B, B}, {0, A, B}, {0, A, 1}, {0, 0, 1}, // side at x = 0
    {0, 0, 0}, {0, 1, 0}, {A, 1, 0}, {A, B, 0}, {B, B, 0}, {B, A, 0}, {1, A, 0}, {1, 0, 0}, // side at z = 0
};
constexpr uint8_t RIDGE_STAIR_TRIANGLES[] = {
    0, 1, 2, 2, 3, 0, // top tread
    4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8, // middle tread
    12, 13, 14, 14, 15, 12, 16, 17, 18, 18, 19, 16, // low tread
    20, 21, 22, 22, 23, 20, 24, 25, 26, 26, 27, 24, // top risers
    28, 29, 30, 30, 31, 28, 32, 33, 34, 34, 35, 32, // middle risers
    36, 37, 38, 38, 39, 36, 40, 41, 42, 42, 43, 40, // low risers
    44, 45, 46, 44, 46, 47, 44, 47, 48, 44, 48, 49, 44, 49, 50, 44, 50, 51, // side at x = 0
    52, 54, 53, 52, 55, 54, 52, 56, 55, 52, 57, 56, 52, 58, 57, 52, 59, 58, // side at z = 0
};

constexpr ShapePoint RIDGE_SLOPE_POINTS[] = {{0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}};
constexpr uint8_t RIDGE_SLOPE_TRIANGLES[] = {0, 1, 2, 2, 3, 0, 0, 4, 1, 0, 3, 4};
constexpr uint8_t RIDGE_SLOPE_TEX_COORDS[] = {0, 1, 2, 2, 3, 0, 4, 7, 6, 4, 6, 7};

constexpr ShapePoint VALLEY_STAIR_POINTS[] = {
    {0, 1, 1}, {0, 1, 0}, {A, 1, A}, {A, 1, 1}, // top tread, -x
    {0, 1, 0}, {1, 1, 0}, {1, 1, A}, {A, 1, A}, // top tread, -z
    {A, B, 1}, {A, B, A}, {B, B, B}, {B, B, 1}, // middle tread, -x
    {A, B, A}, {1, B, A}, {1, B, B}, {B, B, B}, // middle tread, -z
    {B, A, B}, {1, A, B}, {1, A, 1}, {B, A, 1}, // low tread
    {A, 1, 1}, {A, 1, A}, {A, B, A}, {A, B, 1}, // top riser, -x
    {A, 1, A}, {1, 1, A}, {1, B, A}, {A, B, A}, // top riser, -z
    {B, B, 1}, {B, B, B}, {B, A, B}, {B, A, 1}, // middle riser, -x
    {B, B, B}, {1, B, B}, {1, A, B}, {B, A, B}, // middle riser, -z
    {1, 0, 0}, {1, 1, 0}, {1, 1, A}, {1, B, A}, {1, B, B}, {1, A, B}, {1, A, 1}, {1, 0, 1}, // side at x = 1
    {0, 0, 1}, {0, 1, 1}, {A, 1, 1}, {A, B, 1}, {B, B, 1}, {B, A, 1}, {1, A, 1}, {1, 0, 1}, // side at z = 1
    {0, 1, 1}, {0, 0, 1}, {0, 0, 0}, {0, 1, 0}, // back wall at x = 0
    {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, // back wall at z = 0
};
constexpr uint8_t VALLEY_STAIR_TRIANGLES[] = {
    0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, // top tread
    8, 9, 10, 10, 11, 8, 12, 13, 14, 14, 15, 12, // middle tread
    16, 17, 18, 18, 19, 16, // low tread
    20, 21, 22, 22, 23, 20, 24, 25, 26, 26, 27, 24, // top risers
    28, 29, 30, 30, 31, 28, 32, 33, 34, 34, 35, 32, // middle risers
    36, 38, 37, 36, 39, 38, 36, 40, 39, 36, 41, 40, 36, 42, 41, 36, 43, 42, // side at x = 1
    44, 45, 46, 44, 46, 47, 44, 47, 48, 44, 48, 49, 44, 49, 50, 44, 50, 51, // side at z = 1
    52, 53, 54, 54, 55, 52, 56, 57, 58, 58, 59, 56, // back walls
};

constexpr ShapePoint VALLEY_SLOPE_POINTS[] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
constexpr uint8_t VALLEY_SLOPE_TRIANGLES[] = {0, 1, 2, 2, 3, 0, 3, 6, 4, 4, 0, 3, 0, 4, 5, 5, 1, 0, 3, 2, 6, 1, 5, 2};
constexpr uint8_t VALLEY_SLOPE_TEX_COORDS[] = {0, 1, 2, 2, 3, 0, 4, 7, 6, 6, 5, 4, 4, 7, 6, 6, 5, 4, 4, 6, 7, 4, 7, 6};
// clang-format on

struct Shape {
    std::span<const ShapePoint> points;
    std::span<const uint8_t> triangles; ///< Indexes into `points`.
    std::span<const uint8_t> texCoords; ///< For each entry of `triangles`, an index into the coordinate table.
    std::vector<Vector2> (MapData::*coordinateTable)(int) const;
};

struct ShapeFamily {
    Shape stair, slope;
};

constexpr ShapeFamily STRAIGHT = {
    {STAIR_POINTS, STAIR_TRIANGLES, STAIR_TEX_COORDS, &MapData::getStairTexCoord},
    {SLOPE_POINTS, SLOPE_TRIANGLES, SLOPE_TEX_COORDS, &MapData::getSlopeTexCoord},
};
constexpr ShapeFamily RIDGE = {
    {RIDGE_STAIR_POINTS, RIDGE_STAIR_TRIANGLES, RIDGE_STAIR_TRIANGLES, &MapData::getRidgeStairTexCoord},
    {RIDGE_SLOPE_POINTS, RIDGE_SLOPE_TRIANGLES, RIDGE_SLOPE_TEX_COORDS, &MapData::getSlopeTexCoord},
};
constexpr ShapeFamily VALLEY = {
    {VALLEY_STAIR_POINTS, VALLEY_STAIR_TRIANGLES, VALLEY_STAIR_TRIANGLES, &MapData::getValleyStairTexCoord},
    {VALLEY_SLOPE_POINTS, VALLEY_SLOPE_TRIANGLES, VALLEY_SLOPE_TEX_COORDS, &MapData::getSlopeTexCoord},
};

// A stair state is its family times four, plus its turn.
constexpr int TURNS = 4;
constexpr const ShapeFamily* FAMILIES[] = {&STRAIGHT, &RIDGE, &VALLEY, &VALLEY};

struct Turn {
    float cos, sin;
};
constexpr Turn TURN_OF_STATE[TURNS] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

// No cell maps to the mask's last texel, so stairs never show a selection.
constexpr float UNMASKED = (MapData::MASKMAPSIZE - 1.0f) / MapData::MASKMAPSIZE;

Vector3 place(ShapePoint point, Turn turn, Vector3 floorCenter) {
    const float u = point.x - MapClusterBuilder::s_centerOffset;
    const float w = point.z - MapClusterBuilder::s_centerOffset;
    return floorCenter + Vector3(u * turn.cos - w * turn.sin, point.y, u * turn.sin + w * turn.cos);
}

} // namespace

bool MapClusterBuilder::createStair(int localx, int localz) {
    int wx = 0, wz = 0;
    if (!getWorldPosition(localx, localz, wx, wz))
        return false;
    const Rom::Map::StairRef* stair = owner.getStair(wx, wz);
    if (!stair || stair->stat < 0)
        return false;
    if (stair->stat / TURNS >= std::ssize(FAMILIES))
        return true;

    const ShapeFamily& family = *FAMILIES[stair->stat / TURNS];
    const Shape& shape = owner.isStair(stair->gfxId) ? family.stair : family.slope;
    const std::vector<Vector2> coordinates = (owner.*shape.coordinateTable)(stair->gfxId);
    const Turn turn = TURN_OF_STATE[stair->stat % TURNS];
    const Vector3 floorCenter = cellCenter(localx, static_cast<float>(currentHeight), localz);
    const SharpQorGfx::Color color = getColorByHeight(floorCenter.y);
    for (size_t k = 0; k < shape.triangles.size(); ++k)
        emit(place(shape.points[shape.triangles[k]], turn, floorCenter), color, coordinates[shape.texCoords[k]],
             {UNMASKED, UNMASKED});
    return true;
}

} // namespace Tavek::Engine
