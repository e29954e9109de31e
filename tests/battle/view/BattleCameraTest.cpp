/*
 * Runs the battle camera frame by frame and checks the angle, height and position its moves lead
 * to. push lines a move up behind the others, while set replaces them.
 */
#include <gtest/gtest.h>

#include "battle/view/BattleCameraController.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

using Settings = BattleCameraController::Settings;
using TweenType = BattleCameraController::TweenType;

Settings facing(float yaw) {
    Settings settings;
    settings.yAngle = yaw;
    return settings;
}

// The elapsed time is shared by the whole program, so it is set here to make one update equal one
// frame.
void run(BattleCameraController& camera, int frames) {
    GameMain::setElapsedTime(1.0f / 60);
    for (int frame = 0; frame < frames; ++frame)
        camera.update();
}

TEST(BattleCamera, EasesAlongItsCurve) {
    // After 10 of 40 frames a quarter of the time has passed: easing in gives 0.25 squared, or
    // 6.25 of 100 degrees. An unknown type moves linearly.
    const struct {
        TweenType type;
        float atQuarter, atThreeQuarters;
    } curves[] = {{TweenType::LINEAR, 25, 75},
                  {TweenType::EASE_IN, 6.25f, 56.25f},
                  {TweenType::EASE_OUT, 43.75f, 93.75f},
                  {TweenType::EASE_IN_OUT, 12.5f, 87.5f},
                  {TweenType{77}, 25, 75}};
    for (const auto& curve : curves) {
        BattleCameraController camera(facing(0));
        camera.push(facing(100), 40, curve.type);
        run(camera, 10);
        EXPECT_NEAR(camera.Now().yAngle, curve.atQuarter, 0.01);
        run(camera, 20);
        EXPECT_NEAR(camera.Now().yAngle, curve.atThreeQuarters, 0.01);
    }
}

TEST(BattleCamera, TurnsTheShortWay) {
    // The angle is not wrapped: 170 to -170 goes on by 20 to 190. An exact half turn keeps its
    // sign.
    for (const auto& [from, to, reached] : {std::array<float, 3>{170, -170, 190}, {0, 339, -21}, {0, 180, 180}}) {
        BattleCameraController camera(facing(from));
        camera.push(facing(to), 5);
        run(camera, 6);
        EXPECT_EQ(camera.Now().yAngle, reached);
    }
}

TEST(BattleCamera, PlaysItsMovesInTurnUntilTheyAreReplaced) {
    BattleCameraController camera(facing(0));
    camera.setMapCenterHeight(2);
    // A length of 29.5 is still running at frame 29 and over at frame 30.
    camera.push(facing(60), 29.5f, TweenType::LINEAR, "WAIT");
    camera.push(facing(0), 0, {3, 4, 5}, 90);
    run(camera, 29);
    EXPECT_EQ(camera.CurrentTag(), "WAIT");
    run(camera, 1);
    EXPECT_EQ(camera.CurrentTag(), "");
    EXPECT_EQ(camera.Now().height, 2);
    run(camera, 1);
    EXPECT_EQ(Vector3(camera.Now().x, camera.Now().height, camera.Now().y), Vector3(3, 4, 5));

    camera.push(facing(0), 10, TweenType::LINEAR, "WAIT");
    run(camera, 5);
    // The jump left the angle at 90, so halfway to 0 the camera is at 45. The new move starts
    // there, and half of the way to 145 is 95.
    camera.set(facing(145), 10, TweenType::LINEAR);
    run(camera, 5);
    EXPECT_NEAR(camera.Now().yAngle, 95, 0.01);
    EXPECT_EQ(camera.CurrentTag(), "");
}

} // namespace
} // namespace Tavek::Engine
