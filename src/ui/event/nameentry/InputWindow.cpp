/*
 * Runs the on-screen keyboard, turning keys and pointer into a cursor position and a report for
 * the current update. The cursor moves first, by key and then by pointer, and only then are
 * presses read, so a press acts on the cell just reached. Layout and movement rules come from the
 * current KeyboardPage, while this code holds the page index, the cursor and the report. The text
 * window reads that report afterwards, before the next update resets it.
 */
#include "ui/event/nameentry/InputWindow.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/input/InputCore.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

constexpr Vector2 START_DRAW_POSITION{10, 5};
constexpr float ROW_HEIGHT = 30;
/// What the window is higher than its rows.
constexpr float EXTRA_HEIGHT = 37.5f;
constexpr float DISTANCE_FROM_LASTCHARACTER_2_WINDOW_EDGE = 50;

constexpr Vector2 CHARACTER_HIGHLIGHT_OFFSET{-13, -3};
constexpr Vector2 CHARACTER_HIGHLIGHT_SIZE{40, 40};
constexpr Vector2 COMMAND_HIGHLIGHT_OFFSET{-8, -3};
constexpr Vector2 COMMAND_HIGHLIGHT_SIZE{80, 40};

/// From the window's corner to where the pointer finds the first cell.
constexpr Vector2 TOUCH_GRID_OFFSET{5, 15};
// How far into a wide column the pointer still finds its key.
constexpr float CHARACTER_TOUCH_WIDTH = 45;
constexpr float COMMAND_TOUCH_WIDTH = 90;

} // namespace

void InputWindow::LoadStrings(std::span<const std::string> loadStrings) {
    pages.clear();
    selectListIndex = 0;
    cursor = {};
    if (loadStrings.empty() || loadStrings.front().empty()) {
        pages.emplace_back("\\c", 0);
    } else {
        for (const std::string& layout : loadStrings) {
            // A page's number is its place among those kept, so an empty layout between two others
            // leaves no gap. Layouts beyond MAX_PAGES are ignored.
            if (!layout.empty() && countOf(pages) < MAX_PAGES)
                pages.emplace_back(layout, countOf(pages));
        }
    }
    InputWindow::Resize();
}

void InputWindow::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    CommonWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    selectListIndex = 0;
    cursor = {};
    canExecute = false;
    Resize();
    // Moves from the top edge to the middle, since windowPos is the window's centre. Five rows
    // make a height of 187.5, so the centre lies 93.75 below `y`.
    windowPos.y += maxWindowSize.y / 2;
}

void InputWindow::Resize() {
    // Measures all pages, not just the current one, so that turning a page does not change the
    // height. Needs at least one page, which LoadStrings ensures.
    const int maxRow = std::ranges::max_element(pages, {}, &KeyboardPage::rowCount)->rowCount();
    maxWindowSize.y = static_cast<float>(maxRow) * ROW_HEIGHT + EXTRA_HEIGHT;
}

void InputWindow::Hide() {
    CommonWindow::Hide();
    // Clears the report, so that a hidden keyboard does not go on repeating its last key press.
    inputState = InputType::NONE;
}

/// Every page has a key of two cells, so there is always a second column.
float InputWindow::offsetWidth() const {
    // The last column starts 50 before the right edge. A window 460 wide with 11 columns has (460
    // - 10 - 50) / 10 = 40 from one column to the next.
    return (maxWindowSize.x - START_DRAW_POSITION.x - DISTANCE_FROM_LASTCHARACTER_2_WINDOW_EDGE) /
           static_cast<float>(page().columnCount() - 1);
}

void InputWindow::UpdateCallback() {
    UpdateSelectRowColumn();
    UpdateSelectRowColumnByTouch();
    UpdateInput();
    blinker.update();
}

void InputWindow::UpdateSelectRowColumn() {
    for (const auto key : {Input::UP, Input::DOWN}) {
        if (Input::KeyTest(Input::REPEAT, key))
            moveCursor(page().SearchNextRow(cursor, key == Input::UP));
    }
    for (const auto key : {Input::LEFT, Input::RIGHT}) {
        if (Input::KeyTest(Input::REPEAT, key))
            moveCursor(page().SearchNextColumn(cursor, key == Input::LEFT));
    }
}

void InputWindow::moveCursor(Point to) {
    // The sound plays only when the cursor really moves, not when a search returns the cell it
    // started from.
    if (std::exchange(cursor, to) != to)
        Audio::PlaySound(p->game->se.select);
}

void InputWindow::UpdateSelectRowColumnByTouch() {
    if (!InputCore::isPointerHeld())
        return;
    const std::optional<Point> key = touchedKey();
    // Stays as it is once the pointer is released, which is how UpdateInput knows whether the
    // release was over a key. Off the keys the cursor keeps its place.
    canExecute = key.has_value();
    cursor = key.value_or(cursor);
}

std::optional<Point> InputWindow::touchedKey() const {
    const Vector2 at = InputCore::getTouchPos(0) - (windowPos - maxWindowSize / 2 + TOUCH_GRID_OFFSET);
    const Point cell = truncated(at / Vector2(offsetWidth(), ROW_HEIGHT));
    const InputObject& object = page().at(cell);
    // Measured from the left of the touched cell. With columns 100 apart, a pointer at 250 is 50
    // into column 2: too far for a character key, but still on a command.
    const float intoCell = at.x - static_cast<float>(cell.x) * offsetWidth();
    // The sign tests refuse points left of or above the grid, whatever cell they truncate to.
    if (at.x < 0 || at.y < 0 || object.isBlank() ||
        intoCell > (object.isCommand() ? COMMAND_TOUCH_WIDTH : CHARACTER_TOUCH_WIDTH))
        return std::nullopt;
    return page().keyAt(cell);
}

void InputWindow::UpdateInput() {
    // A report lasts for one update, so that one press types one character.
    inputState = InputType::NONE;
    if (Input::KeyTest(Input::TRIGGER, Input::DECIDE))
        ExecuteCommand();
    // Tested after the decide key, so when both are pressed in one update the report is a
    // deletion.
    if (Input::KeyTest(Input::TRIGGER, Input::CANCEL))
        inputState = InputType::DELETE;
    if (InputCore::isPointerUp() && canExecute)
        ExecuteCommand();
}

void InputWindow::ExecuteCommand() {
    const InputObject& key = page().at(cursor);
    inputState = key.GetInputState();
    if (inputState == InputType::CHARACTER) {
        // Other keys leave the previous character in place, so it is meaningful only together with
        // a CHARACTER report.
        currentInput = key.GetCharacter();
    } else if (inputState == InputType::TYPE) {
        selectListIndex = (selectListIndex + 1) % countOf(pages);
        // page() already means the new page here, so the old position is fitted to the new layout.
        // With three pages the index runs 0, 1, 2, 0.
        cursor = page().entryFrom(cursor);
    }
}

/// The window is initialised without a height, which leaves the drawing origin halfway down.
Vector2 InputWindow::cellCorner(Point cell) const {
    // With a height of 187.5 the first cell is drawn at y = 5 - 93.75 = -88.75 from the origin.
    return START_DRAW_POSITION + Vector2(cell.x, cell.y) * Vector2(offsetWidth(), ROW_HEIGHT) -
           Vector2(0, maxWindowSize.y / 2);
}

/// The highlight lies under the keys, so that an opaque skin does not hide the one it marks.
void InputWindow::DrawCallback() {
    DrawHighlightWindow();
    DrawInputObjects();
}

void InputWindow::DrawInputObjects() const {
    for (int y = 0; y < page().rowCount(); ++y) {
        // Rows may be shorter than the page is wide, so the row's own length sets the limit.
        for (int x = 0; x < countOf(page().row(y)); ++x)
            page().row(y)[x].Draw(*p, cellCorner({x, y}));
    }
}

void InputWindow::DrawHighlightWindow() const {
    const bool isCharacter = page().at(cursor).GetInputState() == InputType::CHARACTER;
    p->selBox.Draw(cellCorner(cursor) + (isCharacter ? CHARACTER_HIGHLIGHT_OFFSET : COMMAND_HIGHLIGHT_OFFSET),
                   isCharacter ? CHARACTER_HIGHLIGHT_SIZE : COMMAND_HIGHLIGHT_SIZE, blinker.getColor());
}

} // namespace Tavek::Engine
