/*
 * Builds a flat square of water or ground, one cluster wide, out of the map's background chip.
 * Each cell is two triangles that show the same texture rectangle. The constructor does all the
 * work, and without a chip it leaves `vb` null, so users of `vb` have to check it.
 */
#include "map/data/terrain/WaterMesh.h"

#include "database/resource/MapChip.h"
#include "map/data/MapData.h"
#include "map/data/terrain/MapClusterBuilder.h"

namespace Tavek::Engine {

namespace {

struct Corner {
    int x, z;
};
// Both triangles wind the same way and share the diagonal from {0, 0} to {1, 1}.
constexpr Corner CELL_TRIANGLES[] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};

} // namespace

WaterMesh::WaterMesh(MapData& owner) {
    const Resource::MapChip* chip = owner.getBgChip();
    if (!chip)
        return;
    const int index = owner.getChipIndex(chip, true);
    const Vector2 topLeft = owner.getTerrainTexCoordTopLeft(index, 0);
    const Vector2 bottomRight = owner.getTerrainTexCoordBottomRight(index, 0);
    const float y = chip->liquid ? 1 - MapClusterBuilder::WATER_TOP_OFFST : 1;

    std::vector<SharpQorGfx::VertexPositionNormalTextureColor> vtx;
    // Positions count from the cluster's own corner: cell x = 2, z = 3 with corner {1, 1} gives
    // (3, y, 4).
    for (int z = 0; z < MapData::TIPS_IN_CLUSTER; ++z)
        for (int x = 0; x < MapData::TIPS_IN_CLUSTER; ++x)
            for (const Corner corner : CELL_TRIANGLES)
                vtx.push_back({
                    .color = MapClusterBuilder::getColorByHeight(1),
                    .normal = {0, 1, 0},
                    .pos = Vector3(x + corner.x, y, z + corner.z),
                    .tc = Vector2(corner.x ? bottomRight.x : topLeft.x, corner.z ? bottomRight.y : topLeft.y),
                });

    vb = std::make_unique<SharpQorGfx::VertexBuffer>();
    vb->setData(std::move(vtx));
}

} // namespace Tavek::Engine
