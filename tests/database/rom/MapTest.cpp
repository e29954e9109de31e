/*
 * Builds map payloads by hand for layout versions 1 to 8 and checks what a map makes of them, then
 * tests copying, resizing, the chip tables, the mesh cache and battle settings on maps made in
 * memory. The payload builders stack: each appends the next stretch of fields to the previous
 * one's result, so a test can stop right before the grid size or right after the sky number.
 * Expected values in the tests are the literals in the builders, so a changed number there has to
 * be followed into the assertions.
 */
#include "database/rom/Map.h"

#include <gtest/gtest.h>

#include "database/DeviceFiles.h"
#include "database/resource/BattleBackground.h"
#include "database/resource/MapChip.h"
#include "database/resource/MapChipOld.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Monster.h"
#include "platform/gfx/Vertices.h"
#include "support/GameFolder.h"
#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

// Holds one encounter, of weight 7 for GUID 2, between the step range and the monster limit of 5.
// All layouts from version 7 on reuse these bytes for the map's own setting and for its area.
ByteBuilder bareSetting(int minSteps, int maxSteps) {
    return ByteBuilder().ints({minSteps, maxSteps, 80, 1, 7}).id(2).i32(5).id(3).ints({8, 9}).flag(false).id(4).id(5);
}

// Up to version 6 there is one step count, 40, which must load as the range 30 to 50, and no
// areas. Version 7 stores the map's setting and a counted list of areas inline; version 8 wraps
// each in a chunk with its own record head.
void addBattleSettings(ByteBuilder& b, int version) {
    const auto area = bareSetting(1, 2).ints({1, 2, 3, 4}).flag(false);
    if (version <= 6)
        b.ints({40, 1, 7, 99}).id(2);
    else if (version == 7)
        b.raw(bareSetting(30, 50).bytes).i32(1).raw(area.bytes);
    else
        b.chunk(recordHead("all").raw(bareSetting(30, 50).bytes)).i32(1).chunk(recordHead("area").raw(area.bytes));
}

// The layout version is a field of the payload itself, right after the head, and decides whether
// the category and the time follow. The 1, 2, 1 and GUID 1 are one event at cell (2, 1).
ByteBuilder payloadUpToGrid(int version) {
    ByteBuilder b = recordHead("Town").i32(version);
    if (version >= 6)
        b.text("Towns");
    if (version >= 4)
        b.i64(636000000000000001);
    b.ints({1, 2, 1}).id(1);
    addBattleSettings(b, version);
    return b.ints({2, 255, 51, 0, 102}).id(6);
}

// The grid is 3 by 2 and stores all six heights row by row, then all six attributes. Height 200
// therefore belongs to cell (2, 1) and attribute 7 to cell (2, 0). Versions below 5 use one byte
// per value, where 200 only survives if it is read as unsigned.
ByteBuilder payloadUpToSkyNumber(int version, int sky) {
    const bool old = version <= 6;
    ByteBuilder b = payloadUpToGrid(version).ints({3, 2});
    for (const int value : {1, 2, 3, 4, 5, 200, 0, 0, 7, 0, 0, 0})
        version >= 5 ? b.i16(value) : b.u8(value);
    b.i32(2);
    for (const int x : {0, 1})
        (version >= 2 ? b.ints({x, 1, 3}) : b.ints({x, 1})).id(7);
    version >= 3 ? b.ints({1, 2, 0, 4, 6}) : b.ints({1, 2, 0, 4});
    b.ints({255, 10, 20, 30, 255, 40, 50, 60});
    // Old layouts keep the battle background, battle sounds and monster limit here, among the
    // map's own fields, with the same values that newer ones hold inside the setting. That lets
    // one set of assertions serve both.
    old ? b.id(3).id(8).id(9).id(4).id(5).i32(5).flag(true).flag(false) : b.id(8).id(9).flag(true);
    // Each chip is an index followed by its GUID, and index 7 comes before 0 so that position in
    // the list cannot pass for the index.
    b.ints({2, 7}).id(10).i32(0).id(11).ints({1, 4}).id(12);
    return b.flag(true).id(11).ints({2, sky});
}

// The first group lists two object indices, 1 then 0, and the second is an empty chunk. The model
// background near the end comes after the sky number 0 and must win over it.
ByteBuilder payload(int version) {
    ByteBuilder b = payloadUpToSkyNumber(version, 0);
    b.f32(-1).f32(0.5f).ints({0, 255, 51, 255}).flag(true).i32(1).flag(true).chunk(ByteBuilder().f32(45).f32(1.5f));
    if (version <= 6)
        b.ints({8, 9});
    b.i32(2).chunk(ByteBuilder().ints({2, 1, 0})).chunk({});
    return b.i32(1).id(13).f32(1).f32(2).f32(3).flag(false).text("town").flag(true);
}

class MapVersions : public testing::TestWithParam<int> {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests below can rely on
    // a fully loaded map.
    void SetUp() override { ASSERT_TRUE(loadPayload(map, payload(version))); }

    const int version = GetParam();
    Map map;
};

// The end of the range is exclusive, so the versions run from 1 to 8. A new layout version needs a
// higher end here and its branches in the builders.
INSTANTIATE_TEST_SUITE_P(Payload, MapVersions, testing::Range(1, 9));

// Fields that a version lacks must come back as defaults: an empty category, time 0, object
// rotation 0 and stair state -100.
TEST_P(MapVersions, TerrainAndPlacementsAreRead) {
    EXPECT_EQ(map.category, version >= 6 ? "Towns" : "");
    EXPECT_EQ(map.loadedTime, version >= 4 ? 636000000000000001 : 0);
    EXPECT_EQ((Ints{map.Width(), map.Height(), map.getTerrainHeight(1, 0), map.getTerrainHeight(0, 1),
                    map.getTerrainHeight(2, 1), map.getTerrainAttrib(2, 0)}),
              (Ints{3, 2, 2, 4, 200, 7}));
    EXPECT_EQ(map.getEvent(2, 1), map.events.at(0).get());
    EXPECT_EQ(map.getEvent(testGuid(1)), map.events.at(0).get());
    EXPECT_EQ((Ints{map.mapobjects.at(1)->x, map.mapobjects.at(1)->r, map.stairs.at(0)->gfxId, map.stairs.at(0)->stat}),
              (Ints{1, version >= 2 ? 3 : 0, 4, version >= 3 ? 6 : -100}));
    // A group keeps its stored order and points at the map's own objects, so the pointers
    // themselves are compared.
    EXPECT_EQ(map.groups.at(0).mapobjects, (std::vector{map.mapobjects[1], map.mapobjects[0]}));
    EXPECT_TRUE(map.groups.at(1).mapobjects.empty());
    EXPECT_EQ(guidNumbers({map.chipSet, map.chipList[7], map.stairList[4]}), (Ints{6, 10, 12}));
    EXPECT_EQ(map.chipListRev[testGuid(10)], 7);
}

// Stored colour bytes turn into fractions of 255: 51 becomes 0.2 and 102 becomes 0.4. The light
// colours stay bytes, and the 255 stored ahead of each is not among the three channels compared.
TEST_P(MapVersions, LookAndCameraAreRead) {
    EXPECT_EQ(map.bgcolor, (Map::FloatColor{1, 0.2f, 0, 0.4f}));
    EXPECT_EQ(map.fogColor, (Map::FloatColor{0, 1, 0.2f, 1}));
    EXPECT_EQ(map.dirLightColor, Color(10, 20, 30));
    EXPECT_EQ(map.ambLightColor, Color(40, 50, 60));
    EXPECT_EQ(guidNumbers({map.mapBgm, map.mapBgs, map.bgChip, map.skyModel}), (Ints{8, 9, 11, 13}));
    EXPECT_EQ((std::vector{map.shadowRotateX, map.shadowRotateY, map.skyPos.z, map.fpCamera.value().fov}),
              (std::vector{-1.f, 0.5f, 3.f, 45.f}));
    EXPECT_EQ(map.outsideType, Map::OutsideType::MAPCHIP);
    EXPECT_EQ(map.envEffect, Map::EnvironmentEffectType::SNOW);
    EXPECT_EQ(map.bgType, Map::BgType::MODEL);
    EXPECT_EQ(map.origCameraMode, Map::CameraControlMode::VIEW);
    EXPECT_TRUE(map.fixCamera && map.fixCameraMode && map.lightOnForBuildings && !map.skyFollowPlayer && !map.tpCamera);
    EXPECT_EQ(map.mapSceneName, "town");
}

// Versions without a stored encounter percentage must report 100, while the others give the stored
// 80.
TEST_P(MapVersions, EncountersAreRead) {
    const auto& s = map.mapBattleSetting;
    EXPECT_EQ((Ints{s.encountMinSteps, s.encountMaxSteps, s.encountPercent, s.encounts.at(0).weight, s.maxMonsters,
                    s.battleBgCenterX, s.battleBgCenterY, s.useDefaultBattleBgm}),
              (Ints{30, 50, version >= 7 ? 80 : 100, 7, 5, 8, 9, 0}));
    EXPECT_EQ(guidNumbers({s.encounts.at(0).enemy, s.battleBg, s.battleBgm, s.battleBgs}), (Ints{2, 3, 4, 5}));
    ASSERT_EQ(map.areaBattleSettings.size(), version >= 7 ? 1u : 0u);
    for (const auto& area : map.areaBattleSettings) {
        EXPECT_EQ(area.areaRect, (Rectangle{1, 2, 3, 4}));
        EXPECT_FALSE(area.enable);
    }
}

// Comparing bytes also covers what the field tests leave out, such as the objects' GUIDs and the
// second camera value, and it fixes the order of writing.
TEST(MapRecord, IsWrittenAsItWasStored) {
    Map map;
    loadPayload(map, payload(8));
    EXPECT_EQ(savedPayload(map), payload(8).bytes);
}

// The payload ends right after the number, so no later background fields can replace what it
// selects. Number 1 gives a model; 0, 7 and -1 leave the GUID empty and the background a plain
// colour.
TEST(MapRecord, AnOldMapNamesItsSkyByNumber) {
    const std::pair<int, Guid> cases[] = {{0, {}}, {1, "609eb589-9654-44b2-a1ad-697cf801e40c"_guid}, {7, {}}, {-1, {}}};
    for (const auto& [number, model] : cases) {
        Map map;
        loadPayload(map, payloadUpToSkyNumber(6, number));
        EXPECT_EQ(map.skyModel, model);
        EXPECT_EQ(map.bgType, number == 1 ? Map::BgType::MODEL : Map::BgType::COLOR);
    }
}

// A side of 257 or a negative one is refused before the grid changes, which stays 30 by 30 at
// height 1. The pair of 65536 would multiply to 0 in 32 bits, so checking the product alone would
// miss it.
TEST(MapRecord, ADamagedPayloadKeepsTheDefaultGrid) {
    for (const auto& [width, depth] : {std::pair{257, 1}, {1, 257}, {-1, 5}, {5, -1}, {65536, 65536}}) {
        Map map;
        EXPECT_THROW(loadPayload(map, payloadUpToGrid(8).ints({width, depth})), FormatError);
        EXPECT_EQ((Ints{map.Width(), map.Height(), map.getTerrainHeight(29, 29)}), (Ints{30, 30, 1}));
    }

    // Version 3 with no events: the step count 20 is followed by a claim of 65 encounters, though
    // only one is stored. No exception may escape, and no partial list may remain.
    Map map;
    loadPayload(map, recordHead("Old").ints({3, 0, 20, 65, 7, 0}).id(2));
    EXPECT_TRUE(map.mapBattleSetting.encounts.empty());
}

// Each bound is brought into 1 to 100, so 0 and 150 become 1 and 100, and a reversed pair such as
// 30 and 10 is swapped.
TEST(MapRecord, StepsAreClampedAndOrdered) {
    for (const auto& [stored, expected] : {std::pair{Ints{0, 150}, Ints{1, 100}}, {Ints{30, 10}, Ints{10, 30}}}) {
        Map::BattleSetting s;
        loadPayload(s, recordHead("").raw(bareSetting(stored[0], stored[1]).bytes));
        EXPECT_EQ((Ints{s.encountMinSteps, s.encountMaxSteps}), expected);
    }
}

// Chip -5 is used by a cell, 0 by the untouched cells and 2 by the background, so only 1 is
// dropped. Of the stair chips, 100000 is used by the stair and 3 by nothing. Two events share a
// GUID and the first, at x 4, stays. The copy's group must hold the copy's own object, and of the
// two cameras only the third-person one is left.
TEST(MapRecord, ACopyKeepsOnlyWhatIsInUse) {
    Map map;
    map.setTerrainAttrib(1, 1, -5);
    map.addStair(std::make_shared<Map::StairRef>(Map::StairRef{{}, 100000, 0}));
    for (const int index : {-5, 0, 1, 2})
        map.addChip(index, testGuid(20 + index));
    map.bgChip = testGuid(22);
    map.addStairChip(3, testGuid(30));
    map.addStairChip(100000, testGuid(31));
    for (const int x : {4, 5})
        map.addEvent(std::make_shared<Map::EventRef>(Map::EventRef{{x, 0}, testGuid(1)}));
    const auto kept = std::make_shared<Map::MapObjectRef>();
    const auto removed = std::make_shared<Map::MapObjectRef>();
    map.mapobjects = {removed, kept};
    map.groups = {{{removed, kept}}};
    map.removeMapObject(removed.get());
    map.tpCamera = ThirdPersonCameraSettings();
    map.fpCamera = FirstPersonCameraSettings();

    const auto copy = RomItem::Clone<Map>(&map);
    Ints indices;
    for (const auto* table : {&copy->chipList, &copy->stairList}) {
        for (const auto& entry : *table)
            indices.push_back(entry.first);
    }
    EXPECT_EQ(indices, (Ints{-5, 0, 2, 100000}));
    EXPECT_EQ(copy->events.at(0)->x, 4);
    EXPECT_EQ(copy->getEvent(1), nullptr);
    EXPECT_EQ(copy->groups.at(0).mapobjects, copy->mapobjects);
    EXPECT_TRUE(copy->tpCamera && !copy->fpCamera);
}

// A colour passes through a byte when copied, so each of the 256 levels has to return as exactly
// the same float. The 1 by 1 grid keeps the many copies small.
TEST(MapRecord, StoredColoursSurviveACopy) {
    Map map;
    map.setSize(1, 1);
    for (int level = 0; level <= 255; ++level) {
        map.fogColor[0] = static_cast<float>(level) / 255;
        EXPECT_EQ(RomItem::Clone<Map>(&map)->fogColor[0], map.fogColor[0]) << level;
    }
}

// Writes outside the grid must be ignored, not land in a neighbouring row. As a flat index in the
// 30-wide grid, (30, 8) would hit (0, 9) and (-1, 1) would hit (29, 0), so both are checked. New
// cells start as attribute 0 and height 1, while reads outside give 0 for both.
TEST(MapRecord, ResizingKeepsTheSharedCells) {
    Map map;
    map.setTerrain(29, 9, 4, 5);
    map.setTerrain(30, 8, 6, 7);
    map.setTerrain(-1, 1, 6, 7);
    map.setSize(40, 10);
    const auto cell = [&](int x, int z) { return Ints{map.getTerrainAttrib(x, z), map.getTerrainHeight(x, z)}; };
    EXPECT_EQ(cell(29, 9), (Ints{4, 5}));
    for (const auto& [x, z] : {std::pair{30, 8}, {0, 9}, {29, 0}, {39, 9}})
        EXPECT_EQ(cell(x, z), (Ints{0, 1}));
    for (const auto& [x, z] : {std::pair{-1, 0}, {40, 0}, {0, 10}})
        EXPECT_EQ(cell(x, z), (Ints{0, 0}));
}

// The number at the start of the file name becomes the chip's index, 3 for grass and 1 for the
// steps. The wave chip and the file without a resource stay out of the table. The catalog and
// device files are globals that must be set before the getters run.
TEST(MapRecord, AnOldChipSetFillsTheTablesWithoutItsWaves) {
    GameFolder game;
    auto& chipSet = game.add<Resource::MapChipOld>();
    chipSet.path = GameFolder::storedPath("res/set");
    const Guid grass = game.addResource<Resource::MapChip>("res/set/terrain/003_grass.png").guId;
    const Guid steps = game.addResource<Resource::MapChip>("res/set/stair/001_steps_st.png").guId;
    game.addResource<Resource::MapChip>("res/set/terrain/004_surf.png").wave = true;
    game.touch({"res/set/terrain/005_unlisted.png"});
    Catalog::sInstance = &game.authored;
    DeviceFiles::sCurrent = DeviceFiles(game.files.path());

    Map map;
    map.chipSet = chipSet.guId;
    EXPECT_EQ(map.getChipListRev()[grass], 3);
    EXPECT_EQ(map.getChipList().size(), 1u);
    EXPECT_EQ(map.getStairList()[1], steps);
}

// Capacity is 512 meshes shared by all maps: 511 for town and one for cave. Storing (0, 0) again
// makes it the newest, but reading (1, 0) does not, so the 513th mesh pushes out (1, 0). Clearing
// one map leaves the other's meshes alone.
TEST(MapMeshCache, DropsTheMeshStoredLongestAgo) {
    const auto mesh = std::make_shared<Map::Mesh::element_type>();
    const Map town, cave;
    for (int x = 0; x < 511; ++x)
        town.setCache(x, 0, mesh);
    cave.setCache(0, 0, mesh);
    town.setCache(0, 0, mesh);
    EXPECT_EQ(town.getCache(1, 0), mesh);

    town.setCache(0, 1, mesh);
    EXPECT_FALSE(town.getCache(1, 0));
    EXPECT_TRUE(town.getCache(0, 0) && town.getCache(2, 0));

    town.clearCache();
    EXPECT_FALSE(town.getCache(0, 0));
    EXPECT_TRUE(cave.getCache(0, 0));
}

// Entries whose GUID is unknown or names another kind of item are skipped. Repeated monsters stay,
// in order, so the second available entry is the one with weight 4.
TEST(MapBattleSetting, OnlyKnownMonstersAreAvailable) {
    Catalog catalog;
    const Guid slime = catalog.addItem(std::make_unique<Monster>())->guId;
    const Guid notAMonster = catalog.addItem(std::make_unique<Map>())->guId;
    Map::BattleSetting setting;
    setting.encounts = {{1, slime}, {2, notAMonster}, {3, testGuid(9)}, {4, slime}};
    EXPECT_EQ(setting.getAvailableMonsterCount(catalog), 2);
    EXPECT_EQ(setting.getAvailableEncounts(catalog).at(1).weight, 4);
}

// Classic battles want an image and modern ones a map. The built-in map has an image counterpart,
// but a custom map becomes empty in classic, and a custom image becomes the fallback map in
// modern. A GUID absent from the catalog passes through unchanged.
TEST(MapBattleSetting, BackgroundsFollowTheBattleType) {
    Catalog catalog;
    const Guid ownImage = catalog.addItem(std::make_unique<Resource::BattleBackground>())->guId;
    const Guid ownMap = catalog.addItem(std::make_unique<Map>())->guId;
    const Guid builtInImage = "4fc25e2d-f086-4152-90fe-20046fa51d8b"_guid;
    const Guid builtInMap = "583e5d5c-2f45-4561-a85a-57ab8b90164f"_guid;
    const Guid fallback = "bc5b2bff-f36d-44d2-a306-fafa11ef8a77"_guid;
    const struct {
        Guid stored, classic, modern;
    } cases[] = {
        {builtInImage, builtInImage, builtInMap},
        {builtInMap, "7fc243a3-ebdf-49ec-b92e-1760004be599"_guid, builtInMap},
        {{}, {}, fallback},
        {ownImage, ownImage, fallback},
        {ownMap, {}, ownMap},
        {testGuid(9), testGuid(9), testGuid(9)},
    };
    for (const auto& c : cases) {
        catalog.getGameSettings()->battleType = GameSettings::BattleType::CLASSIC;
        EXPECT_EQ(Map::doConvertBattleBg(catalog, c.stored), c.classic);
        catalog.getGameSettings()->battleType = GameSettings::BattleType::MODERN;
        Map::BattleSetting setting;
        setting.battleBg = c.stored;
        EXPECT_EQ(Map::getBattleBg(catalog, setting), c.modern);
        // The lookup also stores its result in the setting it was given, so the setting's own GUID
        // changes with the call.
        EXPECT_EQ(setting.battleBg, c.modern);
    }
}

} // namespace
} // namespace Tavek::Common::Rom
