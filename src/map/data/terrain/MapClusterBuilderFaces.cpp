#include <algorithm>

#include "map/data/MapData.h"
#include "map/data/terrain/MapClusterBuilder.h"

namespace Tavek::Engine {

namespace {

constexpr float BEVEL = 0.125f;

/// The direction from the centre of a cell to each of the base vertices 0..8.
struct Direction {
    int x, z;
};
constexpr Direction RING[] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

/// The ring vertices that each edge code pulls toward the centre (0 is none): the midpoint of a lone cliff side, or the
/// corner where two meet.
constexpr int BEVELLED[][4] = {
    {},           // EDGE_NONE
    {2},          // EDGE_FAR
    {6},          // EDGE_NEAR
    {2, 6},       // EDGE_FAR_NEAR
    {8},          // EDGE_LEFT
    {1},          // EDGE_LEFT_FAR
    {7},          // EDGE_LEFT_NEAR
    {1, 7},       // EDGE_LEFT_CAPE
    {4},          // EDGE_RIGHT
    {3},          // EDGE_RIGHT_FAR
    {5},          // EDGE_RIGHT_NEAR
    {3, 5},       // EDGE_RIGHT_CAPE
    {4, 8},       // EDGE_LEFT_RIGHT
    {1, 3},       // EDGE_FAR_CAPE
    {5, 7},       // EDGE_NEAR_CAPE
    {1, 3, 5, 7}, // EDGE_ISLAND
};

// A fan around the centre, then a triangle on each corner.
constexpr int TOP_TRIANGLES[] = {0, 8, 2, 0, 2, 4, 0, 4, 6, 0, 6, 8, 8, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8};

/// The three ring vertices along each side, by OCCLUDE_NORMAL. A face's six slots take each of them, upper then lower.
constexpr int SIDE_VERTICES[][3] = {{}, {3, 4, 5}, {5, 6, 7}, {7, 8, 1}, {1, 2, 3}};
constexpr int SIDE_TRIANGLES[] = {0, 1, 3, 3, 2, 0, 4, 2, 3, 3, 5, 4};

Vector3 toward(Direction direction, float distance) {
    return Vector3(direction.x, 0, direction.z) * distance;
}

/// -1, 0 and 1 give the start, middle and end of a tile.
float tileFraction(int direction) {
    return static_cast<float>(direction + 1) / 2;
}

SharpQorGfx::Color shade(SharpQorGfx::Color color, float occlusion) {
    return {color.r * occlusion, color.g * occlusion, color.b * occlusion, 0};
}

} // namespace

SharpQorGfx::Color MapClusterBuilder::getColorByHeight(float height) {
    const float grey = std::min(0.7f + 0.03f * height, 1.0f);
    return {grey, grey, grey, 1};
}

Vector3 MapClusterBuilder::cellCenter(int x, float y, int z) const {
    return {static_cast<float>(x + MapData::TIPS_IN_CLUSTER * ix) + s_centerOffset, y,
            static_cast<float>(z + MapData::TIPS_IN_CLUSTER * iz) + s_centerOffset};
}

MapClusterBuilder::BaseVertices MapClusterBuilder::createBaseVertices(int x, float y, int z) const {
    BaseVertices list;
    list[0] = cellCenter(x, y, z);
    for (int i = 1; i <= RING_SIZE; ++i) {
        list[i] = list[0] + toward(RING[i], s_centerOffset);
        list[i + RING_SIZE] = list[i] - Vector3(0, 1, 0);
    }
    return list;
}

void MapClusterBuilder::modifyVertices(BaseVertices& list, int type, bool isLow) {
    for (const int i : BEVELLED[type]) {
        if (i == 0)
            break;
        Vector3& vertex = list[isLow ? i + RING_SIZE : i];
        vertex = vertex - toward(RING[i], BEVEL);
    }
}

float MapClusterBuilder::getHeightScore(int x, int z, int refY) const {
    return refY < getHeightLocal(x, z) ? 1.0f : 0.0f;
}

/// The share of the cells around a base vertex that leave it open to the light. On a side face it is one of that
/// side's.
float MapClusterBuilder::getOcclude(int x, int z, int y, OCCLUDE_NORMAL nrm, int vidx) const {
    if (vidx == 0)
        return 1;
    const Direction to = RING[vidx > RING_SIZE ? vidx - RING_SIZE : vidx];
    // At a midpoint the cells of each sum coincide in pairs, which leaves their mean as it should be.
    if (nrm == OCCLUDE_NORMAL::TOP) {
        const float covered = getHeightScore(x, z, y) + getHeightScore(x + to.x, z, y) +
                              getHeightScore(x, z + to.z, y) + getHeightScore(x + to.x, z + to.z, y);
        return 1 - covered / 4;
    }
    const Direction facing = RING[SIDE_VERTICES[static_cast<int>(nrm)][1]];
    float covered = 0;
    for (const Direction cell : {facing, to})
        covered += getHeightScore(x + cell.x, z + cell.z, y - 1) + getHeightScore(x + cell.x, z + cell.z, y);
    return 1 - covered / 4;
}

MapClusterBuilder::TopColors MapClusterBuilder::getTopFaceColor(int x, int z, int refY) const {
    const SharpQorGfx::Color grey = getColorByHeight(static_cast<float>(refY));
    TopColors colors;
    for (int i = 0; i <= RING_SIZE; ++i)
        colors[i] = shade(grey, getOcclude(x, z, refY, OCCLUDE_NORMAL::TOP, i));
    return colors;
}

void MapClusterBuilder::createTopFace(const BaseVertices& positionlist, int index) {
    const Tile tile = tileOf(index, 0);
    const TopColors colors = getTopFaceColor(currentX, currentZ, currentY);
    const Vector2 mask = maskCoord();
    for (const int i : TOP_TRIANGLES)
        emit(positionlist[i], colors[i], tile.at(tileFraction(RING[i].x), tileFraction(RING[i].z)), mask);
}

void MapClusterBuilder::createSideFace(OCCLUDE_NORMAL nrm, const BaseVertices& positionlist, int index) {
    const Tile tile = tileOf(index, currentHeight - currentY + 1);
    const Vector2 mask = maskCoord();

    std::array<Vertex, 6> slots{};
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const int along = slot / 2;
        const int below = slot % 2;
        const int i = SIDE_VERTICES[static_cast<int>(nrm)][along] + below * RING_SIZE;
        slots[slot].pos = positionlist[i];
        slots[slot].color =
            shade(getColorByHeight(positionlist[i].y), getOcclude(currentX, currentZ, currentY - below, nrm, i));
        slots[slot].tc = tile.at(tileFraction(1 - along), static_cast<float>(below));
        slots[slot].tc2 = mask;
    }
    for (const int slot : SIDE_TRIANGLES)
        op_vlist->push_back(slots[slot]);
}

MapClusterBuilder::Tile MapClusterBuilder::tileOf(int index, int tile) const {
    return {owner.getTerrainTexCoordTopLeft(index, tile), owner.getTerrainTexCoordBottomRight(index, tile)};
}

Vector2 MapClusterBuilder::maskCoord() const {
    const Vector3 center = cellCenter(currentX, 0, currentZ);
    return Vector2(center.x, center.z) / static_cast<float>(MapData::MASKMAPSIZE);
}

void MapClusterBuilder::emit(Vector3 pos, SharpQorGfx::Color color, Vector2 tc, Vector2 tc2) {
    op_vlist->push_back({.color = color, .normal = {0, 0, 0}, .pos = pos, .tc = tc, .tc2 = tc2});
}

} // namespace Tavek::Engine
