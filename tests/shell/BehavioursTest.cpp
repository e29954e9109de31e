/*
 * Checks small pieces of the shell against a host engine without a window of their own: the states
 * and reload timer of adverts, the boot scene that gives way to the entry scene, and the component
 * that shows its objects on certain maps. Time passes only as the tests run frames, so the number
 * of frames run before a check is part of what is tested. The activator is tried first with map
 * changes passed in by hand and then with a running game.
 */
#include <gtest/gtest.h>

#include "database/rom/Map.h"
#include "host/scene/World.h"
#include "shell/HostEntry.h"
#include "shell/behaviours/AdsInterface.h"
#include "shell/behaviours/HostDownloadExpansionFile.h"
#include "shell/behaviours/MRLActivator.h"
#include "support/TestGame.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

// Opens the state to the tests, so they can start from an error, and counts reloads in place of
// performing them.
struct Advert : AdsInterface {
    using AdsInterface::mState;
    int reloads = 0;

    void ReLoad() override { ++reloads; }
};

TEST(Adverts, ShowAndHideUnlessInError) {
    using enum AdsInterface::State;
    // Show asks for an advert that is hidden, leaves one already on screen alone, and cannot leave
    // the error state. In that state Hide fails too, and neither call changes it.
    const std::pair<AdsInterface::State, AdsInterface::State> shown[] = {
        {Hide, Show}, {Showing, Showing}, {Error, Error}};
    for (const auto& [before, after] : shown) {
        Advert advert;
        advert.mState = before;
        EXPECT_EQ(advert.Show(), before != Error);
        EXPECT_EQ(advert.GetState(), after);
        EXPECT_EQ(advert.Hide(), before != Error);
        EXPECT_EQ(advert.GetState(), before == Error ? Error : Hide);
    }
}

TEST(Adverts, ReloadOnceTenSecondsAfterTheFirstRequest) {
    Host::Engine host;
    // Asking for the time costs nothing, so the clock moves by the frame step of 5 seconds alone.
    host.clock().setTicksPerQuery(0);
    host.clock().setFrameStep(5);
    Advert advert;
    std::vector<int> reloads;
    advert.TryReLoad();
    for (int frame = 0; frame < 4; ++frame) {
        // Asking again must not restart the wait: with requests 5 seconds apart, a delay of 10
        // counted from the latest one would never run out. The request in the fourth frame does
        // not cause a second reload at once.
        advert.TryReLoad();
        host.clock().beginFrame();
        advert.Update();
        reloads.push_back(advert.reloads);
    }
    EXPECT_EQ(reloads, (std::vector{0, 0, 1, 1}));
}

TEST(BootScene, HandsOverToTheEntryScene) {
    TestHost host;
    Host::World& world = host.engine.world();
    world.registerScene("Boot",
                        [](Host::Scene& scene) { scene.createNode("Boot").addComponent<HostDownloadExpansionFile>(); });
    Host::Scene& boot = world.sceneAt("Boot");
    world.loadSceneAsync(boot);
    // The scene loads over several frames; the limit keeps a load that never ends from hanging the
    // test.
    for (int frame = 0; frame < 10 && !boot.isLoaded(); ++frame)
        host.frame();
    world.setActiveScene(boot);
    ASSERT_EQ(&world.activeScene(), &boot);

    host.loop.wait(3);
    EXPECT_EQ(&world.activeScene(), &world.entryScene());
    EXPECT_FALSE(boot.isLoaded());
}

TEST(Activator, ShowsItsObjectsOnTheListedMaps) {
    TestHost host;
    HostEntry entry;
    Host::Node& root = host.engine.world().createNode("Lamps");
    const Host::Node& flame = root.createChild("Lamp").createChild("Flame");
    auto& activator = root.addComponent<MRLActivator>();
    activator.entry = &entry;
    activator.activeMapNameList = {"Cave", "Town"};
    // An activator without an entry cannot learn the current map, and it hides its own node.
    Host::Node& unwired = host.engine.world().createNode("Unwired");
    unwired.addComponent<MRLActivator>();
    host.frame();
    // activeSelf tells that the grandchild was switched off itself, not merely hidden along with a
    // parent.
    EXPECT_FALSE(flame.activeSelf());
    EXPECT_FALSE(unwired.activeSelf());

    // A forward match accepts names that begin with a listed one, so "Town2" matches "Town".
    // Inverting is applied to the outcome, which shows the lamps on "Field" because nothing in the
    // list matches it.
    const struct {
        const char* map;
        bool forwardMatch;
        bool invert;
        bool shown;
    } cases[] = {{"Town", false, false, true},
                 {"Town2", false, false, false},
                 {"Town2", true, false, true},
                 {"Town2", true, true, false},
                 {"Field", true, true, true}};
    for (const auto& [name, forwardMatch, invert, shown] : cases) {
        Common::Rom::Map map;
        map.name = name;
        activator.forwardMatch = forwardMatch;
        activator.invertFlag = invert;
        activator.changeMap(map);
        // Looks at the whole chain, so the node between the root and the flame has to be switched
        // on as well.
        EXPECT_EQ(flame.activeInHierarchy(), shown) << name;
    }
}

TEST(Activator, FollowsTheRunningGameFromMapToMap) {
    TestGame game;
    const auto& town = game.addMap("Town");
    game.startOnMap();
    Host::Node& root = game.host().world().createNode("Lamps");
    const Host::Node& lamp = root.createChild("Lamp");
    auto& activator = root.addComponent<MRLActivator>();
    activator.entry = HostEntry::self();
    activator.activeMapNameList = {"Town"};
    game.step(2);
    EXPECT_FALSE(lamp.activeSelf());

    // The reset reads the start position, so the new map has to be set before it.
    game.main().data->start.map = town.guId;
    game.main().DoReset(false, true);
    game.step(2);
    EXPECT_TRUE(lamp.activeSelf());
}

} // namespace
} // namespace Tavek::Testing
