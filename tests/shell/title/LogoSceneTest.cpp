/*
 * Follows the splash logo from its first frame to the title scene by counting frames and sampling
 * pixels. At 60 frames a second it fades in for 64 frames, stays for 60 and fades out for 64, and
 * one more frame changes the scene. Most tests run it inside a whole game, while the last two
 * build a LogoScene on a game that is already on the map and drive it by hand.
 */
#include "shell/title/LogoScene.h"

#include "database/resource/Sprite.h"
#include "platform/gfx/SpriteBatch.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Scenes = GameMain::Scenes;

class Logo : public testing::Test {
protected:
    Logo() {
        game.settings.title.splashImage =
            game.addImage<Resource::Sprite>("res/splash.png", {201, 100, Colors::Red}).guId;
    }

    void enter() {
        game.start();
        game.step(4);
        // A failed ASSERT leaves only this function, so the calling test still runs on.
        ASSERT_EQ(game.main().getScenes(), Scenes::LOGO);
    }

    int framesToTitle() {
        return game.stepUntil([&] { return game.main().getScenes() == Scenes::TITLE; });
    }

    TestGame game;
};

TEST_F(Logo, FadesInOverWhiteAndOutToBlack) {
    enter();
    game.step(32);
    // Halfway through the fade-in, half of the white cover lies over the red image.
    EXPECT_THAT(game.picture().at(480, 270), IsColor({255, 127, 127}));
    game.step(32);
    // The odd width shows the rounding: (960 - 201) / 2 is 379.5, which becomes 379.
    EXPECT_EQ(boundsOf(game.picture(), farFrom(Colors::White)), (Rectangle{379, 220, 201, 100}));
    // After the 60 frames of standing still, 32 frames bring the fade-out to its half, where image
    // and background are both darkened.
    game.step(60 + 32);
    const Host::Bitmap fading = game.picture();
    EXPECT_THAT(fading.at(480, 270), IsColor({127, 0, 0}));
    EXPECT_THAT(fading.at(10, 10), IsColor({127, 127, 127}));
    EXPECT_EQ(framesToTitle(), 32 + 1);
}

TEST_F(Logo, DecideCutsAllButTheFadeOutShort) {
    enter();
    for (int presses = 0; presses < 3; ++presses)
        game.press(Host::Key::Return);
    // The first press goes straight to the fade-out. All three presses fall within its 64 frames
    // and shorten it no further.
    EXPECT_EQ(framesToTitle(), 64 - 3 + 1);
}

TEST_F(Logo, KeepsItsTimeAtALowFrameRateAndWithoutItsImage) {
    // A hero's GUID is not empty, so the logo still runs, but it names no image and nothing is
    // drawn.
    game.settings.title.splashImage = game.hero.guId;
    enter();
    game.host().clock().setFrameStep(1.0f / 30);
    // Each step now counts for two frames, so 32 of them finish the fade-in; 30 and 32 more cover
    // the rest.
    game.step(32);
    EXPECT_EQ(countPixels(game.picture(), farFrom(Colors::White)), 0);
    EXPECT_EQ(framesToTitle(), 30 + 32 + 1);
}

TEST_F(Logo, IsLeftOutWithoutASplashImage) {
    game.settings.title.splashImage = {};
    game.start();
    EXPECT_EQ(framesToTitle(), 4);
}

TEST_F(Logo, DrawsItsCoversAndItsImageAtZOrderOne) {
    game.startOnMap();
    game.step();
    const LogoScene scene(game.main());
    // The list of draw calls is shared by everything that draws, so it is emptied right before the
    // scene's own calls.
    SharpQorGfx::SpriteBatch::drawCalls.clear();
    scene.Draw();
    const std::vector<SharpQorGfx::SpriteBatch::DrawCall>& calls = SharpQorGfx::SpriteBatch::drawCalls;
    ASSERT_EQ(calls.size(), 3);
    for (const SharpQorGfx::SpriteBatch::DrawCall& call : calls)
        EXPECT_EQ(call.zOrder, 1);
}

TEST_F(Logo, ASecondLogoRunsThroughTheSameSteps) {
    game.startOnMap();
    game.step();
    LogoScene scene(game.main());
    scene.setSecondLogo(ImageHandle::load("res/splash.png"));
    int updates = 0;
    // The limit of 1000 ends the loop should the title never come.
    for (; game.main().getScenes() != Scenes::TITLE && updates < 1000; ++updates)
        scene.Update();
    EXPECT_EQ(updates, 2 * (64 + 60 + 64) + 1);
}

} // namespace
} // namespace Tavek::Testing
