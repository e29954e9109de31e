/*
 * Builds the triangles of one square cluster of terrain, or takes them from the map record's
 * cache. When the geometry is invalid, updateGeometry walks the cells, stacks layers down each
 * column, computes the normals, and then fills the cache and the vertex buffer. Cells are
 * addressed locally and may lie beyond the cluster or even the map, where outsideType decides what
 * is found. The walk keeps its place in currentX, currentZ, currentY and currentHeight, which the
 * methods below it read.
 */
#include "map/data/terrain/MapClusterBuilder.h"

#include <algorithm>

#include "database/rom/Map.h"
#include "map/data/MapData.h"

namespace Tavek::Engine {

using OutsideType = Rom::Map::OutsideType;

namespace {

constexpr int CLUSTER = MapData::TIPS_IN_CLUSTER;

// Enough for a top and two cliff faces on every cell.
constexpr size_t TYPICAL_VERTEX_COUNT = CLUSTER * CLUSTER * 48;

// One side of a cell: its bit in an edge mask, the normal of its cliff face, and the step to the
// neighbour there.
struct Side {
    int edge;
    MapClusterBuilder::OCCLUDE_NORMAL normal;
    int dx, dz;
};

constexpr Side SIDES[] = {
    {MapClusterBuilder::EDGE_LEFT, MapClusterBuilder::OCCLUDE_NORMAL::NEGX, -1, 0},
    {MapClusterBuilder::EDGE_RIGHT, MapClusterBuilder::OCCLUDE_NORMAL::POSX, 1, 0},
    {MapClusterBuilder::EDGE_FAR, MapClusterBuilder::OCCLUDE_NORMAL::NEGZ, 0, -1},
    {MapClusterBuilder::EDGE_NEAR, MapClusterBuilder::OCCLUDE_NORMAL::POSZ, 0, 1},
};

// Corrects by one map size at most: with size 20, -1 becomes 19 and 20 becomes 0, but -21 becomes
// -1 and is still outside.
int wrapOnce(int value, int size) {
    if (value < 0)
        return value + size;
    return value >= size ? value - size : value;
}

} // namespace

MapClusterBuilder::MapClusterBuilder(int x, int z, MapData& owner, Rom::Map& dat)
    : owner(owner), data(dat), ix(x), iz(z), op_vlist(dat.getCache(x, z)) {
    // The pointer is tested and not the content, so an empty cached list also counts as finished
    // geometry.
    if (op_vlist) {
        geomInvalid = false;
        createBuffer();
    }
}

void MapClusterBuilder::updateGeometry() {
    if (!geomInvalid)
        return;
    updateInternal();
    geomInvalid = false;
    data.setCache(ix, iz, op_vlist);
    createBuffer();
}

void MapClusterBuilder::createBuffer() {
    if (op_vlist->empty())
        return;
    // Host meshes are made once for a buffer, so those of the previous geometry must go.
    vb.Release();
    vb.setData(op_vlist);
}

void MapClusterBuilder::Dispose() {
    vb.Release();
    avb.Release();
    op_vlist.reset();
}

void MapClusterBuilder::updateInternal() {
    // Resolving the chip may add it to the map and so rebuild this very cluster: it has to come first.
    if (data.outsideType == OutsideType::MAPCHIP)
        getBgChipIndex();

    // A new list, because the previous one was handed to the cache and the vertex buffer.
    op_vlist = std::make_shared<std::vector<Vertex>>();
    op_vlist->reserve(TYPICAL_VERTEX_COUNT);
    for (currentZ = 0; currentZ < CLUSTER; ++currentZ)
        for (currentX = 0; currentX < CLUSTER; ++currentX)
            if (hasColumn(currentX, currentZ))
                createColumn();
    op_vlist->shrink_to_fit();
    computeNormals();
}

bool MapClusterBuilder::hasColumn(int x, int z) const {
    int wx = 0, wz = 0;
    // On a repeating map the strict lookup does not wrap, so cells past the border get no column
    // here, although their wrapped heights still serve as neighbours. On other maps a negative
    // attribute means that there is nothing to build.
    return data.outsideType == OutsideType::REPEAT ? getWorldPosition(x, z, wx, wz, true) : getAttribLocal(x, z) >= 0;
}

void MapClusterBuilder::createColumn() {
    capped = {};
    currentHeight = getHeightLocal(currentX, currentZ);
    const int index = getAttribLocal(currentX, currentZ);
    int edges = getEdgeStatusOther(0, 0, currentHeight);
    // Goes from the top layer down to 1, so a column of height 0 makes nothing. The edges found
    // for the layer below become those of the next round. On a plain column of height 3 among
    // neighbours of height 1, layers 3 and 2 have sides and layer 1 has none.
    for (currentY = currentHeight; currentY >= 1; --currentY) {
        const int edgesBelow = getEdgeStatusOther(0, 0, currentY - 1);
        createLayer(index, edges, edgesBelow);
        edges = edgesBelow;
    }
}

void MapClusterBuilder::createLayer(int index, int edges, int edgesBelow) {
    const bool liquid = owner.getTerrainLiquidArea(index);
    const float top = static_cast<float>(currentY) - (liquid ? WATER_TOP_OFFST : 0);
    BaseVertices base = createBaseVertices(currentX, top, currentZ);

    if (liquid)
        createLiquidCap(base);
    if (!owner.getTerrainSquareShape(index)) {
        modifyVertices(base, edges, false);
        modifyVertices(base, edgesBelow, true);
    }
    // Only the highest layer has a top, and a stair takes the place of the flat face.
    if (currentY == currentHeight && !createStair(currentX, currentZ))
        createTopFace(base, index);
    for (const Side& side : SIDES)
        if (edges & side.edge)
            createSideFace(side.normal, base, index);
    if (currentY == 1 && data.outsideType == OutsideType::MAPCHIP && !liquid)
        addWorldEdgeLiquidCap(currentX, currentZ);
}

void MapClusterBuilder::computeNormals() {
    std::vector<Vertex>& list = *op_vlist;
    // Each run of three vertices is one triangle with a single flat normal. The order of the
    // factors sets its direction: corners at the origin, +x and +z give a normal that points up.
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        const Vector3 origin = list[i].pos;
        list[i].normal = list[i + 1].normal = list[i + 2].normal =
            Vector3::normalize(Vector3::crossProduct(list[i + 2].pos - origin, list[i + 1].pos - origin));
    }
}

// Sets wx and wz even when the result is false. The result tells whether the position, after any
// wrapping, lies inside the map's data.
bool MapClusterBuilder::getWorldPosition(int localx, int localz, int& wx, int& wz, bool strict) const {
    wx = localx + CLUSTER * ix;
    wz = localz + CLUSTER * iz;
    if (data.outsideType == OutsideType::REPEAT && !strict) {
        wx = wrapOnce(wx, data.Width());
        wz = wrapOnce(wz, data.Height());
    }
    return data.InnerOfData(wx, wz);
}

int MapClusterBuilder::getHeightLocal(int x, int z) const {
    int wx = 0, wz = 0;
    if (getWorldPosition(x, z, wx, wz))
        return std::clamp(data.getTerrainHeight(wx, wz), 0, MapData::MAX_HEIGHT);
    // Outside the map the background chip forms ground of height 1; otherwise there is nothing,
    // and cells at the border show their cliffs.
    return data.outsideType == OutsideType::MAPCHIP ? 1 : 0;
}

int MapClusterBuilder::getAttribLocal(int x, int z) const {
    int wx = 0, wz = 0;
    if (getWorldPosition(x, z, wx, wz))
        return data.getTerrainAttrib(wx, wz);
    // Gives the index as stored, which is negative until getBgChipIndex has run. This is why
    // updateInternal resolves it before the walk.
    return data.outsideType == OutsideType::MAPCHIP ? bgChipIndex : -1;
}

int MapClusterBuilder::getBgChipIndex() {
    if (bgChipIndex < 0)
        bgChipIndex = owner.getChipIndex(owner.getBgChip(), true);
    return bgChipIndex;
}

bool MapClusterBuilder::isLiquid(int x, int z) const {
    return owner.getTerrainLiquidArea(getAttribLocal(x, z));
}

int MapClusterBuilder::getEdgeStatus(int curX, int curZ, int y) const {
    int edges = EDGE_NONE;
    for (const Side& side : SIDES)
        if (isCliff(curX, curZ, side.dx, side.dz, y))
            edges |= side.edge;
    return edges;
}

int MapClusterBuilder::getEdgeStatusOther(int ofsx, int ofsz, int y) const {
    return getEdgeStatus(currentX + ofsx, currentZ + ofsz, y);
}

// Tells whether the layer at this height shows a face toward the neighbour at the given offset. It
// also reads currentHeight, so it belongs to the walk over the columns.
bool MapClusterBuilder::isCliff(int curX, int curZ, int ofsx, int ofsz, int height) const {
    const int x = curX + ofsx;
    const int z = curZ + ofsz;
    const int neighbourHeight = getHeightLocal(x, z);
    // For a single step down, a stair on the neighbour can cover the face if it is at full height
    // along the shared side. The offset is negated because the neighbour sees that side from the
    // opposite direction.
    if (height == neighbourHeight + 1)
        return !StairForm::of(owner.getStairStat(x + CLUSTER * ix, z + CLUSTER * iz)).fillsSide(-ofsx, -ofsz);
    if (neighbourHeight < height)
        return true;
    // A liquid lies a little lower than its cell, which bares the bank.
    return (height == neighbourHeight || height == currentHeight) && isLiquid(x, z) && !isLiquid(curX, curZ);
}

} // namespace Tavek::Engine
