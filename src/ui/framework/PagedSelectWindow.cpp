#include "ui/framework/PagedSelectWindow.h"

#include <algorithm>

#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

constexpr int RETURN_BOX_GAP = 20;

} // namespace

void PagedSelectWindow::Show() {
    ListWindow::Show();
    returnSelected = ReturnCursor::None;
    closeText = p->gs->glossary.battle_cancel;
}

void PagedSelectWindow::Hide() {
    ListWindow::Hide();
    result = Util::RESULT_SELECTING;
}

void PagedSelectWindow::setColumnNum(int num) {
    columnNum = num;
    pageNum = 0;
    itemNumPerPage = columnNum * rowNum;
}

void PagedSelectWindow::setRowNum(int num, bool useReturnButton, int margin) {
    marginRow = margin;
    rowNum = num;
    pageNum = 0;
    itemNumPerPage = columnNum * rowNum;
    itemHeight = Wrapping::divide(innerHeight, num + margin);
    if (useReturnButton)
        itemHeight -= Wrapping::divide(getReturnBoxHeight() + RETURN_BOX_GAP, num);
}

void PagedSelectWindow::UpdateCallback() {
    if (!cursorImgId) {
        cursorImgId = ImageHandle::load("./res/system/arrow.png");
        cursorImgWidth = Graphics::GetImageWidth(cursorImgId);
        cursorImgHeight = Graphics::GetImageHeight(cursorImgId);
    }
    ProcSelect();
    blinker.update();
    if (InputCore::isPointerDown())
        clickSelect();
}

void PagedSelectWindow::ProcSelect(bool isMute) {
    if (itemNumPerPage > 0)
        maxPage = (maxItems + itemNumPerPage - 1) / itemNumPerPage;
    if (maxItems == 0)
        returnSelected = ReturnCursor::Upwards;
    else if (moveCursor() && !isMute)
        playSelectSound();
    clampCursor();

    if (Input::KeyTest(Input::TRIGGER, Input::DECIDE)) {
        if (isReturnSelected())
            cancel();
        else
            result = selected;
    } else if (Input::KeyTest(Input::TRIGGER, Input::CANCEL) && !disableCancel) {
        cancel();
    }
}

/// True when a cursor key was taken, even if the cursor stays.
bool PagedSelectWindow::moveCursor() {
    if (Input::KeyTest(Input::REPEAT, Input::UP))
        moveUp();
    else if (Input::KeyTest(Input::REPEAT, Input::DOWN))
        moveDown();
    else if (!disableLeftAndRight && Input::KeyTest(Input::REPEAT, Input::LEFT))
        moveLeft();
    else if (!disableLeftAndRight && Input::KeyTest(Input::REPEAT, Input::RIGHT))
        moveRight();
    else
        return false;
    return true;
}

void PagedSelectWindow::moveUp() {
    const int above = selected - columnNum;
    switch (std::exchange(returnSelected, ReturnCursor::None)) {
    case ReturnCursor::None:
        if (above < pageStart())
            returnSelected = ReturnCursor::Upwards;
        else
            selected = above;
        break;
    case ReturnCursor::Upwards:
        selected = above < pageStart() ? above + itemNumPerPage : above;
        while (selected >= maxItems)
            selected -= columnNum;
        break;
    case ReturnCursor::Downwards: break;
    }
}

void PagedSelectWindow::moveDown() {
    const int below = selected + columnNum;
    switch (std::exchange(returnSelected, ReturnCursor::None)) {
    case ReturnCursor::None:
        if (below >= pageEnd())
            returnSelected = ReturnCursor::Downwards;
        else
            selected = below;
        break;
    case ReturnCursor::Downwards: selected = below >= pageEnd() ? pageStart() + below % columnNum : below; break;
    case ReturnCursor::Upwards: break;
    }
}

void PagedSelectWindow::moveLeft() {
    if (isReturnSelected())
        return;
    if (selected % columnNum != 0)
        --selected;
    else
        turnBack(itemNumPerPage - columnNum + 1);
}

void PagedSelectWindow::moveRight() {
    if (isReturnSelected())
        return;
    if (selected % columnNum != columnNum - 1)
        ++selected;
    else
        turnForward(itemNumPerPage - columnNum + 1);
}

void PagedSelectWindow::turnBack(int distance) {
    selected -= distance;
    if (selected < 0)
        selected += maxPage * itemNumPerPage;
}

void PagedSelectWindow::turnForward(int distance) {
    selected += distance;
    if (selected >= maxPage * itemNumPerPage)
        selected -= maxPage * itemNumPerPage;
    else if (selected >= maxItems)
        selected = maxItems - columnNum + maxItems % columnNum;
}

void PagedSelectWindow::clampCursor() {
    selected = std::max(std::min(selected, maxItems - 1), 0);
    if (itemNumPerPage > 0)
        pageNum = selected / itemNumPerPage;
}

int PagedSelectWindow::pageEnd() const {
    return std::min(pageStart() + itemNumPerPage, maxItems);
}

void PagedSelectWindow::clickSelect() {
    if (!clickReturnBox() && !clickPageButtons())
        clickItems();
}

bool PagedSelectWindow::clickReturnBox() {
    const Box box = getReturnBoxRect();
    if (!isPointerInside(innerCorner() + box.corner, box.size))
        return false;
    if (isReturnSelected()) {
        cancel();
    } else {
        returnSelected = ReturnCursor::Upwards;
        playSelectSound();
    }
    return true;
}

/// The band of the page marks turns back in its left half and forward in its right.
bool PagedSelectWindow::clickPageButtons() {
    if (maxPage < 2)
        return false;
    const Vector2 band = innerCorner() + Vector2(0, getPageButtonPosY());
    const int height = pageMarkSize().y + cursorImgHeight;
    const int half = innerWidth / 2;
    if (isPointerInside(band, {half, height}))
        turnBack(itemNumPerPage);
    else if (isPointerInside(band + Vector2(half, 0), {innerWidth - half, height}))
        turnForward(itemNumPerPage);
    else
        return false;
    clampCursor();
    playSelectSound();
    return true;
}

void PagedSelectWindow::clickItems() {
    for (int index = pageStart(); index < pageEnd(); ++index) {
        if (!isPointerInside(innerCorner() + Vector2(0, gridTop()) + cellCorner(index), {cellWidth(), itemHeight}))
            continue;
        if (isReturnSelected()) {
            returnSelected = ReturnCursor::None;
            selected = index;
            playSelectSound();
        } else {
            touchItem(index);
        }
        return;
    }
}

} // namespace Tavek::Engine
