/*
 * Asks a loaded MapData for heights, walkability, stairs and roofs, and compares the answers with
 * values worked out by hand. Each test describes a small map through the helpers of MapWorld,
 * loads it and then queries cells or points. Terrain comes first in these sums, footholds raise
 * it, and other objects stand on top. Some tests change a stair or the height tables after
 * loading, to see which answers follow without another load.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using Engine::MapData;
using Stat = MapData::STAIR_STAT;
using testing::ElementsAre;
using testing::IsEmpty;

class MapQueries : public testing::Test, public MapWorld {
protected:
    // Makes an object of a single cell, so the first entry of its collision map is the whole
    // object and can carry the roof flag.
    MapObject& addBlock(int height, bool foothold, bool roof = false) {
        MapObject& object = addObject("missing", {{0, 0}}, height);
        object.isFoothold = foothold;
        object.collisionMap.begin()->second.isRoof = roof;
        return object;
    }

    /// The occupied cells of a turned grid, as offsets.
    std::vector<Point> turned(const MapObject& object, int angle) const {
        // Cells are visited by u and then v, which fixes the order that ElementsAre expects.
        // Subtracting the half size turns grid indexes into offsets from the object's own cell.
        const MapData::HeightMapResult grid = data.heightMapRotate(object, angle);
        std::vector<Point> cells;
        for (int u = 0; u < grid.side(); ++u)
            for (int v = 0; v < grid.side(); ++v)
                if (grid(u, v).height > 0)
                    cells.push_back({u - object.heightMapHalfSize, v - object.heightMapHalfSize});
        return cells;
    }
};

TEST_F(MapQueries, EachQueryHasItsOwnAnswerOutsideTheMap) {
    const auto expectOutside = [&](int x) {
        // For x = -1 this asks at -0.1, which must be rounded down to cell -1; cutting off the
        // fraction would land in cell 0, inside the map.
        EXPECT_EQ(data.getAdjustedHeight(static_cast<float>(x) + 0.9f, 3), 10000);
        EXPECT_EQ(data.getTerrainHeight(x, 3), 0);
        EXPECT_EQ(data.getFurnitureHeight(x, 3, -1), 1);
        EXPECT_EQ(data.getCollisionHeight(x, 3), 0);
        EXPECT_EQ(data.getCharacterHeight(x, 3), 0);
        EXPECT_FALSE(data.isWalkable(x, 3));
        EXPECT_EQ(data.getClusterByPosition(x, 3), nullptr);
    };
    // No map is loaded yet, so even cell 0 counts as outside.
    expectOutside(0);
    for (const auto outside : {Map::OutsideType::NOTHING, Map::OutsideType::MAPCHIP}) {
        Map& map = addMap(5, 5);
        map.outsideType = outside;
        load(map);
        expectOutside(-1);
        expectOutside(5);
    }
}

TEST_F(MapQueries, ARepeatingMapWrapsHeightsButNotWalkabilityOrStairs) {
    Map& map = addMap(20, 12);
    map.outsideType = Map::OutsideType::REPEAT;
    map.setTerrainHeight(19, 0, 5);
    placeStair(map, 0, 0, numberOf(Stat::POS_X));
    load(map);

    EXPECT_EQ(data.getTerrainHeight(-1, 0), 5);
    // 1999999999 is one less than a multiple of 20 and wraps to column 19; -24 is a multiple of 12
    // and wraps to row 0, which gives the raised cell.
    EXPECT_EQ(data.getCollisionHeight(1999999999, -24), 5);
    // Wraps to (0.75, 0.5) on the stair. Its centre is 0.6 above the ground of 1, and x is 0.25
    // past the centre: 1 + 0.6 + 0.25 = 1.85.
    EXPECT_FLOAT_EQ(data.getAdjustedHeight(20.75f, 12.5f), 1.85f);
    // Adding 20 to so small a negative number gives exactly 20 in float. The answer is the stair's
    // low edge, 1.6 - 0.5 = 1.1, and not the 5 of column 19.
    EXPECT_FLOAT_EQ(data.getAdjustedHeight(-1e-9f, 0.5f), 1.1f);
    EXPECT_EQ(data.getClusterByPosition(-1, 0), data.getClusterByClusterIndex(1, 0));
    EXPECT_FALSE(data.isWalkable(-1, 0));
    EXPECT_EQ(data.getStairStat(20, 0), Stat::NONE);

    // Row 3 is flat, so a huge but finite x gets 1 whichever column it wraps to. Infinity and NaN
    // have no cell and count as outside.
    EXPECT_EQ(data.getAdjustedHeight(1e30f, 3), 1);
    EXPECT_EQ(data.getAdjustedHeight(INFINITY, 3), 10000);
    EXPECT_EQ(data.getAdjustedHeight(3, NAN), 10000);

    // A repeating map without cells leaves nothing to wrap by, so the outside answers must come
    // before any remainder by zero.
    map.setSize(0, 0);
    load(map);
    EXPECT_EQ(data.getAdjustedHeight(-1, 3), 10000);
    EXPECT_EQ(data.getTerrainHeight(-1, 3), 0);
}

// The centre of a stair lies 0.6 above its ground, here at 2.6. States 0 to 3 follow one axis.
// States 4 to 7 take the lower of two ramps but stop at the centre, and 8 to 11 take the higher
// but don't sink below it: in state 4, the point (0.4, 0.2) gives 0 and not 2.
TEST_F(MapQueries, StairsRampByQuarter) {
    // At the offsets (-0.4, -0.2), (0.4, -0.2), (-0.4, 0.2) and (0.4, 0.2), in tenths above the centre.
    constexpr int RAMPS[12][4] = {
        {-2, -2, 2, 2},  {2, 2, -2, -2},  {-4, 4, -4, 4},  {4, -4, 4, -4},  //
        {-4, -2, -4, 0}, {0, -4, -2, -4}, {-4, 0, -4, -2}, {-2, -4, 0, -4}, //
        {0, 4, 2, 4},    {4, 2, 4, 0},    {2, 4, 0, 4},    {4, 0, 4, 2},
    };
    Map& map = addMap(1, 1);
    map.setTerrainHeight(0, 0, 2);
    Map::StairRef& stair = placeStair(map, 0, 0, 0);
    // A second stair in the same cell must not win over the first, which is the one the loop
    // changes.
    placeStair(map, 0, 0, numberOf(Stat::NEG_X));
    load(map);
    // The state is written after loading, so heights have to be read from the stair itself on each
    // query.
    for (stair.stat = 0; stair.stat < 12; ++stair.stat)
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(data.getAdjustedHeight(i % 2 ? 0.9f : 0.1f, i / 2 ? 0.7f : 0.3f),
                        2.6 + RAMPS[stair.stat][i] / 10.0, 1e-5)
                << stair.stat << " " << i;
    EXPECT_EQ(data.getAdjustedHeight(0.5f, 0.5f), 2) << "12 is no state";

    Map::StairRef* found = nullptr;
    data.getStairStat(0, 0, found);
    // Outside the map the query must leave the pointer as the previous call set it.
    EXPECT_EQ(data.getStairStat(1, 0, found), Stat::NONE);
    EXPECT_EQ(found, &stair);
}

TEST_F(MapQueries, StairsWithoutAStateGetTheOneThatFitsTheirSurroundings) {
    // Rows from -z to +z: a digit is a height, and "s" a stair on height 1.
    const std::pair<const char*, Stat> cases[] = {
        {"111 1.1 111", Stat::POS_Z},
        {"121 2.2 111", Stat::NEG_Z},
        {"121 1.2 121", Stat::POS_X},
        {"111 2.3 111", Stat::NEG_X},
        {"111 1.1 112", Stat::RIDGE_POSZ_POSX},
        {"211 1.1 111", Stat::RIDGE_NEGZ_NEGX},
        {"112 s.1 1s1", Stat::RIDGE_NEGZ_POSX},
        {"111 1.1 211", Stat::RIDGE_POSZ_NEGX},
        {"1s1 s.2 122", Stat::VALLEY_POSZ_POSX},
        {"221 2.s 1s1", Stat::VALLEY_NEGZ_NEGX},
        {"122 s.2 1s1", Stat::VALLEY_NEGZ_POSX},
        {"1s1 2.s 221", Stat::VALLEY_POSZ_NEGX},
        {"1s1 2.2 1s1", Stat::POS_X},
        {"221 2.1 111", Stat::NEG_Z},
    };
    // A side one level up attracts the stair: in "111 2.3 111" it turns to the 2, as 3 is too
    // high. With three such sides it faces the middle one. A valley also has stairs on its two low
    // sides; without them "221 2.1 111" becomes a plain NEG_Z.
    for (const auto& [rows, expected] : cases) {
        Map& map = addMap(3, 3);
        for (int cell = 0; cell < 9; ++cell) {
            // Adding cell / 3 skips the blanks between rows: cell 4 is character 5, the dot in the
            // middle.
            const char mark = rows[cell + cell / 3];
            if (mark == 's')
                placeStair(map, cell % 3, cell / 3, numberOf(Stat::NONE));
            else if (mark != '.')
                map.setTerrainHeight(cell % 3, cell / 3, mark - '0');
        }
        place(map, addBlock(1, true), 1, 2);
        placeStair(map, 1, 1, Map::ILLEGAL_STAIR_STAT);
        load(map);
        EXPECT_EQ(data.getStairStat(1, 1), expected) << rows;
        // A neighbour stored as NONE stays NONE; the state is worked out for the illegal value.
        EXPECT_EQ(data.getStairStat(0, 1), Stat::NONE) << rows;
    }
}

TEST_F(MapQueries, ObjectsStackOnFootholdsAndMakeTheirCellsWalkable) {
    Map& map = addMap(3, 1);
    map.setTerrain(0, 0, BRICK, 2);
    map.setTerrain(1, 0, BRICK, 2);
    place(map, addBlock(2, false, true), 0, 0);
    // Though placed second, the foothold lifts both other blocks: 2 + 1 = 3, and each then reaches
    // 3 + 2 = 5. The later one is no roof, but an equal top leaves the flag alone.
    place(map, addBlock(1, true), 0, 0);
    place(map, addBlock(2, false), 0, 0);
    // Adding the object's offsets to these coordinates could overflow an int, and the load must
    // survive that.
    place(map, addEll(), INT32_MAX, INT32_MIN, 1);
    // The guId names a terrain chip and no object, so the height of 9 must not show up.
    place(map, addBlock(9, false), 2, 0).guId = grass.guId;
    load(map);

    EXPECT_EQ(data.getFurnitureHeight(0, 0), 3);
    EXPECT_EQ(data.getCollisionHeight(0, 0), 5);
    EXPECT_TRUE(data.getCellIsRoof(0, 0)) << "an equal top changes nothing";
    EXPECT_TRUE(data.isWalkable(0, 0));
    EXPECT_FALSE(data.isWalkable(1, 0));
    EXPECT_EQ(data.getCollisionHeight(2, 0), 1);

    // Without footholds the blocks stand on the terrain: 2 + 2 = 4.
    data.updateMapHeightAndWalkableState(false);
    EXPECT_EQ(data.getFurnitureHeight(0, 0), 2);
    EXPECT_EQ(data.getCollisionHeight(0, 0), 4);
}

TEST_F(MapQueries, OneWalksUnderARoofOrOnIt) {
    Map& map = addMap(2, 1);
    place(map, addBlock(3, true, true), 0, 0);
    place(map, addBlock(3, true), 1, 0);
    load(map);
    // The roof's top is 1 + 3 = 4. From 1.2 one stands beneath it and gets the ground, while 3.5,
    // and 0.5 below the ground, get the top.
    EXPECT_EQ(data.getRoofAdjustedHeight(0.5f, 0.5f, 1.2f), 1);
    EXPECT_EQ(data.getRoofAdjustedHeight(0.5f, 0.5f, 3.5f), 4);
    EXPECT_EQ(data.getRoofAdjustedHeight(0.5f, 0.5f, 0.5f), 4);
    EXPECT_EQ(data.getRoofAdjustedHeight(1.5f, 0.5f, 1.2f), 4);
}

TEST_F(MapQueries, ACharacterKeepsItsLevelAlongAnObjectPlacedOneBelow) {
    Map& map = addMap(6, 6);
    map.setTerrainHeight(3, 3, 2);
    place(map, addEll(), 3, 3, 1);
    place(map, addBlock(1, false), 3, 1);
    load(map);

    EXPECT_EQ(data.getFurnitureHeight(3, 2, 3), 3);
    EXPECT_EQ(data.getFurnitureHeight(3, 2, 2), 1);
    EXPECT_EQ(data.getFurnitureHeight(3, 0, 3), 1);
    EXPECT_EQ(data.getFurnitureHeight(4, 3, 3), 1) << "only its x axis is indexed";
    // Both objects answer for this cell, each to its own level: 3 for a character at 3, and 2 for
    // one at 2.
    EXPECT_EQ(data.getFurnitureHeight(3, 1, 3), 3);
    EXPECT_EQ(data.getFurnitureHeight(3, 1, 2), 2) << "a cell keeps all its objects";
}

TEST_F(MapQueries, CollisionGridsOfAnySizeTurnAboutTheirOwnCell) {
    const MapObject& arm = addObject("missing", {{1, 0}});
    EXPECT_THAT(turned(arm, 1), ElementsAre(Point(0, -1)));
    EXPECT_THAT(turned(arm, 2), ElementsAre(Point(-1, 0)));
    EXPECT_THAT(turned(arm, -1), ElementsAre(Point(0, 1)));
    // INT32_MIN is a multiple of four quarter turns, so the arm stays where it was.
    EXPECT_THAT(turned(arm, INT32_MIN), ElementsAre(Point(1, 0)));
    // Half a turn takes -32 to 32, one past the grid's last offset, so the cell is dropped and not
    // written out of bounds.
    EXPECT_THAT(turned(addObject("missing", {{-32, 0}}), 2), IsEmpty());

    MapObject& huge = addObject("missing", {});
    huge.heightMapHalfSize = 50;
    // Keys are grid indexes: with a half size of 50 this is the offset (49, 48), which a quarter
    // turn takes to (48, -49).
    huge.collisionMap[{99, 98}].height = 1;
    EXPECT_THAT(turned(huge, 1), ElementsAre(Point(48, -49)));
}

} // namespace
} // namespace Tavek::Testing
