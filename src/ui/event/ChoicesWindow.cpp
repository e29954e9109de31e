/*
 * Lets the player pick one option from a popup list and leaves its index for a caller that polls
 * for it. Show() stores the options and lays the window out; Update() then opens the animation,
 * reads pointer and keys while it is open, and sets the result once it has closed. The question's
 * message is closed one update later still. A click, the decide key and Close() all end in the
 * same closing animation, so run() alone takes the lock, releases it and publishes the result.
 */
#include "ui/event/ChoicesWindow.h"

#include <algorithm>

#include "core/RunReset.h"
#include "database/rom/GameSettings.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "ui/event/MessageWindow.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {

int ChoicesWindow::nextPosition = SELECTION_POS_CENTER;
bool ChoicesWindow::topMarginForMoneyWindow = false;

namespace {

constexpr int TEXT_OFFSET = 8;
/// The window's height and the pointer count this much for an option, though the boxes stand a little closer.
constexpr int LINE_HEIGHT = 48;
constexpr int BOX_HEIGHT = 44;
constexpr int BOX_GAP = 2;
constexpr int WINDOW_MARGIN = 32;

constexpr int PLACES_PER_SIDE = 3;
constexpr int TOP_RIGHT = 2;

// Show() does not reset these two, so a place set for one choice also holds for the next, until it
// is set again or this puts it back.
const RunReset reset(RunReset::Layer::Game, [] {
    ChoicesWindow::nextPosition = ChoicesWindow::SELECTION_POS_CENTER;
    ChoicesWindow::topMarginForMoneyWindow = false;
});

/// The centre along one side of the screen, for the places 0 (start), 1 (middle) and 2 (end).
float placeAlong(int screen, float window, int place) {
    // Keeps the window's edge 32 from the screen's: a window 200 wide on a screen 640 wide gets
    // the centres 132, 320 and 508.
    const auto inset = static_cast<float>(toInt(window / 2) + WINDOW_MARGIN);
    const float centres[] = {inset, static_cast<float>(screen / 2), static_cast<float>(screen) - inset};
    return centres[place];
}

Vector2 centreAt(int position, Vector2 size) {
    // Guards the index into the three centres. Position 5 gives column 5 % 3 = 2 and row 5 / 3 =
    // 1, the middle of the right side.
    if (position < 0 || position >= PLACES_PER_SIDE * PLACES_PER_SIDE)
        return {};
    const int drop = position == TOP_RIGHT && ChoicesWindow::topMarginForMoneyWindow ? WINDOW_MARGIN : 0;
    return {placeAlong(Graphics::ScreenWidth(), size.x, position % PLACES_PER_SIDE),
            placeAlong(Graphics::ScreenHeight(), size.y, position / PLACES_PER_SIDE) + drop};
}

} // namespace

ChoicesWindow::ChoicesWindow(WindowParamSet& res, ControlLock& lock, MessageWindow& question)
    : res(res), lock(lock), question(question), window(*res.game->catalog, res.gs->choicesWindow) {}

// The result goes back to CHOICES_SELECTING at once, so a poll cannot pick up the previous answer.
// A call between a result and the next update replaces Phase::Ending, and the question's message
// then stays open.
void ChoicesWindow::Show(std::vector<std::string> strs) {
    choices = std::move(strs);
    nowSelected = 0;
    result = CHOICES_SELECTING;
    forceProgress = false;
    phase = Phase::Starting;
    layOut();
}

void ChoicesWindow::layOut() {
    // A space sets the least height, so blank options still get a full row.
    Point largest{0, toInt(res.textDrawer.MeasureString(" ").y)};
    for (const std::string& choice : choices) {
        const Point measured = truncated(res.textDrawer.MeasureString(choice));
        largest = {std::max(largest.x, measured.x), std::max(largest.y, measured.y)};
    }
    textSize = {largest.x, largest.y};
    maxWindowSize = {textSize.x + 2 * (window.contentOffset().x + TEXT_OFFSET),
                     window.margins().y + LINE_HEIGHT * countOf(choices)};
    // The statics are read here alone; changing them later does not move a window that already
    // shows.
    windowPos = centreAt(nextPosition, maxWindowSize);
}

void ChoicesWindow::Close() {
    // The request waits in forceProgress until readKeys() runs. Before the first update after
    // Show() the window is not active yet, and the call has no effect.
    if (IsActive())
        forceProgress = true;
}

ChoicesWindow::WindowState ChoicesWindow::getWindowState() const {
    switch (animation.state()) {
    case PopupAnimation::State::OPENING_WINDOW: return WindowState::SHOW_WINDOW;
    case PopupAnimation::State::SHOW_WINDOW: return WindowState::SHOW_CHOICES;
    case PopupAnimation::State::CLOSING_WINDOW: return WindowState::HIDE_CHOICES;
    default: return WindowState::HIDE_WINDOW;
    }
}

void ChoicesWindow::Update() {
    switch (phase) {
    case Phase::Idle: break;
    case Phase::Starting:
        animation.open();
        phase = Phase::Running;
        [[fallthrough]];
    case Phase::Running: run(); break;
    // A frame after the result, so that a script can first queue the message that follows.
    case Phase::Ending:
        question.Close();
        phase = Phase::Idle;
        break;
    }
}

void ChoicesWindow::run() {
    if (animation.isOpen()) {
        readPointer();
        readKeys();
    }
    if (!animation.update())
        return;
    holdLock(animation.isOpen());
    if (!animation.isVisible()) {
        // The highlight may move until the window closes, so it becomes the result only now.
        result = nowSelected;
        phase = Phase::Ending;
    }
}

/// New options may replace those that show, and then share their lock.
void ChoicesWindow::holdLock(bool hold) {
    // Acts on a change alone, which keeps each LockControl() paired with one UnlockControl().
    if (std::exchange(holdsLock, hold) == hold)
        return;
    if (hold)
        lock.LockControl();
    else
        lock.UnlockControl();
}

void ChoicesWindow::readPointer() {
    if (!InputCore::isPointerDown())
        return;
    const Vector2 firstRow = windowPos - maxWindowSize / 2 + window.contentOffset();
    for (int index = 0; index < countOf(choices); ++index) {
        // Rows are 48 apart here but boxes 46, so the fourth row starts at 144 while its box is
        // drawn 138 below the first.
        if (!isPointerInside(firstRow + Vector2(0, index * LINE_HEIGHT),
                             {maxWindowSize.x - window.margins().x, LINE_HEIGHT}))
            continue;
        // The first click on an option highlights it, and a click on the highlighted one confirms
        // it.
        if (index == nowSelected)
            animation.close();
        else
            highlight(index);
    }
}

void ChoicesWindow::readKeys() {
    // A held arrow key comes before forceProgress, which stays set and closes the window on a
    // later frame.
    if (Input::KeyTest(Input::REPEAT, Input::UP))
        highlight(nowSelected - 1);
    else if (Input::KeyTest(Input::REPEAT, Input::DOWN))
        highlight(nowSelected + 1);
    else if (Input::KeyTest(Input::TRIGGER, Input::DECIDE) || forceProgress)
        animation.close();
}

void ChoicesWindow::highlight(int index) {
    // Wraps at both ends: with three options, -1 becomes 2 and 3 becomes 0.
    nowSelected = floorMod(index, countOf(choices));
    Audio::PlaySound(res.game->se.select);
}

void ChoicesWindow::Draw() {
    blinker.update();
    animation.drawFrame(window, windowPos, maxWindowSize);
    if (animation.isOpen())
        drawOptions();
}

void ChoicesWindow::drawOptions() const {
    // Centres the text in its box: a height of 24 gives an offset of 10 above and below, 44 in
    // all.
    const Vector2 boxOffset(TEXT_OFFSET, (BOX_HEIGHT - textSize.y) / 2);
    const Vector2 boxSize = textSize + boxOffset * 2;
    Vector2 text = windowPos - maxWindowSize / 2 + window.contentOffset() + TEXT_OFFSET;
    for (int index = 0; index < countOf(choices); ++index) {
        res.unselBox.Draw(text - boxOffset, boxSize);
        if (index == nowSelected)
            res.selBox.Draw(text - boxOffset, boxSize, blinker.getColor());
        res.textDrawer.DrawString(choices[index], text, Colors::White);
        text.y += BOX_HEIGHT + BOX_GAP;
    }
}

} // namespace Tavek::Engine
