/*
 * Edits a map that is already loaded and checks what follows: which terrain meshes are rebuilt,
 * and what the collision, stair, object, event and selection lookups then answer. Edits normally
 * go through data, which keeps the map and everything derived from it in step. Writing to the map
 * directly skips that, so derived state stays old until data is told to refresh it. The map spans
 * three by two clusters of 16 cells, which lets the tests tell a local rebuild from one that
 * spreads to neighbours.
 */
#include <gmock/gmock.h>

#include "database/rom/Event.h"
#include "host/render/Texture.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "platform/gfx/Texture.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using Engine::MapData;
using testing::ElementsAre;
using testing::IsEmpty;

class MapEditing : public testing::Test, public MapWorld {
protected:
    // The map member is declared further down but has its own initialiser, so it exists before
    // this body runs.
    MapEditing() { load(map); }

    /// The clusters whose meshes an edit replaces.
    std::vector<Point> rebuiltBy(const std::function<void()>& edit) {
        // The old meshes are held during the edit and compared by position. Index i stands for
        // cluster i / 2, i % 2.
        std::vector<Map::Mesh> before;
        for (int i = 0; i < 6; ++i)
            before.push_back(map.getCache(i / 2, i % 2));
        edit();
        std::vector<Point> rebuilt;
        for (int i = 0; i < 6; ++i)
            if (map.getCache(i / 2, i % 2) != before[i])
                rebuilt.push_back({i / 2, i % 2});
        return rebuilt;
    }

    // The mask has one pixel per cell, and z is used as it is, with no flip.
    Color maskAt(int x, int z) const { return data.getMaskTexture()->obj()->pixel(x, z); }

    // 34 by 18 cells leave the last clusters partly filled: columns 32 and 33, and rows 16 and 17.
    Map& map = addMap(34, 18);
};

TEST_F(MapEditing, ATerrainEditRebuildsTheClustersThatTouchItsCell) {
    EXPECT_THAT(rebuiltBy([&] { data.setTerrainHeight(5, 5, 3); }), ElementsAre(Point(0, 0)));
    EXPECT_THAT(rebuiltBy([&] { data.setTerrainAttr(32, 5, BRICK); }), ElementsAre(Point(1, 0), Point(2, 0)));
    // Column 15 ends one cluster and row 16 begins another, so the cell touches four clusters, the
    // diagonal one included.
    EXPECT_THAT(rebuiltBy([&] { data.setTerrain(15, 16, 2, WATER); }),
                ElementsAre(Point(0, 0), Point(0, 1), Point(1, 0), Point(1, 1)));
    EXPECT_EQ(data.getCollisionHeight(5, 5), 3);
    EXPECT_FALSE(data.isWalkable(32, 5));
    EXPECT_EQ(map.getTerrainAttrib(15, 16), WATER);

    // 0 and 21 are outside the permitted heights, and 3 is what the cell already has, so none of
    // them may cost a rebuild.
    for (const int refused : {0, 21, 3})
        EXPECT_THAT(rebuiltBy([&] { data.setTerrainHeight(5, 5, refused); }), IsEmpty());
    EXPECT_EQ(map.getTerrainHeight(5, 5), 3);
}

TEST_F(MapEditing, AnEditShowsOnScreen) {
    const View view{.target = {5.5f, 1, 5.5f}};
    // Draws the old ground once, so that the second picture passes only if the edit replaces what
    // has already been on screen.
    picture(view);
    data.setTerrainAttr(5, 5, BRICK);
    const Host::Bitmap after = picture(view);
    EXPECT_THAT(after.at(after.width / 2, after.height / 2), IsShadeOf(BRICK_FACE));
}

TEST_F(MapEditing, EditsCanBeBatchedAndUndone) {
    data.updateGeomEnable(false);
    EXPECT_THAT(rebuiltBy([&] { data.setTerrainHeight(20, 5, 4); }), IsEmpty());
    // Collision waits along with the mesh: the old height is answered until updating is turned on
    // again.
    EXPECT_EQ(data.getCollisionHeight(20, 5), 1);
    EXPECT_THAT(rebuiltBy([&] { data.updateGeomEnable(true); }), ElementsAre(Point(1, 0)));
    EXPECT_EQ(data.getCollisionHeight(20, 5), 4);

    data.updateGeomEnable(false);
    EXPECT_THAT(rebuiltBy([&] { data.addStair(16, 10, STEPS); }), ElementsAre(Point(0, 0), Point(1, 0)))
        << "a new stair shows at once";
    // Adding a ready-made reference respects the pause, unlike placing a new stair by index.
    const auto copy = std::make_shared<Map::StairRef>(*data.getStair(16, 10));
    EXPECT_THAT(rebuiltBy([&] { data.addStair(copy); }), IsEmpty());
    data.removeStair(copy.get());
    data.updateGeomEnable(true);

    // Writes past data, as restoring an old state would, so neither mesh nor collision knows of it
    // yet.
    map.setTerrainHeight(20, 5, 1);
    placeStair(map, 21, 5, 0);
    // The 99 runs beyond the map's 34 columns. The rebuild stops at the clusters that exist from
    // column 20 on, and refreshes heights and stairs too.
    EXPECT_THAT(rebuiltBy([&] { data.updateUndoGeometry(20, 5, 99, 2); }), ElementsAre(Point(1, 0), Point(2, 0)));
    EXPECT_EQ(data.getCollisionHeight(20, 5), 1);
    EXPECT_EQ(data.getStairDir(21, 5), 0);
}

TEST_F(MapEditing, StairsFindTheirDirectionAndTakeACellOnce) {
    // Raises the neighbour on the +x side, which is what makes the stair at 15, 5 climb that way.
    data.setTerrainHeight(16, 5, 2);
    Map::StairRef* stair = nullptr;
    EXPECT_THAT(rebuiltBy([&] { stair = data.addStair(15, 5, SLOPE); }), ElementsAre(Point(0, 0), Point(1, 0)));
    EXPECT_EQ(data.getStairStat(15, 5), MapData::STAIR_STAT::POS_X);
    EXPECT_EQ(data.addStair(15, 5, STEPS), nullptr);
    EXPECT_EQ(data.addStair(-1, 5, STEPS), nullptr);

    // A ready-made reference is accepted on a taken cell. The first stair stays the one that is
    // found until it is removed, and then the second takes over.
    const auto second = std::make_shared<Map::StairRef>(*stair);
    EXPECT_THAT(rebuiltBy([&] { data.addStair(second); }), ElementsAre(Point(0, 0)));
    EXPECT_EQ(data.getStair(15, 5), stair);
    EXPECT_THAT(rebuiltBy([&] { data.removeStair(stair); }), IsEmpty());
    EXPECT_EQ(data.getStair(15, 5), second.get());
}

TEST_F(MapEditing, ObjectsAndEventsComeAndGo) {
    const Guid ell = addEll().guId;
    const Map::MapObjectRef* placed = data.addMapObject(3, 3, ell);
    EXPECT_EQ(data.addMapObject(3, 3, ell), nullptr);
    // The object stands at 3, 3 but also covers 5, 3, where it adds 1 to the ground's height.
    EXPECT_EQ(data.getCollisionHeight(5, 3), 2);
    EXPECT_NE(data.getMapObjectInstance(*placed), nullptr);
    data.removeMapObject(placed);
    EXPECT_EQ(data.getCollisionHeight(5, 3), 1);
    EXPECT_EQ(data.getMapObjectInstance(0), nullptr);

    const Map::EventRef* event = data.addEvent(3, 3);
    EXPECT_EQ(data.addEvent(3, 3), nullptr);
    data.removeEvent(event);
    EXPECT_THAT(map.events, IsEmpty());
}

TEST_F(MapEditing, ASelectionPaintsItsBlockAndRemembersItsCorner) {
    constexpr uint32_t RED = 0xFF0000FF;
    // The depth of 1000 is cut off at the mask's last row, 511.
    data.setTerrainSelectionColor(3, 4, 2, 1000, RED);
    EXPECT_EQ(maskAt(4, 511), Colors::Red);
    EXPECT_EQ(data.getTerrainSelectionColor(3, 4), RED);
    // This cell is painted too, yet the colour is remembered just for the corner where the block
    // began.
    EXPECT_EQ(data.getTerrainSelectionColor(4, 4), MapData::COLOR_CLEAR);
    // Beyond the range of the lookup the answer is 0, which differs from a cell that is merely
    // clear.
    EXPECT_EQ(data.getTerrainSelectionColor(256, 4), 0u);

    data.deselectTerrain(3, 4, 2, 1);
    EXPECT_EQ(maskAt(4, 4), Colors::Transparent);
    EXPECT_EQ(data.getTerrainSelectionColor(3, 4), MapData::COLOR_CLEAR);

    // Gives the colour to each cell of the map, up to the last at 33, 17, and to none outside.
    data.clearTerrainSelectionColor(RED);
    EXPECT_EQ(data.getTerrainSelectionColor(33, 17), RED);
    EXPECT_EQ(data.getTerrainSelectionColor(34, 17), MapData::COLOR_CLEAR);
}

TEST_F(MapEditing, AnEventsMovingRangeIsMarkedAndResistsSelection) {
    auto& record = *catalog.addItem(std::make_unique<Common::Rom::Event>());
    auto& sheet = record.sheetList.emplace_back();
    data.addEvent(1, 5)->guId = record.guId;
    data.setEventRangeColor(map.events);
    // With no moving limits set, not even the event's own cell is marked.
    EXPECT_EQ(data.getTerrainSelectionColor(1, 5), MapData::COLOR_CLEAR);

    sheet.movingLimitLeft = 3;
    sheet.movingLimitRight = 2;
    sheet.movingLimitUp = 1;
    sheet.movingLimitDown = 0;
    data.setEventRangeColor(map.events);
    data.setTerrainSelectionColor(0, 4, 1, 1, 0xFF0000FF);
    // From 1, 5 the limits reach x -2 to 3, cut to 0 to 3, and z 4 to 5. The selection at 0, 4
    // lies inside and must not replace the mark.
    const Rectangle range{0, 4, 4, 2};
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 8; ++z)
            EXPECT_EQ(data.getTerrainSelectionColor(x, z) == MapData::COLOR_EVENT_RANGE, range.contains({x, z}));
}

TEST_F(MapEditing, TheDrawAreaGrowsWithTheBorder) {
    // 34 by 18 is rounded up to whole clusters, 48 by 32. Repeating adds one map size to that, 48
    // + 34 = 82, and a chip border adds one cluster, 48 + 16 = 64.
    EXPECT_EQ(data.GetDrawArea(), Rectangle(0, 0, 48, 32));
    map.outsideType = Map::OutsideType::REPEAT;
    EXPECT_EQ(data.GetDrawArea(), Rectangle(-34, -18, 82, 50));
    map.outsideType = Map::OutsideType::MAPCHIP;
    EXPECT_EQ(data.GetDrawArea(), Rectangle(-16, -16, 64, 48));
}

TEST(MapNames, SceneNamesMustSuitAnyFileSystem) {
    // These come close to reserved device names without being one: a longer word, no digit, or two
    // digits.
    for (const char* name : {"Town_2", "console", "COM", "com10", "森"})
        EXPECT_TRUE(MapData::isValidName(name)) << name;
    // Blanks, dots and separators are refused, and so are device names in any mix of case.
    for (const char* name : {"a b", "a.b", "a\tb", "a/b", "a?", "Con", "LPT0", "clock$"})
        EXPECT_FALSE(MapData::isValidName(name)) << name;
}

} // namespace
} // namespace Tavek::Testing
