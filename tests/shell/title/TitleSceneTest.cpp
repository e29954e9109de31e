/*
 * Plays the title scene in a whole game with keys, clicks and touches, and checks the cursor, the
 * scene's state and where a decision leads. The usual path is from the fade-in to State::TITLE,
 * from there to CONFIG or CONTINUE and back, or on to the map. The tests look at the scene through
 * the running game, so state() and choice() may be called only while its title scene exists.
 */
#include "shell/title/TitleScene.h"

#include "database/resource/Bgm.h"
#include "database/resource/Se.h"
#include "host/Engine.h"
#include "host/audio/Mixer.h"
#include "host/input/InputState.h"
#include "platform/audio/Audio.h"
#include "support/Pictures.h"
#include "support/TestGame.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Choice = TitleDrawer::SelectItemKind;
using Scenes = GameMain::Scenes;
using State = TitleScene::State;

constexpr int WINDOW_FRAMES = 10;

class Title : public testing::Test {
protected:
    Title() {
        game.settings.seDecide = game.addSound<Resource::Se>("decide").guId;
        game.settings.seCancel = game.addSound<Resource::Se>("cancel").guId;
        // This adds 60 frames of animation after the screen itself has faded in, a stretch in
        // which keys must do nothing.
        game.settings.title.titleAnimation = TitleScreen::TitleAnimation::FadeIn;
    }

    State state() const { return game.main().titleScene->getState(); }
    Choice choice() const { return game.main().titleScene->drawer().CurrentSelectItemKind(); }

    /// Presses a key, and waits for the windows that it opens or closes.
    void pressAndWait(Key key) {
        game.press(key);
        game.step(WINDOW_FRAMES);
    }

    TestGame game;
};

TEST_F(Title, FadesInWithItsMusicAndTakesNoKeysUntilItsAnimationEnds) {
    game.settings.title.bgm = game.addSound<Resource::Bgm>("theme", 1).guId;
    game.start();
    float loudest = 0;
    // The listener keeps a reference to the local variable above, while the mixer outlives this
    // function. It is therefore taken off again at the end.
    game.host().mixer().setListener(
        [&](std::span<const float> output) { loudest = std::max(loudest, std::ranges::max(output)); });
    game.step(4);
    EXPECT_THAT(game.picture().at(10, 300), IsColor(Colors::Black));
    game.step(16);
    // After 20 frames the blue background is at half strength, as the first 4 frames were still
    // black and the fade takes 32.
    EXPECT_THAT(game.picture().at(10, 300), IsColor({0, 0, 128}));
    EXPECT_GT(loudest, 0.05f);

    game.step(30);
    // Had these keys been taken, the cursor would have left NewGame or a decision would have been
    // made.
    game.press(Key::DownArrow);
    game.press(Key::Return);
    game.waitForTitle();
    EXPECT_EQ(choice(), Choice::NewGame);
    game.host().mixer().setListener({});
}

TEST_F(Title, TheCursorWrapsAndContinueNeedsASavedGame) {
    game.startAtTitle();
    // RightArrow does nothing in this list. UpArrow then wraps from the first choice to the last.
    game.press(Key::RightArrow);
    game.press(Key::UpArrow);
    EXPECT_EQ(choice(), Choice::Option);
    game.press(Key::UpArrow);
    game.press(Key::Return);
    EXPECT_EQ(choice(), Choice::Continue);
    EXPECT_EQ(state(), State::TITLE);
    // Without a save, Return on Continue gives the cancel sound and the scene stays as it is.
    EXPECT_TRUE(Audio::IsSePlaying(game.main().se.cancel));
    EXPECT_FALSE(Audio::IsSePlaying(game.main().se.decide));
}

TEST_F(Title, AClickSelectsAndASecondOneDecides) {
    game.startAtTitle();
    // A click beside the choices changes nothing.
    game.click({100, 510});
    EXPECT_EQ(choice(), Choice::NewGame);
    game.click({480, 510});
    EXPECT_EQ(choice(), Choice::Option);
    EXPECT_EQ(state(), State::TITLE);
    game.click({480, 510});
    EXPECT_EQ(state(), State::CONFIG);
}

TEST_F(Title, AFingerWorksTheChoicesAsTheMouseDoes) {
    game.startAtTitle();
    // Touches count their height from the bottom, so 30 is the same place as the mouse's 540 - 30
    // = 510.
    game.host().input().touch(0, {480, 30});
    game.step();
    EXPECT_EQ(choice(), Choice::Option);
}

TEST_F(Title, ANewGameShowsTheLoadingTextFirstAndKeepsTheOptions) {
    game.startAtTitle();
    game.press(Key::UpArrow);
    pressAndWait(Key::Return);
    // One step down leaves the music volume at 49, which the new game must still have at the end.
    game.press(Key::LeftArrow);
    pressAndWait(Key::X);
    ASSERT_EQ(state(), State::TITLE);

    game.press(Key::DownArrow);
    game.press(Key::Return);
    // Each frame now counts for four, and the loading text must still get a frame of its own
    // before the scene changes.
    game.host().clock().setFrameStep(1.0f / 15);
    game.stepUntil([] { return drawnTexts().back() == "Loading"; });
    EXPECT_EQ(game.main().getScenes(), Scenes::TITLE);
    game.waitForMap();
    EXPECT_EQ(game.system().bgmVolume, 49);
}

TEST_F(Title, ContinueLoadsTheChosenSlotAndTakesAnEmptyOneForACancel) {
    game.startOnMap();
    game.system().SetVariable(5, 42);
    ASSERT_TRUE(game.main().DoSave(1));

    game.startAtTitle();
    // With a save present the cursor starts on Continue.
    EXPECT_EQ(choice(), Choice::Continue);
    pressAndWait(Key::Return);
    EXPECT_EQ(state(), State::CONTINUE);
    // The window opens on slot 0, which is empty, so deciding there closes it. DownArrow later
    // reaches slot 1 with the save.
    pressAndWait(Key::Return);
    EXPECT_EQ(state(), State::TITLE);

    pressAndWait(Key::Return);
    game.press(Key::DownArrow);
    game.press(Key::Return);
    game.waitForMap();
    EXPECT_EQ(game.system().GetVariable(5), 42);
}

TEST_F(Title, AReturnFadesInAgainWithoutTheAnimation) {
    game.startAtTitle();
    game.press(Key::Return);
    game.waitForMap();
    game.main().ChangeScene(Scenes::TITLE);
    // Only the 32 frames of the screen's fade pass; the 60 of the animation are left out.
    EXPECT_EQ(game.stepUntil([&] { return state() == State::TITLE; }), 32);
    game.press(Key::UpArrow);
    pressAndWait(Key::Return);
    EXPECT_GT(countPixels(game.picture(), near(TestGame::WINDOW_COLOR)), 100'000) << "the new map scene's skin";
}

} // namespace
} // namespace Tavek::Testing
