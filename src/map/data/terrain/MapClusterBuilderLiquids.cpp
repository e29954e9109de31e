#include "database/rom/Map.h"
#include "map/data/terrain/MapClusterBuilder.h"

namespace Tavek::Engine {

namespace {

/// A base vertex, and the point of the tile that it shows.
struct CapCorner {
    int vertex;
    float u, v;
};

struct BankSide {
    MapClusterBuilder::OCCLUDE_NORMAL normal;
    int dx, dz;
    CapCorner first, tip, last;
};

// In the order of MapClusterBuilder::capped.
constexpr BankSide BANK_SIDES[] = {
    {MapClusterBuilder::OCCLUDE_NORMAL::NEGZ, 0, -1, {1, 0, 1}, {2, 0.5f, 0.5f}, {3, 1, 1}},
    {MapClusterBuilder::OCCLUDE_NORMAL::POSZ, 0, 1, {5, 0, 0}, {6, 0.5f, 0.5f}, {7, 1, 0}},
    {MapClusterBuilder::OCCLUDE_NORMAL::NEGX, -1, 0, {7, 0, 1}, {8, 0.5f, 0.5f}, {1, 0, 0}},
    {MapClusterBuilder::OCCLUDE_NORMAL::POSX, 1, 0, {3, 1, 0}, {4, 0.5f, 0.5f}, {5, 1, 1}},
};

struct BorderSide {
    int dx, dz;
    CapCorner corners[3];
};

constexpr BorderSide BORDER_SIDES[] = {
    {-1, 0, {{1, 0, 0}, {0, 0.5f, 0.5f}, {7, 0, 1}}},
    {1, 0, {{3, 1, 0}, {5, 0.5f, 0.5f}, {0, 1, 1}}},
    {0, -1, {{1, 0, 0}, {3, 0.5f, 0.5f}, {0, 1, 0}}},
    {0, 1, {{7, 0, 1}, {0, 0.5f, 0.5f}, {5, 1, 1}}},
};

bool onBorder(int position, int direction, int size) {
    return direction != 0 && position == (direction < 0 ? 0 : size - 1);
}

} // namespace

/// Extends the surface under the land beside it, where the bevel of the bank would leave a notch.
void MapClusterBuilder::createLiquidCap(const BaseVertices& list) {
    const int index = getAttribLocal(currentX, currentZ);
    BaseVertices extended = list;
    for (size_t i = 0; i < capped.size(); ++i) {
        const BankSide& side = BANK_SIDES[i];
        const int x = currentX + side.dx;
        const int z = currentZ + side.dz;
        if (capped[i] || isLiquid(x, z) || getHeightLocal(x, z) < currentY)
            continue;
        capped[i] = true;

        const Vector3 reach = Vector3(side.dx, 0, side.dz) * s_centerOffset;
        for (const int midpoint : {side.tip.vertex, side.tip.vertex + RING_SIZE})
            extended[midpoint] = list[midpoint] + reach;

        const Tile tile = tileOf(index, 0);
        const TopColors colors = getTopFaceColor(currentX, currentZ, currentY);
        for (const CapCorner& corner : {side.first, side.tip, side.last})
            emit(extended[corner.vertex], colors[corner.vertex], tile.at(corner.u, corner.v));

        // Where the bank ends, the cap's own flank comes into view.
        if (getHeightLocal(x + side.dz, z + side.dx) < currentY || getHeightLocal(x - side.dz, z - side.dx) < currentY)
            createSideFace(side.normal, extended, index);
    }
}

/// Lets the surface around the map reach under the bevelled land on its border.
void MapClusterBuilder::addWorldEdgeLiquidCap(int x, int z) {
    int wx = 0, wz = 0;
    getWorldPosition(x, z, wx, wz);
    for (const BorderSide& side : BORDER_SIDES) {
        if (!onBorder(wx, side.dx, data.Width()) && !onBorder(wz, side.dz, data.Height()))
            continue;
        const BaseVertices base = createBaseVertices(x, 1 - WATER_TOP_OFFST, z);
        const Tile tile = tileOf(bgChipIndex, 0);
        for (const CapCorner& corner : side.corners)
            emit(base[corner.vertex], getColorByHeight(1), tile.at(corner.u, corner.v));
    }
}

} // namespace Tavek::Engine
