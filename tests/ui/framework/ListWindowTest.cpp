/*
 * Checks how list windows open, close, page and answer to keys and pointer, in a game that has
 * come as far as its title. A test sets up a window and hands it to `run`, whose task updates and
 * draws it while the game is stepped, so later presses and clicks reach it in those frames.
 * Outcomes are read straight from the window's fields.
 */
#include <gtest/gtest.h>

#include "support/Pictures.h"
#include "support/TestGame.h"
#include "ui/framework/AskWindow.h"
#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {
namespace {

using Host::Key;
using State = CommonWindow::WindowState;

/// Thirteen items in two columns of six rows. Its inner area runs from (188, 78) to (772, 462), in cells of 292 x 43.
class Thirteen : public PagedSelectWindow {
public:
    void open(ParamSet& params) {
        Initialize(params, 480, 270, 600, 400);
        setColumnNum(2);
        setRowNum(6, true, 1);
        // The member `maxItems` doubles as the counter, so it ends at 13, the number of items.
        for (maxItems = 0; maxItems < 13; ++maxItems)
            items.push_back({.text = "Item " + std::to_string(maxItems), .enabled = maxItems != 3, .num = maxItems});
        Show();
    }

private:
    void DrawCallback() override {
        DrawSelect(items);
        DrawReturnBox();
    }

    std::vector<MenuItem> items;
};

class ListWindows : public testing::Test {
protected:
    ListWindows() {
        game.files.write("res/system/page_icons.png",
                         Host::encodePng(Testing::blocks(2, {Colors::Yellow, Colors::Gray}, 12)));
        game.files.write("res/system/arrow.png", Host::encodePng(Testing::blocks(2, {Colors::Red, Colors::Blue}, 16)));
        game.start();
        params = WindowParamSet(game.main());
        game.waitForTitle();
    }

    /// Steps and draws the window in every frame, as its owner would.
    void run(CommonWindow& window, int frames = 9) {
        // The task keeps a reference and stays queued after this returns, so the window has to
        // outlive the last step of the game.
        game.main().pushTask([&window] {
            window.Update();
            window.Draw();
            return true;
        });
        game.step(frames);
    }

    Testing::TestGame game;
    WindowParamSet params;
};

TEST_F(ListWindows, OpenOverEightFramesAndCloseFromFullSize) {
    Thirteen list;
    list.open(params);
    run(list, 5);
    EXPECT_NEAR(list.windowSize.x, 600 * 0.875f, 0.01f);

    // Hiding a window that is still opening first jumps it to 600 x 400, and the eight closing
    // frames count from there.
    list.Hide();
    game.step(1);
    EXPECT_EQ(list.windowSize, Vector2(600, 400));
    EXPECT_EQ(game.stepUntil([&] { return list.windowState == State::HIDE_WINDOW; }), 8);
}

TEST_F(ListWindows, PageByKeys) {
    Thirteen list;
    list.open(params);
    run(list, 12);

    // Paging keeps the row and falls back to the last item where the target cell is empty: Left
    // from 0 aims at 13 and gets 12. Up and Down pass through the return box, which leaves
    // `selected` as it was.
    const struct {
        int from;
        std::vector<Key> keys;
        int to;
        bool onReturnBox = false;
    } cases[] = {
        {1, {Key::RightArrow}, 12},
        {11, {Key::RightArrow}, 12},
        {12, {Key::RightArrow}, 12},
        {12, {Key::LeftArrow}, 1},
        {0, {Key::LeftArrow}, 12},
        {1, {Key::UpArrow, Key::LeftArrow}, 1, true},
        {1, {Key::UpArrow, Key::UpArrow}, 11},
        {1, {Key::UpArrow, Key::DownArrow}, 1},
        {11, {Key::DownArrow, Key::DownArrow}, 1},
        {12, {Key::DownArrow, Key::DownArrow}, 12},
    };
    for (const auto& [from, keys, to, onReturnBox] : cases) {
        list.selected = from;
        // The sixth case ends on the return box, so that is undone too. The frame after it lets
        // the window turn to the page of `from`.
        list.returnSelected = PagedSelectWindow::ReturnCursor::None;
        game.step();
        for (const Key key : keys)
            game.press(key);
        EXPECT_EQ(list.selected, to) << "from " << from;
        EXPECT_EQ(list.pageNum, to / 12);
        EXPECT_EQ(list.isReturnSelected(), onReturnBox);
    }
}

TEST_F(ListWindows, PageAndChooseByPointer) {
    Thirteen list;
    list.open(params);
    run(list, 12);

    // x 600 is past the column border at 480, and y 184 is 106 below the top, in row 2, so this is
    // item 2 * 2 + 1. The first click selects, the second chooses.
    game.click({600, 78 + 43 * 2 + 20});
    EXPECT_EQ(list.selected, 5);
    EXPECT_EQ(list.result, Util::RESULT_SELECTING);
    game.click({600, 78 + 43 * 2 + 20});
    EXPECT_EQ(list.result, 5);

    // Back from the first page lands on the last, which has no sixth item.
    game.click({200, 400});
    EXPECT_EQ(list.selected, 12);
    EXPECT_EQ(list.pageNum, 1);

    game.click({480, 440});
    EXPECT_TRUE(list.isReturnSelected());
    game.click({480, 440});
    EXPECT_EQ(list.result, Util::RESULT_CANCEL);
}

TEST_F(ListWindows, AQuestionMovesOnlySideways) {
    AskWindow ask;
    ask.Initialize(params, 480, 270, 400, 160);
    ask.setInfo("Sure?", "Yes", "No");
    ask.Show();
    run(ask, 12);

    game.press(Key::DownArrow);
    EXPECT_EQ(ask.selected, 0);
    game.press(Key::LeftArrow);
    EXPECT_EQ(ask.selected, 1);
    // The cursor is on No, so the first click on Yes only moves it.
    game.click({400, 320});
    EXPECT_EQ(ask.result, Util::RESULT_SELECTING);
    game.click({400, 320});
    EXPECT_EQ(ask.result, AskWindow::RESULT_OK);
}

} // namespace
} // namespace Tavek::Engine
