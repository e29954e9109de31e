/*
 * Loads maps into MapData and checks what each stage leaves behind. A load is a Routine that
 * advances one step at a time, so the tests count its steps, draw between them or run host frames
 * until it is done. Heights, instances, host nodes and the current instance are then compared with
 * fixed values. Loads within a test share the fixture's engine and mostly its data object, so
 * their order matters: a later check also sees what an earlier map left.
 */
#include <gmock/gmock.h>

#include "host/scene/Node.h"
#include "host/scene/World.h"
#include "map/data/MapObjectInstance.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "platform/GameLink.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Texture.h"
#include "support/MapWorld.h"

namespace Tavek::Testing {
namespace {

using Engine::MapData;
using testing::ElementsAre;

class MapLoading : public testing::Test, public MapWorld {
protected:
    // Runs the routine to its end. The final call, which returns false, is not counted, so 0 means
    // that there was nothing to load.
    static int stepsOf(Routine routine) {
        int count = 0;
        while (routine.step())
            ++count;
        return count;
    }

    size_t nodeCount() { return host.engine.world().nodes(true).size(); }
};

TEST_F(MapLoading, TakesAStepForEachClusterAndObjectAndReportsItsProgress) {
    Map& map = addMap(17, 16);
    // With this new guId the placement matches no object. It yields no instance but still counts
    // as work: two clusters, as 17 cells exceed one cluster's width, and two placements make the
    // total of 4.
    place(map, addEll(), 1, 1).guId = Guid::newGuid();
    place(map, addEll(), 1, 1);
    std::vector<std::string> reports;
    data.progressListener = [&](int done, int total, const std::string& text) {
        reports.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + text);
        return true;
    };

    EXPECT_EQ(stepsOf(data.setRomImpl(map)), 6);
    EXPECT_THAT(reports,
                ElementsAre("0/100 ", "1/4 Terrain 1/2", "2/4 Terrain 2/2", "3/4 Geometry 1/2", "4/4 Geometry 2/2"));
    EXPECT_EQ(data.getMapObjectInstance(0)->info, map.mapobjects[1]);
    EXPECT_EQ(data.getMapObjectInstance(1), nullptr);
}

TEST_F(MapLoading, AMapThatIsShownIsLoadedAgainOnlyWhenForcedOrReset) {
    const auto map = std::make_shared<Map>();
    map->setSize(1, 1);
    EXPECT_EQ(stepsOf(data.setRom(map, false)), 2);
    EXPECT_EQ(data.getRom(), map.get());
    EXPECT_EQ(stepsOf(data.setRom(map, false)), 0);
    EXPECT_EQ(stepsOf(data.setRom(map, true)), 2);
    // Reset ends the showing but not the answers: the height is still 1, not the 0 of a place
    // outside. The same map then loads again without force.
    data.Reset();
    EXPECT_EQ(data.getCollisionHeight(0, 0), 1);
    EXPECT_EQ(stepsOf(data.setRom(map, false)), 2);
}

TEST_F(MapLoading, AnswersAndDrawsBetweenTheStepsOfALoad) {
    load(addMap(2, 2));
    Map& larger = addMap(20, 20);
    place(larger, addEll(), 15, 15);
    for (Routine loading = data.setRomImpl(larger); loading.step();) {
        // Cell (19, 19) lies outside the old map and is flat in the new one, so even a half-done
        // load must not answer 10000 here.
        EXPECT_LE(data.getAdjustedHeight(19, 19), 1);
        host.frame([&] { draw({}); });
    }
    EXPECT_EQ(data.getAdjustedHeight(17, 15), 2);
}

TEST_F(MapLoading, MapAfterMapLeavesNothingInTheHostButKeepsTheMeshCache) {
    host.frame();
    const size_t atStart = nodeCount();
    // Weak pointers, since strong ones would keep the atlases alive and hide a leak.
    std::vector<std::weak_ptr<Host::Texture>> atlases;
    for (const auto outside : {Map::OutsideType::REPEAT, Map::OutsideType::MAPCHIP, Map::OutsideType::NOTHING}) {
        Map& map = addMap(17, 3);
        map.outsideType = outside;
        map.bgChip = water.guId;
        map.envEffect = Map::EnvironmentEffectType::RAIN;
        addSky(map);
        place(map, addEll(), 1, 1);
        place(map, addObject("missing", {{0, 0}}), 5, 1);
        load(map);
        picture({});
        atlases.push_back(data.GetDrawInfo()->getTexture(0)->obj());
    }
    EXPECT_GT(nodeCount(), atStart);

    data.Reset();
    picture({});
    EXPECT_EQ(nodeCount(), atStart);
    EXPECT_TRUE(std::ranges::all_of(atlases, &std::weak_ptr<Host::Texture>::expired));
    // At 17 cells wide the last map has a second cluster, whose mesh outlives the Reset.
    EXPECT_TRUE(data.mapRom->getCache(1, 0));
}

TEST_F(MapLoading, TheLatestMapDataIsTheCurrentOne) {
    auto battle = std::make_unique<MapData>();
    EXPECT_EQ(MapData::sInstance, battle.get());
    // Restoring comes before the newer object dies, so its end must not clear the instance that is
    // current again.
    data.restoreStaticInstance();
    battle.reset();
    EXPECT_EQ(MapData::sInstance, &data);
    data.Destroy();
    EXPECT_EQ(MapData::sInstance, nullptr);
}

TEST_F(MapLoading, APrebuiltSceneReplacesEverythingButTheTables) {
    struct DividedScenes : Engine::GameLink {
        bool isDivideMapScene() const override { return true; }
    } link;
    link.install();
    Host::World& world = host.engine.world();
    MapData prebuilt;

    for (const std::string name : {"town", "cave"}) {
        world.registerScene("Assets/map/" + name + ".host",
                            [=](Host::Scene& scene) { scene.createNode("mrl_static").createChild(name); });
        Map& map = addMap(4, 4);
        map.mapSceneName = name;
        place(map, addEll(), 0, 0);
        Routine loading = prebuilt.setRomImpl(map);
        // The scene arrives while host frames run, so steps and frames alternate. The limit of 20
        // turns a load that never ends into a failed assertion.
        for (int frame = 0; frame < 20 && loading.step(); ++frame)
            host.frame();
        ASSERT_TRUE(loading.done());
        EXPECT_NE(world.find(name), nullptr);
    }
    EXPECT_EQ(world.find("town"), nullptr);
    // Collision tables are still computed from the placed object, while the cluster exists without
    // vertices.
    EXPECT_EQ(prebuilt.getCollisionHeight(2, 0), 2);
    EXPECT_EQ(prebuilt.getClusterByPosition(0, 0)->vb.vtxcount, 0);
    EXPECT_FALSE(prebuilt.getLight() || prebuilt.GetSkyDrawer() || prebuilt.getMapObjectInstance(0));
}

} // namespace
} // namespace Tavek::Testing
