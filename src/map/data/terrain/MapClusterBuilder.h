#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Geometry.h"
#include "database/Forward.h"
#include "platform/gfx/VertexBuffer.h"

namespace Tavek::Engine {

class MapData;

/// Turns one 16 x 16 square of a map into a triangle list: columns of unit-high layers with bevelled cliffs, stairs and
/// lowered liquids. MapData owns one for each cluster. Coordinates are local to the cluster unless they are called
/// world.
class MapClusterBuilder {
public:
    /// The sides on which a layer has a cliff: far is -z, near +z, left -x and right +x. A cape has three.
    enum Edge {
        EDGE_NONE,
        EDGE_FAR,
        EDGE_NEAR,
        EDGE_FAR_NEAR,
        EDGE_LEFT,
        EDGE_LEFT_FAR,
        EDGE_LEFT_NEAR,
        EDGE_LEFT_CAPE,
        EDGE_RIGHT,
        EDGE_RIGHT_FAR,
        EDGE_RIGHT_NEAR,
        EDGE_RIGHT_CAPE,
        EDGE_LEFT_RIGHT,
        EDGE_FAR_CAPE,
        EDGE_NEAR_CAPE,
        EDGE_ISLAND,
    };
    enum class OCCLUDE_NORMAL : int32_t { TOP, POSX, POSZ, NEGX, NEGZ };

    static constexpr float s_centerOffset = 0.5f;
    static constexpr float WATER_TOP_OFFST = 0.1f;

    /// Starts with the mesh that the record has cached for the cluster, if any.
    MapClusterBuilder(int x, int z, MapData& owner, Rom::Map& dat);

    /// Builds the mesh unless it is up to date.
    void updateGeometry();
    void geomInvalidate() { geomInvalid = true; }
    void Dispose();

    static SharpQorGfx::Color getColorByHeight(float height);

    /// Wraps around a repeating map unless `strict`. Tells whether the cell lies inside the map.
    bool getWorldPosition(int localx, int localz, int& wx, int& wz, bool strict = false) const;
    int getHeightLocal(int x, int z) const;
    int getAttribLocal(int x, int z) const;

    SharpQorGfx::VertexBuffer vb;  ///< Drawn opaque.
    SharpQorGfx::VertexBuffer avb; ///< Drawn alpha-blended; no terrain is translucent, so it stays empty.
    bool geomInvalid = true;

private:
    using Vertex = SharpQorGfx::VertexPositionNormalTexture2Color;

    /// The points of one layer, seen from above with -z up. 9..16 repeat the ring 1..8 one unit lower.
    ///     1 2 3
    ///     8 0 4
    ///     7 6 5
    using BaseVertices = std::array<Vector3, 17>;
    using TopColors = std::array<SharpQorGfx::Color, 9>;
    static constexpr int RING_SIZE = 8;

    /// The rectangle that one tile takes in the atlas.
    struct Tile {
        Vector2 topLeft, bottomRight;
        Vector2 at(float u, float v) const { return topLeft + (bottomRight - topLeft) * Vector2(u, v); }
    };

    void updateInternal();
    void createBuffer();
    bool hasColumn(int x, int z) const;
    void createColumn();
    void createLayer(int index, int edges, int edgesBelow);
    void computeNormals();

    int getBgChipIndex();
    bool isLiquid(int x, int z) const;
    int getEdgeStatus(int curX, int curZ, int y) const;
    int getEdgeStatusOther(int ofsx, int ofsz, int y) const;
    bool isCliff(int curX, int curZ, int ofsx, int ofsz, int height) const;

    // MapClusterBuilderFaces.cpp
    Vector3 cellCenter(int x, float y, int z) const;
    BaseVertices createBaseVertices(int x, float y, int z) const;
    static void modifyVertices(BaseVertices& list, int type, bool isLow);
    float getHeightScore(int x, int z, int refY) const;
    float getOcclude(int x, int z, int y, OCCLUDE_NORMAL nrm, int vidx) const;
    TopColors getTopFaceColor(int x, int z, int refY) const;
    void createTopFace(const BaseVertices& positionlist, int index);
    void createSideFace(OCCLUDE_NORMAL nrm, const BaseVertices& positionlist, int index);
    Tile tileOf(int index, int tile) const;
    Vector2 maskCoord() const;
    void emit(Vector3 pos, SharpQorGfx::Color color, Vector2 tc, Vector2 tc2 = {0, 0});

    // MapClusterBuilderStairs.cpp
    bool createStair(int localx, int localz);

    // MapClusterBuilderLiquids.cpp
    void createLiquidCap(const BaseVertices& list);
    void addWorldEdgeLiquidCap(int x, int z);

    MapData& owner;
    Rom::Map& data;
    int ix, iz;
    int bgChipIndex = -1;
    std::shared_ptr<std::vector<Vertex>> op_vlist; ///< Shared with the record's mesh cache.

    int currentX = 0, currentZ = 0;
    int currentY = 0;
    int currentHeight = 0;
    std::array<bool, 4> capped{}; ///< The sides of the current cell that have their liquid cap: -z, +z, -x, +x.
};

} // namespace Tavek::Engine
