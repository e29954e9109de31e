/*
 * Paints one page of a list: the item cells from the top and, stacked from the bottom upwards, the
 * return box, the page marks and the page arrows. The marks and arrows find their height through
 * `getReturnBoxHeight` and `pageMarkSize`, so a change to either moves what stands above. Item
 * indexes run through the whole list, not the page, which lets `DrawSelect` compare them with
 * `selected`.
 */
#include <algorithm>

#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {
namespace {

constexpr float BOX_INSET = 1;
constexpr int NUMBER_MARGIN = 8;
/// What an icon and the gaps take of a cell.
constexpr int LABEL_MARGINS = 64;

} // namespace

int PagedSelectWindow::getReturnBoxHeight() const {
    return std::min(itemHeight, LINE_HEIGHT);
}

PagedSelectWindow::Box PagedSelectWindow::getReturnBoxRect() const {
    const int height = getReturnBoxHeight();
    return {{(innerWidth - cellWidth()) * 0.5, innerHeight - height}, {cellWidth(), height}};
}

float PagedSelectWindow::getPageButtonPosY() const {
    return static_cast<float>(innerHeight - getReturnBoxHeight() - pageMarkSize().y - cursorImgHeight);
}

Point PagedSelectWindow::pageMarkSize() const {
    // Without an image, as after `WindowParamSet::clone`, the marks take no height and the arrows
    // move down to the return box. Otherwise one mark is half the width, since the image holds two
    // side by side.
    if (!p->pageImgId)
        return {};
    return {Graphics::GetImageWidth(p->pageImgId) / 2, Graphics::GetImageHeight(p->pageImgId)};
}

Vector2 PagedSelectWindow::cellCorner(int index) const {
    // The column comes from the index in the whole list, so a page must hold full rows. With 2
    // columns and 8 items a page, index 11 on page 1 is in column 1, row (11 - 8) / 2 = 1.
    return {index % columnNum * cellWidth(), (index - pageStart()) / columnNum * (itemHeight + itemOffset)};
}

void PagedSelectWindow::DrawSelect(std::span<const MenuItem> items, int x, int y) {
    for (int index = pageStart(); index < std::min(pageEnd(), countOf(items)); ++index) {
        const Vector2 corner = Vector2(x, y) + cellCorner(index);
        drawBox(corner + BOX_INSET, Vector2(cellWidth(), itemHeight) - 2 * BOX_INSET,
                index == selected && !isReturnSelected());
        DrawMenuItem(index, corner, items[index].enabled);
        drawItemLabel(items[index], corner);
    }
    if (maxPage < 2)
        return;
    drawPageMarks(maxPage, pageNum);
    if (marginRow >= 1)
        drawPageArrows();
}

void PagedSelectWindow::drawItemLabel(const MenuItem& item, Vector2 pos) const {
    // The number ends `NUMBER_MARGIN` short of the cell's right edge: in a cell of 200, one 20
    // wide once scaled starts at 172.
    drawItem(item, pos, (itemHeight - TEXT_HEIGHT) / 4,
             static_cast<float>(cellWidth() - NUMBER_MARGIN) - numberWidth(item) * NumScale);
}

MenuItem PagedSelectWindow::fitted(MenuItem item) const {
    const int width = cellWidth() - toInt(numberWidth(item) * NumScale) - LABEL_MARGINS;
    item.text = p->textDrawer.GetContentText(item.text, width, NameScale);
    return item;
}

void PagedSelectWindow::drawPageMarks(int count, int current) const {
    const Point mark = pageMarkSize();
    const bool sideBySide = innerWidth >= count * mark.x;
    const auto drawMark = [&](int page) {
        // Marks that fit are centred: five of 20 in a width of 200 start at 50. Otherwise they
        // overlap evenly: ten of 20 in 100 stand 8 apart, from 0 to 72.
        const int x =
            sideBySide ? (innerWidth - count * mark.x) / 2 + page * mark.x : (innerWidth - mark.x) * page / count;
        Graphics::DrawImage(p->pageImgId, x, innerHeight - getReturnBoxHeight() - mark.y,
                            Rectangle{page == current ? 0 : mark.x, 0, mark.x, mark.y});
    };
    // From both ends inward, so that where marks overlap the current one lies on top.
    for (int page = 0; page < current; ++page)
        drawMark(page);
    for (int page = count - 1; page >= current; --page)
        drawMark(page);
}

void PagedSelectWindow::drawPageArrows() const {
    // Rows that reach lower, counted without their gaps, push the arrows down.
    const int y = std::max(toInt(getPageButtonPosY()), itemNumPerPage * itemHeight / columnNum);
    Graphics::DrawImage(cursorImgId, 0, y);
    drawRightArrow(y);
}

void PagedSelectWindow::drawRightArrow(int y) const {
    Graphics::DrawImage(cursorImgId, Rectangle{innerWidth, y, -cursorImgWidth, cursorImgHeight},
                        Rectangle{0, 0, cursorImgWidth, cursorImgHeight});
}

void PagedSelectWindow::DrawReturnBox(bool isConfig) {
    if (isConfig)
        closeText = p->gs->glossary.close;
    const Box box = getReturnBoxRect();
    drawBox(box.corner, box.size, isReturnSelected());
    p->textDrawer.DrawString(closeText, box.corner, box.size, TextDrawer::HorizontalAlignment::Center,
                             TextDrawer::VerticalAlignment::Center, Colors::White, NameScale);
}

} // namespace Tavek::Engine
