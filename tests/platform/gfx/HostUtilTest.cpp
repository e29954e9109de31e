/*
 * Exercises the map and battle scene slots of HostUtil: which scene is shown, how the slots share
 * a load, and how import mode claims placed objects. The fixture installs its own game link before
 * the stage starts, then registers two small scenes, each with a camera and a light. Loading
 * empties the current slot first, starts the asynchronous load and steps frames until HostUtil
 * reports it done. The scene builder counts its runs in builds, so a test can tell a shared load
 * from a second one.
 */
#include "platform/gfx/HostUtil.h"

#include <gtest/gtest.h>

#include "database/rom/Map.h"
#include "host/scene/Camera.h"
#include "host/scene/DirectionalLight.h"
#include "platform/GameLink.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/ObjectInfo.h"
#include "platform/gfx/TerrainMesh.h"
#include "support/ByteBuilder.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using enum HostUtil::SceneType;
using Parent = HostUtil::ParentType;
using SharpQorGfx::Render;

struct PrebuiltScenes : Engine::GameLink {
    bool importing = false;
    int resolutionSteps = 0;

    bool isDivideMapScene() const override { return true; }
    bool isImportMapScene() const override { return importing; }
    void raiseResolution() override { ++resolutionSteps; }
};

class SceneSlots : public testing::Test, public Stage {
protected:
    SceneSlots() {
        game.install();
        start();
        town = registerMap("town");
        arena = registerMap("arena");
    }

    int registerMap(const std::string& name) {
        return world().registerScene("Assets/map/" + name + ".host", [this](Host::Scene& scene) {
            ++builds;
            Host::Node& root = scene.createNode("mrl_static");
            root.createChild("Main Camera").addComponent<Host::Camera>();
            root.createChild("Directional Light").addComponent<Host::DirectionalLight>();
        });
    }

    // Steps frames until the condition holds, ten at most. A failed assertion returns from this
    // helper alone, so the calling test still runs on.
    void waitUntil(bool (*done)()) {
        for (int frames = 0; !done(); ++frames) {
            ASSERT_LT(frames, 10);
            host->frame();
        }
    }

    void unload() {
        HostUtil::unloadSceneAsync();
        waitUntil(HostUtil::isUnloadScene);
    }

    // Fills the slot that changeScene last selected, after emptying it. The guid gives the scene
    // its path when sceneName is empty.
    void load(const std::string& sceneName) {
        Common::Rom::Map map;
        map.guId = testGuid(0x11);
        map.mapSceneName = sceneName;
        unload();
        HostUtil::loadSceneAsync(map);
        waitUntil(HostUtil::isLoadScene);
    }

    /// The scene whose camera draws, which must be the one that the game drives.
    int shownScene() {
        EXPECT_EQ(world().mainCamera(), Render::mainCamera());
        return world().mainCamera()->node().scene().buildIndex();
    }

    PrebuiltScenes game;
    int town = 0, arena = 0, builds = 0;
};

TEST_F(SceneSlots, TheMapAndTheBattleEachShowTheirOwnScene) {
    const Host::Ref<Host::Node> hero = HostUtil::createObject(Parent::OBJECT, "hero");
    load("town");
    EXPECT_EQ(shownScene(), town);
    EXPECT_EQ(hero->parent()->name, "mrl_dynamic_map");
    EXPECT_EQ(hero->scene().buildIndex(), town);

    // The battle slot has no scene yet, so town stays in view after both switches. The count of 1
    // shows that only one of the two calls raised the resolution.
    HostUtil::changeScene(BATTLE, true);
    HostUtil::changeScene(BATTLE, false);
    EXPECT_EQ(game.resolutionSteps, 1);
    EXPECT_EQ(shownScene(), town);
    load("arena");
    EXPECT_EQ(shownScene(), arena);
    EXPECT_FALSE(hero->activeInHierarchy() || HostUtil::isSceneActive(town));
    EXPECT_EQ(HostUtil::createObject(Parent::OBJECT, "slime").parent()->name, "mrl_dynamic_battle");

    HostUtil::changeScene(MAP, false);
    EXPECT_EQ(shownScene(), town);
    EXPECT_TRUE(hero->activeInHierarchy());

    // The map slot is current again, so this lets go of town, and the view falls back to the entry
    // scene.
    unload();
    EXPECT_EQ(HostUtil::getCurrentScene(), HostUtil::NO_SCENE);
    EXPECT_EQ(shownScene(), HostUtil::getEntryScene());
    EXPECT_TRUE(hero) << "the game's own objects outlive the scene";
}

TEST_F(SceneSlots, BothSlotsShareOneLoadOfAScene) {
    load("town");
    HostUtil::changeScene(BATTLE, true);
    load("town");
    EXPECT_EQ(HostUtil::getCurrentScene(), town);
    // Only the battle slot is emptied here. Town stays loaded because the map slot still holds it,
    // and builds is 1 because the second load reused the scene.
    unload();
    host->frame();
    EXPECT_EQ(builds, 1);
    EXPECT_NE(world().loadedScene(town), nullptr);
}

TEST_F(SceneSlots, AMapWithoutASceneLoadsAnEmptyOneUnderItsGuid) {
    load("");
    EXPECT_EQ(world().activeScene().path(), "Assets/map/11111111-1111-1111-1111-111111111111.host");
    EXPECT_EQ(HostUtil::getCurrentScene(), world().activeScene().buildIndex());
}

TEST_F(SceneSlots, APrebuiltSceneKeepsItsOwnLightUnlessItIsImported) {
    load("town");
    SharpQorGfx::Light light;
    light.setAmbLightColor({1, 0, 0, 1});
    EXPECT_EQ(world().environment.ambientLight, Host::Environment().ambientLight);
    game.importing = true;
    light.setAmbLightColor({1, 0, 0, 1});
    // The imported scene takes the colour multiplied by 1.33, alpha included, while the same call
    // above left the ambient light at its default.
    EXPECT_EQ(world().environment.ambientLight, (Host::Rgba{1.33f, 0, 0, 1.33f}));
}

TEST_F(SceneSlots, TheImportModeTakesOverEachTaggedObjectOnce) {
    game.importing = true;
    const auto tagged = [&](ObjectInfo::ObjectType type) {
        auto& info = world().createNode("placed").addComponent<ObjectInfo>();
        info.objectType = type;
        info.modelPath = "tree.fbx";
        info.terrainClusterNo = 2;
        return &info.node();
    };
    const Host::Node *ground = tagged(ObjectInfo::ObjectType::Terrain), *first = tagged(ObjectInfo::ObjectType::Model),
                     *second = tagged(ObjectInfo::ObjectType::Model);

    // Each match is handed out once, in the order of creation, and then null. The ground has the
    // same modelPath but is passed over because its type is Terrain.
    EXPECT_EQ(HostUtil::findPlacedModelObject("rock.fbx"), nullptr);
    EXPECT_EQ(HostUtil::findPlacedModelObject("tree.fbx"), first);
    EXPECT_EQ(HostUtil::findPlacedModelObject("tree.fbx"), second);
    EXPECT_EQ(HostUtil::findPlacedModelObject("tree.fbx"), nullptr);
    // The number at the end of the mesh name has to equal terrainClusterNo, which is 2, so
    // MapTerrain_1 does not get the placed ground.
    EXPECT_NE(SharpQorGfx::TerrainMesh("MapTerrain_1", nullptr).GetHostObject(), ground);
    EXPECT_EQ(SharpQorGfx::TerrainMesh("MapTerrain_2", nullptr).GetHostObject(), ground);
}

} // namespace
} // namespace Tavek::Testing
