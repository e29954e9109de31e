/*
 * Drives the message, choice, money and toast windows frame by frame and checks their texts,
 * places, sounds and exact durations. Messages are queued by id and leave the queue when their
 * last page is done, while the window itself may stay open for a choice or a message that follows.
 * The lock count ties the tests together: it rises when a window opens and has to be back at 0
 * once the windows are closed. Frame counts are part of the expectations, so a changed animation
 * length shows here first.
 */
#include "WindowStage.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Speed = GameData::SystemData::MessageSpeed;
using State = MessageWindow::WindowState;
using Type = MessageWindow::WindowType;

// The aliases below share this fixture and only give the tests other suite names.
class Messages : public EventWindowTest {
protected:
    int push(std::string_view text, int align = 2, Type type = Type::MESSAGE) {
        return stage->message.PushMessage(text, align, type);
    }
    // Returns the number of frames it took, 0 if the state was already reached.
    int stepTo(State state) {
        return stepUntil([&] { return stage->message.getWndowState() == state; });
    }
    // Text is drawn in runs, so they are joined without separators; line breaks do not show in the
    // result.
    static std::string shown() {
        std::string text;
        for (const std::string& run : drawnTexts())
            text += run;
        return text;
    }
    void openChoices(std::vector<std::string> options) {
        stage->choices.Show(std::move(options));
        stepUntil([&] { return stage->choices.getWindowState() == ChoicesWindow::WindowState::SHOW_CHOICES; });
    }
    int awaitChoice() {
        stepUntil([&] { return stage->choices.GetResult() != ChoicesWindow::CHOICES_SELECTING; });
        return stage->choices.GetResult();
    }
};

using Choices = Messages;
using Notices = Messages;

// Twenty characters take 10 frames at two per frame, 20 at one and 40 at a half. The thirteen
// frames before that are the opening, in which no text appears.
TEST_F(Messages, AppearAtTheChosenSpeedWhichDecideDoesNotChange) {
    start();
    const std::pair<Speed, int> cases[] = {
        {Speed::IMMEDIATE, 1}, {Speed::FAST, 10}, {Speed::NORMAL, 20}, {Speed::SLOW, 40}};
    for (const auto& [speed, frames] : cases) {
        game.system().messageSpeed = speed;
        push("12345678901234567890");
        step(13);
        EXPECT_EQ(shown(), "");
        // The key is held through the whole text, so a shortcut on DECIDE would shorten the count.
        // It must be released for a frame before the next press can count as a new one.
        stage->loop.setKey(DECIDE, true);
        EXPECT_EQ(stepTo(State::SHOW_PAGEMARK), frames);
        stage->loop.setKey(DECIDE, false);
        step();
        press({DECIDE});
        stepTo(State::HIDE_WINDOW);
        step();
    }
}

TEST_F(Messages, WrapHoldAtAWaitMarkAndPage) {
    // A yellow picture stands in for the wait mark, so that it can be found by its colour.
    game.files.write("res/system/message_wait.png", Host::encodePng(blocks(2, {Colors::Yellow, Colors::Yellow}, 16)));
    start();
    // \H[Ada] looks the hero up by the old name and prints the current one, hence "Zed" below.
    game.party().setHeroName(game.hero.guId, "Zed");
    const std::string wide = "wrapping wrapping wrapping wrapping wrapping wrapping wrapping wrapping";
    const int id = push(R"(\H[Ada]: \c[FF0000]red\c \r[base,ruby]\w[0.5] then\!)"
                        "\n" +
                        wide + "\nfour\nfive");

    step(200);
    EXPECT_EQ(shown(), "Zed: red baseruby then");
    EXPECT_EQ(stage->message.getWndowState(), State::SHOW_WINDOW);
    EXPECT_EQ(boundsOf(game.picture(), near(Colors::Yellow)), (Rectangle{472, 484, 16, 16}));
    EXPECT_GT(countPixels(game.picture(), near(Colors::Red)), 20);

    press({DECIDE});
    EXPECT_EQ(countPixels(game.picture(), near(Colors::Yellow)), 0);
    stepTo(State::SHOW_PAGEMARK);
    // The wide line wraps into two, which fills the page of three lines and leaves "four" and
    // "five" for the next. The joined runs still equal the source, because the space at the break
    // is kept.
    EXPECT_TRUE(shown().ends_with(wide));
    EXPECT_EQ(drawnArea(), (Rectangle{120, 348, 720, 160}));
    keepPicture(game.picture(), "message");

    press({DECIDE});
    stepTo(State::SHOW_PAGEMARK);
    EXPECT_EQ(shown(), "fourfive");
    // The id stays queued until the last page is dismissed, not just until its text is out.
    EXPECT_TRUE(stage->message.IsQueuedMessage(id));
    EXPECT_EQ(stage->locks, 1);

    press({DECIDE});
    EXPECT_FALSE(stage->message.IsQueuedMessage(id));
    EXPECT_EQ(stepTo(State::HIDE_WINDOW), 12);
    EXPECT_EQ(stage->locks, 0);
}

TEST_F(Messages, ReopenOnlyForAnotherPlaceOrFrame) {
    start();
    push("one\\^");
    push("two\\^");
    push("three\\^", 0);
    const int last = push("four\\^ and more", 0, Type::DIALOGUE);

    int openings = 0;
    int locksBefore = 0;
    stepUntil([&] {
        // Compares the locks with those of the frame before, so a rise counts as one opening
        // however long the window stays.
        openings += stage->locks > std::exchange(locksBefore, stage->locks);
        return !stage->message.IsQueuedMessage(last) && !stage->message.isVisible();
    });
    // "two" reuses the window of "one"; "three" moves it, and "four" changes its frame.
    EXPECT_EQ(openings, 3);
    EXPECT_EQ(stage->locks, 0);
}

TEST_F(Messages, WithoutTextOrFrameStillWaitForThePlayer) {
    start();
    const int id = push("", 2, Type::NONE);
    step(100);
    EXPECT_EQ(drawnArea(), Rectangle{});
    EXPECT_TRUE(stage->message.IsQueuedMessage(id));
    press({DECIDE});
    EXPECT_FALSE(stage->message.IsQueuedMessage(id));
}

TEST_F(Messages, TakeTheirSkinAndTextColourFromTheirType) {
    constexpr Color PAPER{128, 128, 128};
    game.settings.messageWindow = game.addWindow("paper", PAPER).guId;
    start();
    const std::tuple<Type, Color, Color> cases[] = {{Type::DIALOGUE, PAPER, Colors::Black},
                                                    {Type::MESSAGE, TestGame::WINDOW_COLOR, Colors::White}};
    for (const auto& [type, skin, ink] : cases) {
        // Underlined spaces draw a plain bar in the text colour with no letters in the way, so a
        // single pixel can be probed.
        push("\\u    ", 1, type);
        stepTo(State::SHOW_PAGEMARK);
        const Host::Bitmap picture = game.picture();
        EXPECT_THAT(picture.at(480, 270), IsColor(skin));
        EXPECT_THAT(picture.at(140, 233), IsColor(ink)) << "the underline";
        press({DECIDE});
    }
}

TEST_F(Choices, KeepTheirQuestionOnScreenAndAnswerOnceClosed) {
    start();
    const int id = push("Which?\\^");
    // The wait ends in the very frame in which the message leaves the queue. The choices open
    // before the next update, which then tells the message window to stay.
    stepUntil([&] { return !stage->message.IsQueuedMessage(id); });
    openChoices({"Red", "Green", "Blue"});
    // UP wraps from the first option to the last, index 2. CANCEL does not answer here, and the
    // options remain.
    press({UP, CANCEL});
    EXPECT_TRUE(heard(game.main().se.select));
    step(30);
    EXPECT_THAT(drawnTexts(), ElementsAre("Which?", "Red", "Green", "Blue"));
    EXPECT_EQ(stage->locks, 2);
    keepPicture(game.picture(), "choices");

    press({DECIDE});
    // The result is held back until the options have closed, so a caller that sees it can go on at
    // once.
    EXPECT_EQ(stepUntil([&] { return stage->choices.GetResult() == 2; }), 11);
    EXPECT_TRUE(stage->message.isVisible());
    stepTo(State::HIDE_WINDOW);
    EXPECT_EQ(stage->locks, 0);
}

TEST_F(Choices, HandTheOpenWindowToTheMessageThatFollows) {
    start();
    const int id = push("Sure?\\^");
    stepUntil([&] { return !stage->message.IsQueuedMessage(id); });
    openChoices({"Yes"});
    press({DECIDE});
    awaitChoice();
    push("Good.");
    // An opening alone would take longer than this, so the text must have started in the window
    // that was kept.
    EXPECT_LT(stepTo(State::SHOW_PAGEMARK), 12);
    press({DECIDE});
    stepTo(State::HIDE_WINDOW);
    EXPECT_EQ(stage->locks, 0);
}

TEST_F(Choices, AreSelectedByOneTouchAndChosenByTheNext) {
    start();
    openChoices({"Red", "Green", "Blue"});
    // The first touch on the middle option only selects it, and one beside the options does
    // nothing. The second touch on it answers with index 1.
    click({480, 270});
    click({100, 270});
    step(20);
    EXPECT_TRUE(stage->choices.IsActive());
    click({480, 270});
    EXPECT_EQ(awaitChoice(), 1);
}

TEST_F(Choices, StandAtNinePlaces) {
    start();
    // Without text the window is 32 x 112: its margins, its text offsets and two rows.
    const std::tuple<int, bool, Point> cases[] = {
        {0, true, {32, 32}},    {2, false, {896, 32}},  {2, true, {896, 64}},
        {4, false, {464, 214}}, {7, false, {464, 396}}, {8, true, {896, 396}},
    };
    // Positions run row by row, so 2 is the top right and 7 the middle of the bottom row. On a
    // screen of 960 x 540 the right column starts at 960 - 32 - 32 = 896 and the bottom row at 540
    // - 112 - 32 = 396. The room for the money window moves the top right corner down by 32 and
    // leaves the top left and bottom right alone.
    for (const auto& [position, belowMoney, corner] : cases) {
        ChoicesWindow::nextPosition = position;
        ChoicesWindow::topMarginForMoneyWindow = belowMoney;
        stage->choices.Show({"", ""});
        step(13);
        EXPECT_EQ(drawnArea(), (Rectangle{corner.x, corner.y, 32, 112})) << position;
    }
    EXPECT_EQ(stage->locks, 1) << "options that replace others share their lock";
}

TEST_F(Choices, ClosedFromOutsideLeaveTheNextOnesToThePlayer) {
    start();
    stage->choices.Show({"a", "b"});
    step(3);
    // Closing from outside answers with 0, and that answer must not carry over to the next
    // options.
    stage->choices.Close();
    EXPECT_EQ(awaitChoice(), 0);

    // Even an empty list waits for the player, and moving the cursor in it still leads to 0.
    openChoices({});
    step(60);
    EXPECT_TRUE(stage->choices.IsActive());
    press({UP, DECIDE});
    EXPECT_EQ(awaitChoice(), 0);
    EXPECT_EQ(stage->locks, 0);
}

TEST_F(Notices, MoneyGrowsIntoTheCornerAndFollowsThePurse) {
    start();
    stage->money.Show();
    step(7);
    // About halfway through the opening the width is already at three quarters, 162 of 216, so the
    // growth is not linear.
    EXPECT_NEAR(drawnArea().width, 216 * 0.75, 1);
    EXPECT_THAT(drawnTexts(), IsEmpty());

    game.party().SetMoney(1234);
    step(6);
    EXPECT_EQ(drawnArea(), (Rectangle{732, 2, 216, 48}));
    EXPECT_THAT(drawnTexts(), ElementsAre("1234 G"));

    stage->money.Hide();
    EXPECT_EQ(stepUntil([&] { return stage->money.getWindowState() == MoneyWindow::WindowState::HIDE_WINDOW; }), 13);
}

TEST_F(Notices, AToastGoesByItselfOrAtAKey) {
    start();
    const auto framesLeft = [&] { return stepUntil([&] { return !stage->toast.isVisible(); }); };
    stage->toast.show("Saved");
    step(13);
    EXPECT_THAT(drawnTexts(), Contains("Saved"));
    // Sixty-one frames remain of the display, then twelve for closing.
    EXPECT_EQ(framesLeft(), 61 + 12);

    stage->toast.show("Saved");
    step(20);
    press({CANCEL});
    EXPECT_EQ(framesLeft(), 11);

    stage->toast.show("Saved");
    step(4);
    // A key during the opening turns the toast back from the size it has reached. It must not jump
    // to full size first, and only 3 frames are left instead of 11.
    const int reached = drawnArea().width;
    press({DECIDE});
    EXPECT_LE(drawnArea().width, reached);
    EXPECT_EQ(framesLeft(), 3);

    // The thirteenth update finds the opening over before it looks at the key.
    stage->toast.show("Saved");
    step(12);
    press({DECIDE});
    EXPECT_THAT(drawnTexts(), Contains("Saved"));
    EXPECT_EQ(framesLeft(), 60 + 12);
}

} // namespace
} // namespace Tavek::Testing
