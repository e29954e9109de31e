/*
 * Tests the main loop of the game: how it measures time, runs its tasks, changes scenes, saves and
 * loads, and shuts down. The fixture gives each test a game of its own and a string in which tasks
 * leave letters, so the order of the letters is the order in which they ran. Loading a map is
 * spread over time, so tests that need the map wait for it, while one test stops halfway on
 * purpose.
 */
#include <gmock/gmock.h>

#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "support/TestGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using CameraMode = Rom::Map::CameraControlMode;
using Scenes = GameMain::Scenes;

class RootTask : public testing::Test {
protected:
    /// A task that notes its letter, that many times.
    GameMain::FrameTask noting(char letter, int runs = 1) {
        // The copy of runs lives in the task itself and counts down between calls. Returning true
        // keeps the task in the list, so noting('a', 3) runs three times.
        return [=, this]() mutable {
            notes += letter;
            return --runs > 0;
        };
    }

    TestGame game;
    std::string notes;
};

TEST_F(RootTask, AStallCountsAsPlayTimeButMovesOnlyFourFrames) {
    game.start();
    // Half a second is 30 frames at 60 a second, which the movement factor cuts to 4. The play
    // time takes the full half second, and only from the third step, since the first two are
    // skipped at the start.
    game.host().clock().setFrameStep(0.5f);
    game.step(3);
    EXPECT_FLOAT_EQ(GameMain::getRelativeParam60FPS(), 4);
    EXPECT_EQ(game.system().playTime, 0.5);
}

TEST_F(RootTask, ASceneChangeRunsAFrameWithoutTime) {
    game.start();
    game.step(3);
    std::vector<float> times;
    // The task stays in the list, so the single step below calls it twice: the scene change runs a
    // frame of its own within that step. Neither frame has any elapsed time, yet the movement
    // factor stays at 1.
    game.main().pushTask([&] {
        times.push_back(GameMain::getElapsedTime());
        return true;
    });
    game.step();
    EXPECT_THAT(times, testing::ElementsAre(0, 0));
    EXPECT_FLOAT_EQ(GameMain::getRelativeParam60FPS(), 1);
}

TEST_F(RootTask, TasksRunOnACopyOfTheirList) {
    game.startAtTitle();
    GameMain& main = game.main();
    main.pushTask(noting('a', 3));
    main.pushTask([&] {
        main.clearTask("named");
        main.pushTask(noting('d'));
        return false;
    });
    main.pushTask("named", noting('b', 9));
    main.pushTask("named", noting('c', 9));
    // The first frame writes "abc": b and c still run although the second task has just cleared
    // them, and d has to wait. The second frame writes "ad", the third the last a, and then the
    // list is empty.
    game.step(5);
    EXPECT_EQ(notes, "abcada");
}

TEST_F(RootTask, TheTitleDropsAPendingFanfare) {
    game.startOnMap();
    game.main().pushTask(GameMain::FANFARE_TASK, noting('f'));
    game.main().pushTask(noting('o'));
    // The change of scene runs the waiting tasks itself, without a step, so only the fanfare is
    // missing from the notes.
    game.main().ChangeScene(Scenes::TITLE);
    EXPECT_EQ(notes, "o");
}

TEST_F(RootTask, ALoadedGameResumesWhereItWasSaved) {
    game.startOnMap();
    // Only the cell is saved, and loading puts the hero at its centre: 7.9 comes back as 7.5 and
    // 2.1 as 2.5.
    game.mapScene().GetHero()->x = 7.9f;
    game.mapScene().GetHero()->z = 2.1f;
    const int facing = game.mapScene().GetHero()->getDirection();
    game.system().seVolume = 20;
    ASSERT_TRUE(game.main().DoSave(0));
    // Shows that the lock found after loading comes from the second save, which overwrites this
    // one.
    EXPECT_FALSE(game.main().data->start.camLockedByEvent);
    game.mapScene().setCamLockState(true, false);
    ASSERT_TRUE(game.main().DoSave(0));

    // Begins a new game first, so what is found afterwards can only come from the save.
    game.startOnMap();
    game.main().DoLoad(0);
    game.waitForMap();
    const MapCharacter& hero = *game.mapScene().GetHero();
    EXPECT_EQ(Vector3(hero.x, hero.y, hero.z), Vector3(7.5f, 1, 2.5f));
    EXPECT_EQ(game.main().data->start.dir, facing);
    EXPECT_TRUE(game.mapScene().mapFixCamera);
    EXPECT_EQ(game.system().seVolume, 20);
}

TEST_F(RootTask, CameraModesDoNotDependOnHowLongALoadTakes) {
    const Rom::Map& cave = game.addMap("Cave");
    // With one tick per query a load hardly notices the time; with a full second it always seems
    // to have used up its share of a frame and is spread over many. The camera modes must come out
    // the same.
    for (const int64_t ticksPerQuery : {int64_t{1}, Host::Clock::TICKS_PER_SECOND}) {
        SCOPED_TRACE(ticksPerQuery);
        game.startOnMap();
        game.mapScene().changeCameraMode(CameraMode::VIEW);
        game.mapScene().yangle = 90;
        // Changes a map the player is not on, whose mode must be saved and reset as well.
        game.live(cave).cameraMode = CameraMode::VIEW;
        ASSERT_TRUE(game.main().DoSave(0));
        game.host().clock().setTicksPerQuery(ticksPerQuery);

        // The reset has to return both maps to NORMAL, so that the VIEW found after loading is
        // known to come from the save.
        game.main().DoReset(true, true);
        game.main().ChangeScene(Scenes::MAP);
        game.waitForMap();
        EXPECT_EQ(game.mapScene().CurrentCameraMode(), CameraMode::NORMAL);
        EXPECT_EQ(game.live(cave).cameraMode, CameraMode::NORMAL);

        game.main().DoLoad(0);
        game.main().ChangeScene(Scenes::MAP);
        game.waitForMap();
        EXPECT_EQ(game.mapScene().CurrentCameraMode(), CameraMode::VIEW);
        EXPECT_EQ(game.mapScene().yangle, 90);
    }
}

TEST_F(RootTask, NothingIsSavedWithoutAMapAndAResetEndsItsLoad) {
    game.startAtTitle();
    EXPECT_FALSE(game.main().DoSave(0));

    // Makes the load too slow to finish within the reset, so the map is still loading at the next
    // check.
    game.host().clock().setTicksPerQuery(Host::Clock::TICKS_PER_SECOND);
    game.main().DoReset(true, true);
    ASSERT_TRUE(game.mapScene().isLoading);
    EXPECT_FALSE(game.main().DoSave(0));
    // The refused attempts must not have left a save behind.
    EXPECT_EQ(GameDataManager::LoadDate(0), "");

    // Resetting again abandons the load, and after one step no routine of it may still be running.
    game.main().DoReset(true, false);
    game.step();
    EXPECT_EQ(game.host().routines().runningCount(), 0u);
}

// The title's images and the system sounds outlive the layers that loaded them.
TEST_F(RootTask, FinalizingEndsTheMapAndThePlatformAndAnotherRunCanFollow) {
    game.startOnMap();
    game.main().finalize();
    EXPECT_EQ(MapData::sInstance, nullptr);
    EXPECT_FALSE(Graphics::IsInitialized());
    // Finalizing twice must be harmless, since nothing is left to end the second time.
    game.main().finalize();

    game.startOnMap();
    EXPECT_EQ(game.mapScene().map->name, "Field");
}

} // namespace
} // namespace Tavek::Testing
