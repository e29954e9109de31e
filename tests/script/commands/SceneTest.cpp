/*
 * Checks the commands that move the camera, tint and shake the screen, play effects and change the
 * map, and ends with a whole cutscene filmed twice. Scripts are stepped to a known frame, where
 * the scene's values or the rendered pixels are compared. Durations are in milliseconds for most
 * commands and become frames at 60 a second, so 1000 ms are 60 steps. The leading 1 in many step
 * counts is the frame spent getting the script under way.
 */
#include "../ScriptTest.h"
#include "database/resource/EffectSource.h"
#include "database/resource/Sprite.h"
#include "database/rom/Effect.h"
#include "host/scene/Camera.h"
#include "platform/gfx/Render.h"
#include "support/Pictures.h"

namespace Tavek::Engine {
namespace {

using Move = Command::MoveType;

constexpr Color SPARK_COLOR{255, 0, 255};

/// Round the hero, at a pitch of -45, a field of view of 10 and a distance of 40.
Command orbit(float heading, int milliseconds, int turn = 0, int easing = 0) {
    return Command(CAMERA, 0, -45.0f, heading, 10.0f, 40.0f, milliseconds, turn, easing);
}

class SceneCommands : public ScriptTest {
protected:
    /// A square that stands on its target for 20 frames.
    SceneCommands() {
        spark.graphic = addImage<Resource::EffectSource>("res/spark.png", {20, 20, SPARK_COLOR}).guId;
        // The same node stands at both timings, so the square does not change in between.
        for (const int timing : {0, 20})
            spark.getFrameByTiming(timing, true)->nodes = {
                {.posScale = {{.scaleX = 100, .scaleY = 100}}, .cell = {{}}}};
    }

    // The shake shows in the projection of the main camera, so comparing this matrix tells whether
    // a trace of it is left.
    static Host::Matrix projection() { return SharpQorGfx::Render::mainCamera()->projectionMatrix(); }

    // It is initialised before the constructor's body, which fills it in, although it is declared
    // further down.
    Rom::Effect& spark = add<Rom::Effect>();
};

TEST_F(SceneCommands, TheCameraTurnsTheWayAndAtThePaceThatItIsTold) {
    struct Case {
        float from, to;
        int turn, easing;
        float afterAQuarter;
    };
    startOnMap();
    // Turn 0 takes the shorter way, 20 degrees from 350 to 10, so a quarter gives 355. Turn 1 goes
    // downwards through 340 degrees, and 350 less 85 is 265; turn 2 goes upwards, and 10 plus 85
    // is 95. Easing is tried on 160 degrees, where an even pace would give 40: a slow start gives
    // 160/16 = 10, a slow end 160 x 7/16 = 70, and slow at both ends 160/8 = 20.
    for (const Case& move : {Case{350, 10, 0, 0, 355},
                             {10, 350, 0, 0, 5},
                             {350, 10, 1, 0, 265},
                             {10, 350, 2, 0, 95},
                             {0, 160, 0, 1, 10},
                             {0, 160, 0, 2, 70},
                             {0, 160, 0, 3, 20}}) {
        // The duration of -1 sets the starting angle at once, so the timed move begins from a
        // known heading.
        const Runner runner = launch({orbit(move.from, -1), orbit(move.to, 1000, move.turn, move.easing)});
        step(1 + 15);
        EXPECT_NEAR(mapScene().yangle, move.afterAQuarter, 0.01);
        EXPECT_NEAR(finish(runner), 45, 1);
        EXPECT_FLOAT_EQ(mapScene().yangle, move.to);
    }
}

TEST_F(SceneCommands, TheCameraLeavesTheHeroAndComesBackOneMoveAtATime) {
    startOnMap();
    const Runner first = launch({Command(CAMERA, 3, 1.0f, 2.0f, 3.0f, -30.0f, 0.0f, 8.0f, 50.0f, 500)}, Trigger::NONE);
    // Both scripts are launched together, but the second has its full 30 frames left when the
    // first is done, so the moves queue up and do not mix.
    const Runner second = launch({orbit(0, 500)}, Trigger::NONE);
    finish(first);
    EXPECT_EQ(mapScene().GetLookAtTarget(), (Vector3{1, 2, 3}));
    EXPECT_EQ(mapScene().dist, 50);
    EXPECT_NEAR(finish(second), 30, 1);
    EXPECT_FALSE(mapScene().useLookAtTargetPos);

    play({Command(CAMERA, 2, 20.0f, 1.5f, 100)});
    EXPECT_EQ(mapScene().CurrentCameraMode(), Rom::Map::CameraControlMode::VIEW);
    EXPECT_EQ(mapScene().fovy, 20);
    EXPECT_EQ(mapScene().eyeHeight, 1.5f);
}

TEST_F(SceneCommands, TintsUnpackTheirColoursAndWaitOnlyWhenAsked) {
    startOnMap();
    // This is a reference to the live colour, so later reads see the changes made by stepping.
    const Color& tint = mapScene().screenColor;
    // Here the top byte is alpha and the colour is multiplied by it: red 255 at alpha 128 becomes
    // 128.
    play({Command(SCREEN_COLOR, 0, 0x80FF0000u, 1)});
    EXPECT_EQ(tint, Color(128, 0, 0, 128));
    // SCREEN counts in frames and reads its bytes as red, green, blue and alpha, without
    // multiplying.
    EXPECT_NEAR(play({Command(SCREEN, 2, 30, 0, 0x10203040u)}), 1 + 30, 1);
    EXPECT_EQ(tint, Color(16, 32, 48, 64));

    // The last 0 lets the script go on while the fade runs, so it is over in two frames and the
    // fade is watched by stepping.
    EXPECT_EQ(play({Command(SCREEN, 0, 0, 0), Command(SCREEN_FADE, 1000, 1, 0)}), 2);
    step(29);
    EXPECT_NEAR(tint.a, 128, 5);
    step(35);
    EXPECT_EQ(tint, Colors::Black);

    const Runner flash = launch({Command(SCREEN_FLASH, 1000)});
    // The flash is brightest halfway through, at frame 30 of 60.
    step(1 + 30);
    EXPECT_GE(tint.r, 254);
    finish(flash);
    EXPECT_EQ(tint, Colors::Transparent);
}

TEST_F(SceneCommands, AShakeOrAFlashThatIsCutOffLeavesNothingBehind) {
    startOnMap();
    // A frame is drawn first so that the camera has its undisturbed projection to compare with.
    step();
    const Host::Matrix steady = projection();
    const Runner shake = launch({Command(SCREEN_SHAKE, 1000, 2, 1)}, Trigger::NONE);
    const Runner flash = launch({Command(SCREEN_FLASH, 1000)}, Trigger::NONE);
    step(1 + 23);
    EXPECT_NEAR(mapScene().mShakeVal.x, 0.07f, 1e-6);
    EXPECT_FALSE(projection() == steady);
    // Both scripts are ended in the middle of their 60 frames, so it is finalize that has to undo
    // the shake and the tint.
    shake->finalize();
    flash->finalize();
    EXPECT_EQ(mapScene().mShakeVal, Vector2());
    EXPECT_TRUE(projection() == steady);
    EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
}

TEST_F(SceneCommands, AnEffectPlaysOnItsTargetAndEndsWithoutOne) {
    const Guid image = addImage<Resource::Sprite>("res/box.png", {40, 40, Colors::Blue}).guId;
    startOnMap();
    sprites().ShowPicture(1, image, 100, Colors::White, 0, 100, 200, false);
    Point onVillager;
    // The sprite and the characters need a frame before the villager's screen position is asked
    // for.
    step();
    mapScene().GetCharacterScreenPos(villagerChr(), onVillager.x, onVillager.y, MapScene::EffectPosType::Body);

    // The third effect sits on picture 1, whose 40 x 40 pixels start at (100, 200) and so have
    // their centre at (120, 220).
    for (const auto& [line, center] : {std::pair{Command(EMOTE, 0, spark.guId), onVillager},
                                       {Command(EFFECT, 2, spark.guId), {480, 270}},
                                       {Command(EFFECT, 3, 1, spark.guId), {120, 220}}}) {
        const Runner runner = launch({line});
        // Five frames in, the 20-frame effect is still on screen.
        step(5);
        const Rectangle drawn = Testing::boundsOf(picture(), Testing::near(SPARK_COLOR));
        EXPECT_NEAR(drawn.x + drawn.width / 2, center.x, 1);
        EXPECT_NEAR(drawn.y + drawn.height / 2, center.y, 1);
        finish(runner);
    }
    EXPECT_FALSE(villagerChr().useOverrideColor);
    // Slot 99 shows no picture, yet the script waits out the effect's length. An id that is not an
    // effect ends at once.
    EXPECT_NEAR(play({Command(EFFECT, 3, 99, spark.guId)}), 22, 2);
    EXPECT_EQ(play({Command(EFFECT, 2, image)}), 1);
}

TEST_F(SceneCommands, ADoorCutsOffAParallelCameraMoveAndLeavesNothingHeld) {
    const auto& cellar = addMap("Cellar");
    startOnMap();
    // The camera move would last a minute, so it is surely still running when the door changes the
    // map.
    launch({orbit(90, 60'000)}, Trigger::PARALLEL);
    const Runner door = launch({Command(SCREEN_FADE, 200, 1, 1), Command(PLMOVE, cellar.guId, 2, 3, 1 + Facing::POS_X),
                                Command(SCREEN_FADE, 200, 0, 1), mark("arrived")});
    waitForMap(cellar);
    // The new map appears while the screen is still dark, and the door's script lives on there to
    // fade back in.
    EXPECT_GT(mapScene().screenColor.a, 200);
    finish(door);
    EXPECT_EQ(takeTrace(), "arrived");
    EXPECT_EQ(heroChr().getCell(), (Point{2, 3}));
    EXPECT_EQ(heroChr().getDirection(), Facing::POS_X);
    EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
    EXPECT_EQ(mapScene().playerLocked, 0);
    // The interrupted move must give up its hold on the camera, or the count and the controlling
    // script would remain set on the new map.
    EXPECT_EQ(mapScene().isCameraMoveByCameraFunc, 0);
    EXPECT_TRUE(mapScene().excludedScript.expired() && mapScene().cameraControlledScript.expired());
    EXPECT_TRUE(mapScene().runnerDic.getList().empty());
}

TEST_F(SceneCommands, ACutsceneIsTheSameOnEverySeededRun) {
    const Guid flag =
        addImage<Resource::Sprite>("res/flag.png", Testing::blocks(2, {Colors::Blue, Colors::White}, 60)).guId;
    const Lines cutscene{
        Command(WALK, Move::RANDOM, 3, 0, 1, 0),
        Command(PLROTATE, Move::SPIN),
        orbit(30, 500, 0, 3),
        Command(SPTEXT, 2, "\\h[1] waits", 150, 0xFFFFFFFFu, 1, 480, 60, 2),
        Command(SPPICTURE, 1, flag, 100, 0xFFFFFFFFu, 1, 0, 0, 0),
        Command(SPMOVE, 1, 150, 30, 0, 0xFFFFFFFFu, 1, 700, 380),
        Command(EFFECT, 1, spark.guId),
        Command(SCREEN_SHAKE, 500, 1, 0),
        Command(SCREEN_FLASH, 500),
        Command(SCREEN_COLOR, 300, 0x600000FFu, 1),
        Command(TELOP, "Long ago,\nin a field far away", 0, 1),
    };
    // Starting the map anew resets the state, so that both films begin alike, the random walk
    // included.
    const auto film = [&] {
        startOnMap();
        const Runner runner = launch(cutscene);
        std::vector<Host::Bitmap> shots;
        // The numbers are indices into the cutscene, and 11 lies past its last command. The shots
        // are taken ten frames after the line is reached, so that its action is under way, and the
        // last one 600 frames later.
        for (const int line : {1, 3, 6, 7, 9, 10, 11}) {
            stepUntil([&] { return runner->cur == line; });
            step(line == 11 ? 600 : 10);
            shots.push_back(picture());
            Testing::keepPicture(shots.back(), "script-cutscene-" + std::to_string(line));
        }
        return shots;
    };
    const std::vector<Host::Bitmap> first = film();
    // Neighbouring shots must differ, otherwise two films of a standing picture would pass as
    // equal.
    EXPECT_EQ(std::ranges::adjacent_find(first), first.end());
    EXPECT_EQ(film(), first);
}

} // namespace
} // namespace Tavek::Engine
