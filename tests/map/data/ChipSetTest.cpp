/*
 * Checks how the images of a map's chips and stairs are packed into one atlas, and how indexes are
 * turned into texture coordinates, flags and colours. Each test fills the chip and stair tables
 * first and then calls load, because the packing follows the tables as they stand at that moment.
 * Results are read back through the lookups on data and from the atlas pixels themselves, so a
 * wrong coordinate and a wrongly copied tile show up separately.
 */
#include <gmock/gmock.h>

#include "host/render/Texture.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Texture.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using testing::ElementsAre;

class ChipSet : public testing::Test, public MapWorld {
protected:
    // A tile is 48 pixels square, so each picture falls one pixel short of a tile, one in width
    // and the other in height.
    ChipSet()
        : MapWorld([](const TempFolder& folder) {
              folder.write("res/mapchip/narrow.png", Host::encodePng(Host::Bitmap(47, 96, Colors::Red)));
              folder.write("res/mapchip/flat.png", Host::encodePng(Host::Bitmap(96, 47, Colors::Red)));
          }) {}

    Map& bareMap() {
        Map& map = *catalog.addItem(std::make_unique<Map>());
        map.setSize(2, 2);
        return map;
    }

    const Host::Texture& atlas() const { return *data.GetDrawInfo()->getTexture(0)->obj(); }
    // Texture rows are counted from the bottom here, hence the flip: in an atlas 128 high, 47 from
    // the top is row 80.
    Color atlasAt(int x, int yFromTop) const { return atlas().pixel(x, atlas().height() - 1 - yFromTop); }
    Point atlasSize() const { return {atlas().width(), atlas().height()}; }
};

// Eleven tiles need one full row of 480 pixels and a second row, 96 pixels in all, which the 512
// by 128 atlas holds.
TEST_F(ChipSet, TilesArePackedTenToARowWithTheStairsLast) {
    Map& map = addMap(2, 2);
    map.addChip(7, addChip("brick").guId);
    load(map);

    EXPECT_EQ(atlasSize(), Point(512, 128));
    const Color expected[] = {GRASS_TOP,  GRASS_SIDE,  GRASS_FOOT,  WATER_FIRST, BRICK_FACE,
                              BRICK_FACE, STAIR_TREAD, STAIR_RISER, STAIR_SIDE,  STAIR_TREAD};
    // The last pixel of each tile is sampled, so a tile that is shifted or cut short by a single
    // pixel fails.
    for (int tile = 0; tile < 10; ++tile)
        EXPECT_EQ(atlasAt(48 * tile + 47, 47), expected[tile]) << tile;
    EXPECT_EQ(atlasAt(0, 48), STAIR_SIDE);
    // The slope's two tiles straddle the row break: 432 is 9 * 48, and the next tile starts the
    // second row.
    EXPECT_THAT(data.getChipSetInfo().findStair(SLOPE)->uvlist, ElementsAre(Point(432, 0), Point(0, 48)));

    // Tile 1 spans 48 to 96. Its corners are drawn in by 0.1 pixel, and v runs upwards, so the top
    // edge is near 1.
    EXPECT_EQ(data.getTerrainTexCoordTopLeft(GRASS, 1), Vector2(48.1f / 512, 1 - 0.1f / 128));
    EXPECT_FLOAT_EQ(data.getTerrainTexCoordBottomRight(GRASS, 1).x, 95.9f / 512);
    EXPECT_FLOAT_EQ(data.getTerrainTexCoordBottomRight(GRASS, 1).y, (128 - 47.9f) / 128);
    // A tile number past the grass's three gives the last of them.
    EXPECT_EQ(data.getTerrainTexCoordTopLeft(GRASS, 9), data.getTerrainTexCoordTopLeft(GRASS, 2));
    EXPECT_EQ(data.getChipSetInfo().getTerrainReplesentativeColor(grass.guId), GRASS_TOP);
    EXPECT_EQ(data.getChipSetInfo().getTerrainReplesentativeColor(steps.guId), Colors::Gray);
}

TEST_F(ChipSet, ChipsAdvanceOneFrameACallHoweverLongItTook) {
    load(addMap(2, 2));
    std::vector<Color> shown;
    // The times add up to 1.34 seconds, worth four steps at a third of a second a frame. Calls two
    // to five take one step each, as unused time carries over, and the sixth has too little left.
    for (const float seconds : {0.32f, 0.02f, 1.0f, 0.0f, 0.0f, 0.0f}) {
        data.Update(seconds);
        shown.push_back(atlasAt(3 * 48, 0));
    }
    EXPECT_THAT(shown, ElementsAre(WATER_FIRST, WATER_SECOND, WATER_FIRST, WATER_SECOND, WATER_FIRST, WATER_FIRST));
    EXPECT_EQ(atlasAt(0, 0), GRASS_TOP);
}

TEST_F(ChipSet, ChipsWithoutAWholeTileKeepTheirFlagsAndTakeNoRoom) {
    Map& map = bareMap();
    int index = 0;
    for (const char* image : {"missing", "narrow", "flat"}) {
        MapChip& chip = addChip(image);
        chip.walkable = false;
        map.addChip(index++, chip.guId);
    }
    // This id belongs to no chip, so index 3 has no flags to keep and is walkable by default,
    // unlike the three before it.
    map.chipList.add(3, Guid::newGuid());
    load(map);
    data.Update(1);

    EXPECT_EQ(atlasSize(), Point(256, 256));
    for (index = 0; index <= 3; ++index) {
        EXPECT_EQ(data.getTerrainTexCoordBottomRight(index, 0), Vector2());
        EXPECT_EQ(data.getTerrainWalkable(index), index == 3);
    }
}

TEST_F(ChipSet, WaveChipsAreNotTerrain) {
    // Must be set before load, which sorts wave chips from terrain. The water still fills tile 3,
    // whose coordinates are inset by one pixel: 145 is 3 * 48 + 1.
    water.wave = true;
    load(addMap(2, 2));
    EXPECT_EQ(data.getTerrainInfo(WATER), nullptr);
    EXPECT_EQ(data.getChipSetInfo().getInfo(WATER), &water);
    EXPECT_EQ(data.getTerrainTexCoordTopLeft(WATER, 0), Vector2());
    EXPECT_EQ(data.getWaveTexCoordTopLeft(WATER), Vector2(145.0f / 512, 1 - 1.0f / 64));
    EXPECT_EQ(data.getWaveTexCoordBottomRight(WATER), Vector2(191.0f / 512, 1 - 47.0f / 64));
    EXPECT_EQ(data.getWaveTexCoordTopLeft(GRASS), Vector2());
}

TEST_F(ChipSet, StairTablesAreConvertedOnceAndOnlyWithEnoughTiles) {
    Map& map = addMap(2, 2);
    map.stairList.add(5, steps.guId);
    // A terrain chip among the stairs is in neither reverse table.
    map.stairList.add(6, addChip("missing").guId);
    load(map);

    // The steps' tiles are 5 to 7, and entry 0 lies on the third. A table converted twice would
    // have been divided by the atlas size again.
    EXPECT_EQ(data.getStairTexCoord(STEPS)[0], Vector2((7 * 48 + 1) / 512.0f, 1 - 47.0f / 128));
    EXPECT_EQ(data.getValleyStairTexCoord(STEPS)[59], Vector2((5 * 48 + 1) / 512.0f, 1 - 1.0f / 128));
    EXPECT_EQ(data.getSlopeTexCoord(SLOPE)[6], Vector2((9 * 48 + 47) / 512.0f, 1 - 47.0f / 128));
    // The slope has two tiles, too few for the stair table, so its entries stay in pixels. An
    // unknown index such as 99 gets pixels too.
    EXPECT_EQ(data.getStairTexCoord(SLOPE)[0], Vector2(1, 47));
    EXPECT_EQ(data.getSlopeTexCoord(99)[2], Vector2(47, 47));
    EXPECT_EQ(map.chipList.size(), 3u);
}

TEST_F(ChipSet, AddingAChipTakesTheLowestFreeIndexAndRebuildsTheTerrain) {
    Map& map = addMap(2, 2);
    map.addChip(4, addChip("missing").guId);
    load(map);
    const Map::Mesh before = map.getCache(0, 0);

    const MapChip& added = addChip("brick");
    EXPECT_EQ(data.getChipIndex(&added, false), -1);
    // Indexes 0 to 2 and 4 are taken, which leaves 3. The call before, without permission to add,
    // must leave the table as it was.
    EXPECT_EQ(data.getChipIndex(&added, true), 3);
    EXPECT_EQ(data.getTerrainInfo(3), &added);
    EXPECT_EQ(data.getChipIndex(&slope, true), SLOPE);
    EXPECT_NE(map.getCache(0, 0)->front().tc, before->front().tc) << "the atlas has grown by a row";
}

TEST_F(ChipSet, ABackgroundChipMissingFromTheTableIsAddedWhileLoading) {
    Map& map = bareMap();
    map.addChip(0, grass.guId);
    map.outsideType = Map::OutsideType::MAPCHIP;
    map.bgChip = water.guId;
    load(map);
    EXPECT_EQ(data.getTerrainInfo(1), &water);
    // The last vertex belongs to the border, where the water's surface lies at 0.9, just under
    // ground of height 1.
    EXPECT_EQ(map.getCache(0, 0)->back().pos.y, 0.9f);
}

} // namespace
} // namespace Tavek::Testing
