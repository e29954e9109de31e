/*
 * Builds cluster meshes from small maps and examines their triangles. The fixture copies the
 * vertices of cluster (0, 0) into Triangle values and sorts them by their second texture
 * coordinate, which tells cell faces, stair faces and liquid caps apart. Tests then count
 * triangles, look up single vertices, or probe the surface height over a point of the ground. Maps
 * have to fit into that one cluster, as nothing beyond it is read. Most maps are flat at height 1,
 * so expected counts follow from the few cells that a test changes.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "map/data/terrain/MapClusterBuilder.h"
#include "map/data/terrain/WaterMesh.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using Engine::MapData;
using Vertex = SharpQorGfx::VertexPositionNormalTexture2Color;
using Outside = MapWorld::Map::OutsideType;
using testing::ElementsAre;
using testing::IsEmpty;

struct Triangle {
    Vertex a, b, c;

    Vector3 centre() const { return (a.pos + b.pos + c.pos) / 3; }
    // The length is half the cross product of two edges and the direction is the stored normal, so
    // a wrong normal spoils the sum just as a missing face does.
    Vector3 area() const { return a.normal * (Vector3::crossProduct(b.pos - a.pos, c.pos - a.pos).length() / 2); }

    /// The triangle's height over a point of the ground that it covers.
    std::optional<float> heightAt(float x, float z) const {
        // Only the y component of the cross product is used, and it depends on x and z alone, so
        // the test happens in the ground plane. The small tolerance lets points on a shared edge
        // belong to both triangles.
        const auto isInside = [&](Vector3 from, Vector3 to) {
            return Vector3::crossProduct(Vector3(x, 0, z) - from, to - from).y >= -1e-6f;
        };
        // Upright and downward faces cover no ground. Leaving them out first also keeps the
        // division by the normal's y away from zero.
        if (a.normal.y < 0.01f || !isInside(a.pos, b.pos) || !isInside(b.pos, c.pos) || !isInside(c.pos, a.pos))
            return std::nullopt;
        // Solves the plane through a for its height: moving by (x, z) changes y by -(nx * x + nz *
        // z) / ny.
        return a.pos.y - (a.normal.x * (x - a.pos.x) + a.normal.z * (z - a.pos.z)) / a.normal.y;
    }
};

class Terrain : public testing::Test, public MapWorld {
protected:
    std::vector<Triangle> triangles(const std::function<bool(const Triangle&)>& wanted) const {
        const std::span<const Vertex> list = *data.getClusterByClusterIndex(0, 0)->vb.buf2;
        std::vector<Triangle> found;
        // Vertices come as a plain list, three for each triangle, so the size has to be a multiple
        // of 3.
        for (size_t i = 0; i < list.size(); i += 3)
            if (const Triangle triangle{list[i], list[i + 1], list[i + 2]}; wanted(triangle))
                found.push_back(triangle);
        return found;
    }

    /// The tops and sides of a cell, known by their place in the selection mask.
    std::vector<Triangle> facesOf(int x, int z) const {
        // Comparing floats exactly works here because dividing by 512, a power of two, loses
        // nothing. The added half keeps cells apart from the whole-numbered marks of stairs and
        // caps.
        return triangles([&](const Triangle& t) { return t.a.tc2 == (Vector2(x, z) + 0.5f) / 512; });
    }

    std::vector<Triangle> stairFaces() const {
        return triangles([](const Triangle& t) { return t.a.tc2 == Vector2(511, 511) / 512; });
    }

    std::vector<Triangle> liquidCaps() const {
        return triangles([](const Triangle& t) { return t.a.tc2 == Vector2(); });
    }

    // Returns the first match within a small distance. Neighbouring faces can share a position and
    // differ in colour, so callers narrow the faces to one cell first.
    static std::optional<Vertex> vertexAt(const std::vector<Triangle>& faces, Vector3 position) {
        for (const Triangle& face : faces)
            for (const Vertex& vertex : {face.a, face.b, face.c})
                if ((vertex.pos - position).length() < 1e-4f)
                    return vertex;
        return std::nullopt;
    }

    static float surfaceAt(const std::vector<Triangle>& faces, float x, float z) {
        // Stays at -1 if no face covers the point, which is below any surface and so fails every
        // lower bound.
        float height = -1;
        for (const Triangle& face : faces)
            height = std::max(height, face.heightAt(x, z).value_or(-1));
        return height;
    }

    /// Which tile of the atlas a face shows. A new map's are grass 0..2, water 3, brick 4, steps 5..7 and slope 8..9.
    static int tileOf(const Triangle& face) { return toInt((face.a.tc.x + face.b.tc.x + face.c.tc.x) / 3 * 512 / 48); }
};

// Triangles in the top of one cell, and in one side of a cell for each level of height that it
// rises above its neighbour.
constexpr size_t TOP = 8, SIDE = 4;

TEST_F(Terrain, BorderCellsShowCliffsOnlyWhereTheOutsideIsLower) {
    const std::tuple<Outside, const MapChip*, size_t, size_t> cases[] = {
        {Outside::NOTHING, &grass, TOP + 2 * SIDE, 0},
        {Outside::REPEAT, &grass, TOP, 0},
        {Outside::MAPCHIP, &grass, TOP, TOP},
        {Outside::MAPCHIP, &water, TOP + 2 * SIDE, TOP},
    };
    // A corner has two outer sides, each one level high, that are drawn if the outside is lower:
    // with nothing there, or with water. Cell (15, 9) lies outside the map but in the same
    // cluster, and is filled only for MAPCHIP.
    for (const auto& [outside, chip, atCorner, beyondMap] : cases) {
        SCOPED_TRACE(testing::Message() << numberOf(outside) << chip->name);
        Map& map = addMap(3, 3);
        map.outsideType = outside;
        map.bgChip = chip->guId;
        load(map);
        EXPECT_EQ(facesOf(1, 1).size(), TOP);
        EXPECT_EQ(facesOf(0, 0).size(), atCorner);
        EXPECT_EQ(facesOf(15, 9).size(), beyondMap);
    }
}

TEST_F(Terrain, ARepeatingMapLooksAcrossItsBorder) {
    Map& map = addMap(4, 4);
    map.outsideType = Outside::REPEAT;
    map.setTerrainHeight(3, 1, 2);
    load(map);
    // The raised cell in column 3 is the left neighbour of column 0 once the map repeats, so it
    // halves the light at the shared edge.
    EXPECT_FLOAT_EQ(vertexAt(facesOf(0, 1), {0, 1, 1.5f})->color.r, 0.73f * 0.5f);
}

TEST_F(Terrain, APillarIsBevelledShadedAndTiledDownItsSides) {
    Map& map = addMap(5, 5);
    map.setTerrainHeight(2, 2, 4);
    load(map);

    const std::vector<Triangle> pillar = facesOf(2, 2);
    // The pillar rises from 1 to 4: three levels on four sides.
    ASSERT_EQ(pillar.size(), TOP + 3 * 4 * SIDE);
    // The top corner is pulled in by 0.125 on both axes, so nothing remains at the full corner (2,
    // 4, 3).
    EXPECT_TRUE(vertexAt(pillar, {2.125f, 4, 2.875f}));
    EXPECT_FALSE(vertexAt(pillar, {2, 4, 3}));
    EXPECT_TRUE(vertexAt(pillar, {2, 1, 3})) << "its foot meets the ground";
    EXPECT_FLOAT_EQ(vertexAt(pillar, {2.5f, 4, 2.5f})->color.g, 0.82f);
    EXPECT_EQ(vertexAt(pillar, {2.5f, 4, 2.5f})->color.a, 0);
    EXPECT_FLOAT_EQ(vertexAt(pillar, {3, 1, 2.5f})->color.g, 0.73f * 0.5f);
    // Pillar and ground must agree where they meet, or a seam of light would show. The middle of
    // the edge keeps half of the light and the corner three quarters.
    EXPECT_FLOAT_EQ(vertexAt(facesOf(1, 2), {2, 1, 2.5f})->color.g, 0.73f * 0.5f);
    EXPECT_FLOAT_EQ(vertexAt(facesOf(1, 2), {2, 1, 2})->color.g, 0.73f * 0.75f);

    for (const Triangle& face : pillar) {
        // The reference point lies on the pillar's axis, slightly below the face's centre. One
        // product thus checks that sides point outwards and tops upwards.
        EXPECT_GT(Vector3::dotProduct(face.a.normal, face.centre() - Vector3(2.5f, face.centre().y - 0.1f, 2.5f)), 0);
        // Tops show tile 0, the uppermost level of the sides tile 1 and the levels below it tile
        // 2.
        EXPECT_EQ(tileOf(face), face.a.normal.y == 1 ? 0 : face.centre().y > 3 ? 1 : 2);
    }
}

TEST_F(Terrain, CliffsPullInTheirMidpointsOrTheirCorners) {
    constexpr Point SIDES[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    // Each bit of the code lowers one neighbour in the order of SIDES, so the 16 codes cover all
    // combinations.
    for (int code = 0; code < 16; ++code) {
        Map& map = addMap(3, 3);
        map.setTerrainHeight(1, 1, 2);
        for (int side = 0; side < 4; ++side)
            map.setTerrainHeight(1 + SIDES[side].x, 1 + SIDES[side].y, code >> side & 1 ? 1 : 2);
        load(map);

        const auto isCliff = [&](int dx, int dz) { return map.getTerrainHeight(1 + dx, 1 + dz) == 1; };
        // Bits 0 and 1 are the z sides, bits 2 and 3 the x sides. A corner needs one of each: code
        // 5 has one at (-1, -1), while code 3 has two opposite cliffs and none.
        const bool hasCorner = (code & 3) != 0 && (code & 12) != 0;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                // Corners take precedence: with code 5 the corner moves in to 1.125 and the
                // midpoints stay at the edge. With code 3 both midpoints move in instead.
                const bool pulled =
                    dx != 0 && dz != 0 ? isCliff(dx, 0) && isCliff(0, dz) : !hasCorner && isCliff(dx, dz);
                const Vector3 expected = Vector3(1.5f, 2, 1.5f) + Vector3(dx, 0, dz) * (pulled ? 0.375f : 0.5f);
                EXPECT_TRUE(vertexAt(facesOf(1, 1), expected)) << "edges " << code << " at " << dx << ", " << dz;
            }
        }
    }
}

TEST_F(Terrain, SquareChipsStaySquareAndStoredHeightsAreClamped) {
    Map& map = addMap(5, 3);
    map.setTerrain(1, 1, BRICK, 32000);
    map.setTerrainHeight(3, 1, -5);
    load(map);
    // A stored height of 32000 is cut to 20, which leaves 19 levels above the neighbours. Without
    // a limit the mesh would grow with the number in the map.
    EXPECT_EQ(facesOf(1, 1).size(), TOP + 19 * 4 * SIDE);
    EXPECT_EQ(vertexAt(facesOf(1, 1), {1, 20, 1}).value().color.r, 1);
    EXPECT_THAT(facesOf(3, 1), IsEmpty());
}

TEST_F(Terrain, LiquidLiesLowerAndReachesUnderItsBanksOnce) {
    Map& map = addMap(4, 3);
    map.setTerrain(1, 1, WATER, 2);
    map.setTerrain(2, 1, WATER, 2);
    map.setTerrainHeight(0, 1, 5);
    load(map);

    // Liquid lies 0.1 below its cell's height, so 2 becomes 1.9.
    EXPECT_FLOAT_EQ(surfaceAt(facesOf(1, 1), 1.5f, 1.5f), 1.9f);
    std::multiset<float> capHeights;
    for (const Triangle& cap : liquidCaps()) {
        EXPECT_EQ(cap.a.normal, Vector3(0, 1, 0));
        EXPECT_EQ(tileOf(cap), 3);
        capHeights.insert(cap.a.pos.y);
    }
    // Two water cells have six dry neighbours, and each gets one cap, with none between the water
    // cells. A cap lies 0.1 below the lower of water and bank: min(2, 1) - 0.1 = 0.9 five times,
    // and min(2, 5) - 0.1 = 1.9 at the high bank.
    EXPECT_THAT(capHeights, ElementsAre(0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 1.9f));
    EXPECT_TRUE(vertexAt(liquidCaps(), {0.5f, 1.9f, 1.5f}));
    EXPECT_TRUE(vertexAt(facesOf(1, 1), {0.5f, 0.9f, 1.5f})) << "the flank of that cap";
}

TEST_F(Terrain, AnIslandHasNoHoleSeenFromAbove) {
    Map& map = addMap(7, 7);
    map.outsideType = Outside::MAPCHIP;
    map.bgChip = water.guId;
    for (const Point cell : {Point{1, 1}, {2, 1}, {1, 2}, {5, 0}})
        map.setTerrainAttrib(cell.x, cell.y, WATER);
    // The x coordinate serves as the height too, so these cells rise to 4, 4, 5 and 2.
    for (const Point cell : {Point{4, 3}, {4, 4}, {5, 4}, {2, 2}})
        map.setTerrainHeight(cell.x, cell.y, cell.x);
    load(map);

    // Cells outside the map belong to the cluster as well. The few next to the border are kept,
    // because their caps may close gaps at the edge.
    const std::vector<Triangle> all = triangles([](const Triangle& t) { return t.centre().x < 8 && t.centre().z < 8; });
    // The lowest surface is water at 0.9, so anything less than 0.89, and above all the -1 of an
    // uncovered point, is a hole.
    for (float x = 0.04f; x < 7; x += 0.23f)
        for (float z = 0.03f; z < 7; z += 0.23f)
            ASSERT_GE(surfaceAt(all, x, z), 0.89f) << x << ", " << z;
}

TEST_F(Terrain, EveryStairShapeIsClosedAndRisesAsItsRampDoes) {
    // Where each state is highest.
    constexpr Point PEAKS[] = {{0, 1},  {0, -1}, {1, 0}, {-1, 0},  {1, 1},  {-1, -1},
                               {1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    for (const int chip : {STEPS, SLOPE}) {
        for (int state = 0; state < 12; ++state) {
            SCOPED_TRACE(testing::Message() << "chip " << chip << ", state " << state);
            Map& map = addMap(3, 3);
            map.setTerrainHeight(1, 1, 2);
            placeStair(map, 1, 1, state, chip);
            load(map);
            const std::vector<Triangle> faces = stairFaces();

            // The outward areas of a closed solid cancel, and only the floor is left out.
            Vector3 total;
            for (const Triangle& face : faces) {
                total += face.area();
                const bool isTop = face.a.normal.y > 0.1f;
                EXPECT_THAT(tileOf(face), chip == SLOPE ? testing::AnyOfArray({isTop ? 8 : 9})
                                          : isTop       ? testing::AnyOfArray({5})
                                                        : testing::AnyOfArray({5, 6, 7}));
            }
            // The missing floor of one cell has the outward area (0, -1, 0), so the other faces
            // must add up to (0, 1, 0).
            EXPECT_LT((total - Vector3(0, 1, 0)).length(), 1e-4f);

            // Probes lie 0.05 inside the cell, at 1.95 and 1.05 for a peak on the positive side.
            // Right on the border a neighbour's edge or rounding could decide.
            const Vector2 toPeak = Vector2(PEAKS[state].x, PEAKS[state].y) * 0.45f;
            const Vector2 high = toPeak + 1.5f, low = -toPeak + 1.5f;
            EXPECT_GT(surfaceAt(faces, high.x, high.y), 2.9f);
            EXPECT_LT(surfaceAt(faces, low.x, low.y), 2.34f);
            // Ridges and valleys climb along half of the way only: 2.6 - 2.15 or 3.05 - 2.6, both
            // 0.45, hence the limit of 0.4.
            EXPECT_GT(data.getAdjustedHeight(high.x, high.y), data.getAdjustedHeight(low.x, low.y) + 0.4f);
            // Steps can't follow a ramp exactly, so the mesh may differ from the walking height by
            // up to 0.2.
            for (const Vector2 middle : {Vector2(1.05f, 1.5f), {1.95f, 1.5f}, {1.5f, 1.05f}, {1.5f, 1.95f}})
                EXPECT_NEAR(surfaceAt(faces, middle.x, middle.y), data.getAdjustedHeight(middle.x, middle.y), 0.2f);
        }
    }
}

TEST_F(Terrain, AStairHidesTheCliffThatItsHighSideFills) {
    using Stat = MapData::STAIR_STAT;
    // The cliff is the left side of cell (2, 1), so the stair must fill its whole +x side. The
    // valley does, while the ridge reaches full height only in a corner and leaves the cliff in
    // view.
    const std::pair<Stat, bool> cases[] = {{Stat::POS_X, true},
                                           {Stat::NEG_X, false},
                                           {Stat::POS_Z, false},
                                           {Stat::VALLEY_NEGZ_POSX, true},
                                           {Stat::VALLEY_POSZ_NEGX, false},
                                           {Stat::RIDGE_POSZ_POSX, false}};
    for (const auto& [stat, hides] : cases) {
        Map& map = addMap(4, 3);
        map.setTerrainHeight(2, 1, 2);
        placeStair(map, 1, 1, numberOf(stat));
        load(map);
        EXPECT_EQ(facesOf(2, 1).size(), TOP + (hides ? 3 : 4) * SIDE) << numberOf(stat);
        EXPECT_THAT(facesOf(1, 1), IsEmpty());
    }
}

TEST_F(Terrain, StairStatesWrittenAfterLoadingAreBuiltSafely) {
    Map& map = addMap(3, 3);
    Map::StairRef& stair = placeStair(map, 1, 1, 0);
    load(map);
    // Each case lists the cell's own triangles and those of the stair. A state of -100 gives a
    // flat top without a stair, 13 still gives a shape of 34 triangles, and 16 gives neither.
    for (const auto& [state, top, shape] : {std::tuple{-100, TOP, 0u}, {13, 0, 34}, {16, 0, 0}}) {
        stair.stat = state;
        data.updateGeom();
        EXPECT_EQ(facesOf(1, 1).size(), top) << state;
        EXPECT_EQ(stairFaces().size(), shape) << state;
    }
}

TEST_F(Terrain, CachedMeshesAreReusedUnlessTheAtlasIsLaidOutDifferently) {
    Map& map = addMap(3, 3);
    map.setTerrainAttrib(1, 1, BRICK);
    load(map);
    const Map::Mesh first = map.getCache(0, 0);
    load(map);
    // Comparing the handles shows that the second load took over the same mesh and built no equal
    // one.
    EXPECT_EQ(map.getCache(0, 0), first);
    EXPECT_EQ(tileOf(facesOf(1, 1).at(0)), 4);

    // A copy leaves out the water, which no cell uses.
    auto copy = std::make_shared<Map>();
    copy->copyFrom(&map);
    data.setRom(copy, false).finish();
    // Brick moves from tile 4 to tile 3, so a mesh made for the old atlas would show the wrong
    // tile and has to be rebuilt.
    EXPECT_EQ(tileOf(facesOf(1, 1).at(0)), 3);
}

TEST_F(Terrain, TheOutsideIsLevelWithCellsOfHeightOne) {
    Map& map = addMap(2, 2);
    load(map);
    // Without a background chip there is no outside to draw, and the buffer stays empty.
    EXPECT_FALSE(Engine::WaterMesh(data).vb);
    for (const auto& [chip, level] : {std::pair{&water, 0.9f}, {&grass, 1.0f}}) {
        map.bgChip = chip->guId;
        const Engine::WaterMesh outside(data);
        // 16 by 16 squares of six vertices make 1536. The last square starts at 1530, and its
        // third vertex is the far corner.
        ASSERT_EQ(outside.vb->vtxcount, 1536);
        EXPECT_EQ(outside.vb->buf[1532].pos, Vector3(16, level, 16));
    }
}

} // namespace
} // namespace Tavek::Testing
