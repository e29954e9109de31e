/*
 * Draws a choice list and, in the 3D battle, takes the taps on it. Draw has layOut compute where
 * the parts go, once per call, and hands that Layout to both the tap handling and the drawing, so
 * what is tapped is where it is drawn. The Layout does not depend on the cursor and stays valid
 * when a tap turns the page. Taps come before the drawing, so the same frame already shows their
 * effect.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/view/ChoiceWindowDrawer.h"
#include "battle/view/ImageSize.h"
#include "core/Text.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

using Horizontal = TextDrawer::HorizontalAlignment;
using Vertical = TextDrawer::VerticalAlignment;

/// What a choice's text leaves of its column, for the frame and the icon.
constexpr int TEXT_ALLOWANCE = 64;
constexpr int DESCRIPTION_LINE_HEIGHT = 32;

} // namespace

/// Positions count from the window's top left corner.
struct ChoiceWindowDrawer::Layout {
    // `slot` counts from the first choice of the page. With 2 columns, a grid at (16, 16), cells
    // of 150 by 40 and a spacing of (10, 5), slot 3 is at (176, 61).
    Vector2 choicePosition(int slot) const {
        return Vector2(grid.x + slot % columns * cell.x + spacing.x, grid.y + slot / columns * cell.y + spacing.y);
    }
    // The spacing is taken off on both sides, so neighbouring buttons stand twice the spacing
    // apart.
    Vector2 choiceSize() const { return Vector2(cell.x - 2 * spacing.x, cell.y - 2 * spacing.y); }
    // The drawing is shifted by the viewport but the pointer is not, hence the origin.
    bool isTapped(Vector2 position, Vector2 size) const { return isPointerInside(origin + position, size); }

    Vector2 origin;
    /// The upper frame, without the text area.
    Point frame;
    /// What that frame's margins and the footer leave.
    Rectangle grid;
    int columns = 1;
    // Includes the spacing around the button.
    Point cell;
    Point spacing;
    Point arrowSize;
    int arrowY = 0;
    Vector2 cancelPosition;
    Vector2 cancelSize;
};

// Room for the page marks is kept even when a single page shows none, so the grid keeps its height
// when the number of pages changes. An image 24 high with a margin of 4 takes 32.
int ChoiceWindowDrawer::GetFooterItemHeight() const {
    const int pageMarks = IsDisplayPageIcon ? sizeOf(PageIconId).y + 2 * PageIconMarginPixel : 0;
    return pageMarks + (CancelButtonText.empty() ? 0 : CancelButtonHeight);
}

ChoiceWindowDrawer::Layout ChoiceWindowDrawer::layOut(Vector2 windowPosition, Vector2 windowSize) const {
    Layout layout;
    layout.origin = windowPosition;
    const Point frame = layout.frame = truncated({windowSize.x, windowSize.y - TextAreaSize.y});

    // A skin's margins come from a file: they may take the whole frame, but no more.
    const auto within = [](int margin, int length) { return std::clamp(margin, 0, std::max(length, 0)); };
    // The inner limit in `within` keeps the upper bound from falling below 0 when the text area is
    // taller than the window, as std::clamp is undefined with crossed bounds.
    const int left = within(BaseWindowDrawer.paddingLeft(), frame.x);
    const int right = within(BaseWindowDrawer.paddingRight(), frame.x);
    const int top = within(BaseWindowDrawer.paddingTop(), frame.y);
    const int bottom = within(BaseWindowDrawer.paddingBottom(), frame.y);
    const int footer = GetFooterItemHeight();
    // A frame of 400 by 300 with margins of 16 and a footer of 38 leaves a grid of 368 by 230.
    layout.grid = {left, top, frame.x - left - right, frame.y - top - bottom - footer};

    layout.columns = ColumnCount;
    // The empty rows for the arrows take their share of the height: 230 over 4 rows and 1 empty
    // one gives cells 46 high.
    layout.cell = {layout.grid.width / ColumnCount, layout.grid.height / (RowCount + marginRow)};
    // A single column or row has no neighbour to keep apart from and fills its cell.
    layout.spacing = {ColumnCount > 1 ? ColumnSpaceMarginPixel : 0, RowCount > 1 ? RowSpaceMarginPixel : 0};
    layout.arrowSize = sizeOf(cursorImgId);
    layout.arrowY = frame.y - layout.arrowSize.y - footer;
    layout.cancelSize = Vector2(layout.grid.width / 2, CancelButtonHeight);
    // The button is half as wide as the grid and centred in the frame. With a frame of 400 and a
    // grid of 368 it is 184 wide and starts at 200 - 92 = 108.
    layout.cancelPosition = Vector2(frame.x / 2 - layout.grid.width / 4, frame.y - bottom - CancelButtonHeight);
    return layout;
}

void ChoiceWindowDrawer::Draw(Vector2 windowPosition, Vector2 windowSize, HeaderStyle, FooterStyle footerStyle) {
    const Layout layout = layOut(windowPosition, windowSize);
    if (!owner.IsBattle2D() && InputCore::isPointerDown())
        takeTap(layout);

    // From here to RestoreViewport, drawing counts from the window's corner. A return in between
    // would leave the viewport set for whatever is drawn next.
    Graphics::SetViewport(toInt(windowPosition.x), toInt(windowPosition.y), toInt(windowSize.x), toInt(windowSize.y));
    BaseWindowDrawer.Draw({}, Vector2(layout.frame.x, layout.frame.y));
    if (hasPageArrows())
        drawPageArrows(layout);
    drawChoices(layout);
    if (IsDisplayPageIcon && TotalPageCount() > 1)
        drawPageMarks(layout);
    if (!CancelButtonText.empty())
        drawCancelButton(layout);
    if (TextAreaSize.y > 0)
        BaseWindowDrawer.Draw(Vector2(0, layout.frame.y - WindowFrameThickness), TextAreaSize);
    if (footerStyle == FooterStyle::PageText)
        drawPageText(layout, windowSize.y - static_cast<float>(BaseWindowDrawer.paddingBottom()));
    else if (footerStyle == FooterStyle::InfoDescription)
        drawDescription(layout);
    Graphics::RestoreViewport();
}

// Both arrows show on every page, since turning goes round from the last page to the first. The
// right one is the same image mirrored.
void ChoiceWindowDrawer::drawPageArrows(const Layout& layout) const {
    const Rectangle image = wholeOf(cursorImgId);
    Graphics::DrawImage(cursorImgId, 0, layout.arrowY);
    Graphics::DrawImage(cursorImgId, {layout.frame.x - image.width, layout.arrowY, image.width, image.height},
                        WindowDrawer::CalcSourceRect(image, true, false));
}

void ChoiceWindowDrawer::drawChoices(const Layout& layout) const {
    // In an empty list endOfPage is 0, so the loop below draws nothing and this single button
    // stands in, without a cursor.
    if (choiceItemList.empty()) {
        const Vector2 position = layout.choicePosition(0);
        ChoiceItemBackgroundDrawer.Draw(position, layout.choiceSize());
        textDrawer.DrawString(ItemNoneText, position + ChoiceItemTextPositionOffset,
                              Vector2(layout.cell.x, layout.cell.y), Horizontal::Left, Vertical::Center,
                              EnableItemTextColor, ItemTextScale);
    }
    for (int index = firstOnPage(); index < endOfPage(); ++index) {
        const Vector2 position = layout.choicePosition(index - firstOnPage());
        drawButton(position, layout.choiceSize(), isCursorOn(index));
        drawChoice(choiceItemList[index], position, layout);
    }
}

void ChoiceWindowDrawer::drawButton(Vector2 position, Vector2 size, bool hasCursor) const {
    ChoiceItemBackgroundDrawer.Draw(position, size);
    if (hasCursor)
        CursorDrawer.Draw(position, size, CursorColor);
}

void ChoiceWindowDrawer::drawChoice(const ChoiceItemData& choice, Vector2 position, const Layout& layout) const {
    const Vector2 size = layout.choiceSize();
    if (choice.iconRef) {
        const Point corner = truncated(position + ChoiceItemIconPositionOffset);
        // Centres the icon in the height of the button; an icon taller than the button gives a
        // negative value and moves up.
        const int lowered = (toInt(size.y) - Resource::Icon::ICON_HEIGHT) / 2;
        Graphics::DrawImage(choice.iconImageId, corner.x, corner.y + lowered, choice.iconRef->getRect());
    }

    const auto write = [&](const std::string& text, Vector2 offset, Horizontal alignment) {
        textDrawer.DrawString(text, position + offset, size, alignment, Vertical::Center,
                              choice.enable ? EnableItemTextColor : DisableItemTextColor, ItemTextScale);
    };
    // The text gets its column's share of the frame, less the allowance: a frame of 400 with two
    // columns leaves 136.
    write(textDrawer.GetContentText(choice.text, layout.frame.x / ColumnCount - TEXT_ALLOWANCE, ItemTextScale),
          ChoiceItemTextPositionOffset, Horizontal::Left);
    // The number is aligned to the right within the same button size as the text, so its offset
    // usually has to be negative to leave a margin.
    if (!choice.number.empty())
        write(choice.number, ChoiceItemNumberPositionOffset, Horizontal::Right);
}

// The image holds the mark of the current page, and beside it that of any other.
void ChoiceWindowDrawer::drawPageMarks(const Layout& layout) const {
    const Point mark{sizeOf(PageIconId).x / 2, sizeOf(PageIconId).y};
    const int pages = TotalPageCount();
    for (int page = 1; page <= pages; ++page) {
        // Places the marks around the middle of the grid. Two pages with marks 20 wide start at
        // -20 and 0 from the centre.
        Graphics::DrawImage(PageIconId, layout.grid.center().x + mark.x * (page - 1 - pages / 2),
                            layout.grid.bottom() + PageIconMarginPixel,
                            Rectangle{page == CurrentPageCount() ? 0 : mark.x, 0, mark.x, mark.y});
    }
}

void ChoiceWindowDrawer::drawCancelButton(const Layout& layout) const {
    drawButton(layout.cancelPosition, layout.cancelSize, CurrentSelectItemType == ItemType::Cancel);
    textDrawer.DrawString(CancelButtonText, layout.cancelPosition, layout.cancelSize, Horizontal::Center,
                          Vertical::Center, EnableItemTextColor);
}

void ChoiceWindowDrawer::drawPageText(const Layout& layout, float y) const {
    textDrawer.DrawString(fmt::format("◀ {}/{} ▶", CurrentPageCount(), TotalPageCount()), Vector2(layout.grid.x, y),
                          layout.grid.width, Horizontal::Center, Colors::White);
}

void ChoiceWindowDrawer::drawDescription(const Layout& layout) const {
    // The width is that of the grid, though the text stands below it in the text area.
    const auto room = static_cast<float>(layout.grid.width);
    Vector2 position(layout.grid.x, layout.frame.y);
    for (const std::string& line : Text::splitLines(FooterMainDescriptionText)) {
        const float width = textDrawer.MeasureString(line).x;
        // Each line is shrunk on its own to fit: 500 wide in a room of 400 is drawn at 0.8. The
        // test for a width above 0 keeps an empty line from dividing by zero when the room is
        // negative.
        textDrawer.DrawString(line, position, Colors::White, width > room && width > 0 ? room / width : 1);
        position.y += DESCRIPTION_LINE_HEIGHT;
    }
}

void ChoiceWindowDrawer::takeTap(const Layout& layout) {
    if (hasPageArrows())
        clickPageCursor(layout);
    // Selecting a choice stays on the page, so the bounds do not move during the loop.
    for (int index = firstOnPage(); index < endOfPage(); ++index) {
        if (layout.isTapped(layout.choicePosition(index - firstOnPage()), layout.choiceSize()))
            clickSelect(index);
    }
    if (!CancelButtonText.empty() && layout.isTapped(layout.cancelPosition, layout.cancelSize))
        clickCancelSelect();
}

void ChoiceWindowDrawer::clickSelect(int index) {
    // The first tap on a choice moves the cursor there and the next one confirms it. Confirming a
    // disabled choice leaves `decided` false.
    if (isCursorOn(index)) {
        decided = choiceItemList[index].enable;
    } else {
        SelectItem(index);
        playSelectSound();
    }
}

void ChoiceWindowDrawer::clickCancelSelect() {
    // Has to be read before the cursor moves, or the first tap on the button would already confirm
    // it.
    decided = CurrentSelectItemType == ItemType::Cancel;
    CurrentSelectItemType = ItemType::Cancel;
}

// Each half of the strip that the arrows stand in turns a page.
void ChoiceWindowDrawer::clickPageCursor(const Layout& layout) {
    const Vector2 half(layout.frame.x / 2, layout.arrowSize.y);
    const Vector2 left(0, layout.arrowY + layout.grid.y);
    if (layout.isTapped(left, half))
        SelectPrevColumnItem(ColumnCount);
    else if (layout.isTapped(left + Vector2(half.x, 0), half))
        SelectNextColumnItem(ColumnCount);
    else
        return;
    playSelectSound();
}

} // namespace Tavek::Engine
