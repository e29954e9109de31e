/*
 * Runs a list that shows all its items at once: an update moves `selected` or sets `result` from
 * the keys, then lets a pointer press pick a cell. Keys and pointer count items by `maxItems`
 * while drawing counts the span it is given, so a subclass must keep the two equal. `cellCorner`
 * serves both drawing and hit testing, which keeps them aligned.
 */
#include "ui/framework/SelectWindow.h"

#include "platform/input/Input.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

constexpr int TEXT_INDENT = 8;

} // namespace

void SelectWindow::Show() {
    result = Util::RESULT_SELECTING;
    ListWindow::Show();
}

void SelectWindow::UpdateCallback() {
    ProcSelect();
    blinker.update();
    if (InputCore::isPointerDown())
        clickSelect();
}

void SelectWindow::ProcSelect() {
    if (const auto moved = cursorAfterKeys()) {
        selected = *moved;
        playSelectSound();
    } else if (Input::KeyTest(Input::TRIGGER, Input::DECIDE)) {
        result = selected;
    } else if (Input::KeyTest(Input::TRIGGER, Input::CANCEL)) {
        cancel();
    }
}

/// The cursor wraps within its column, and along the whole list sideways.
std::optional<int> SelectWindow::cursorAfterKeys() const {
    // The index just past the full rows. With 7 items in 3 columns it is 6: up from 0 goes to 6,
    // but up from 1 finds no item at 7 and goes to 1 - 3 + 6 = 4. `columnNum` must not be 0.
    const int inFullRows = maxItems / columnNum * columnNum;
    if (!disableUpDown && Input::KeyTest(Input::REPEAT, Input::UP)) {
        if (selected >= columnNum)
            return selected - columnNum;
        return selected + inFullRows < maxItems ? selected + inFullRows : selected - columnNum + inFullRows;
    }
    if (!disableUpDown && Input::KeyTest(Input::REPEAT, Input::DOWN))
        return selected + columnNum < maxItems ? selected + columnNum : selected % columnNum;
    if (!disableLeftRight && Input::KeyTest(Input::REPEAT, Input::LEFT))
        return floorMod(selected - 1, maxItems);
    if (!disableLeftRight && Input::KeyTest(Input::REPEAT, Input::RIGHT))
        return floorMod(selected + 1, maxItems);
    return std::nullopt;
}

void SelectWindow::clickSelect() {
    for (int index = 0; index < maxItems; ++index) {
        // The pointer is in canvas coordinates, so the inner corner is added to the cell's.
        if (isPointerInside(innerCorner() + cellCorner(index), {cellWidth(), itemHeight})) {
            touchItem(index);
            return;
        }
    }
}

Vector2 SelectWindow::cellCorner(int index) const {
    return {index % columnNum * cellWidth(), gridTop() + index / columnNum * itemHeight};
}

void SelectWindow::DrawSelect(std::span<const MenuItem> items) const {
    for (int index = 0; index < countOf(items); ++index) {
        drawBox(cellCorner(index), {cellWidth(), itemHeight}, index == selected);
        DrawMenuItem(items[index], cellCorner(index));
    }
}

void SelectWindow::DrawMenuItem(const MenuItem& item, Vector2 pos) const {
    drawItem(item, pos, TEXT_INDENT, static_cast<float>(cellWidth()) - numberWidth(item));
}

} // namespace Tavek::Engine
