/*
 * Plays the title's opening in steps and turns the settings into pixels. SetTitleData comes first,
 * since Update and Draw both follow the pointer it stores. Update moves the animation state on and
 * places the logo and the choices as fractions of the screen. Draw multiplies those fractions by
 * the render size. A horizontal row is the exception: Draw lays it out, because it needs that
 * size. Drawing also stores pixel positions in the objects, and selectItemAt and
 * DrawEditGridAndPoint read these, so they reflect the last Draw that included the choices.
 */
#include "shell/title/TitleDrawer.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/resource/Sprite.h"
#include "database/resource/Window.h"
#include "host/Engine.h"
#include "platform/gfx/Graphics.h"
#include "shell/title/TitleGrid.h"

namespace Tavek::Engine {
namespace {

using Alignment = TitleScreen::ContentAlignment;
using Orientation = TitleScreen::SelectItemSortOrientation;
using Horizontal = TextDrawer::HorizontalAlignment;
using Vertical = TextDrawer::VerticalAlignment;

/// How far the outer choices lie towards the edges of their cell.
constexpr float ITEM_SPREAD = 0.8f;
// Measured as text and scaled, this is the least gap in a row; wider cursor borders take its
// place.
constexpr std::string_view SMALLEST_ITEM_GAP = "  ";

/// The version that is not worth showing.
constexpr std::string_view FIRST_VERSION = "1.0";
constexpr float VERSION_MARGIN = 3;
constexpr float VERSION_SCALE = 0.5f;

constexpr Color GUIDE_GREEN{0, 255, 0};
constexpr Color GUIDE_CYAN{0, 255, 255};
constexpr int GUIDE_MARK_SIZE = 8;

/// Where in their cell the three choices stand.
std::array<Alignment, 3> itemAlignments(Orientation orientation) {
    using enum Rom::GameSettings::TitleScreen::ContentAlignment;
    // The order is that of the kinds, so with DiagonalRightUp NewGame stands at the top right and
    // Option at the bottom left. Update keeps Horizontal away from here.
    switch (orientation) {
    case Orientation::Vertical: return {TopCenter, MiddleCenter, BottomCenter};
    case Orientation::DiagonalRightUp: return {TopRight, MiddleCenter, BottomLeft};
    case Orientation::DiagonalRightDown: return {TopLeft, MiddleCenter, BottomRight};
    default: return {};
    }
}

// The exact comparisons hold because anchorOf yields just 0, 0.5 or 1.
Horizontal horizontalOf(Vector2 anchor) {
    return anchor.x == 0 ? Horizontal::Left : anchor.x == 1 ? Horizontal::Right : Horizontal::Center;
}

Vertical verticalOf(Vector2 anchor) {
    return anchor.y == 0 ? Vertical::Top : anchor.y == 1 ? Vertical::Bottom : Vertical::Center;
}

Vector2 bordersOf(const WindowDrawer& frame) {
    return Vector2{frame.paddingLeft(), frame.paddingTop()} + Vector2{frame.paddingRight(), frame.paddingBottom()};
}

// A centre at (100, 50) gives the corner (96, 46).
Point markCorner(Vector2 centre) {
    return truncated(centre - GUIDE_MARK_SIZE / 2.0f);
}

void drawMark(Vector2 centre, Color color) {
    const Point corner = markCorner(centre);
    Graphics::DrawFillRect(corner.x, corner.y, GUIDE_MARK_SIZE, GUIDE_MARK_SIZE, color);
}

} // namespace

// A setting that finds no resource is passed over: without a background image drawBackground fills
// the area with blue, and without a cursor image Draw leaves the cursor out.
void TitleDrawer::SetTitleData(const TitleScreen& title, const Catalog& catalog) {
    titleScreen = &title;
    if (const auto* image = catalog.getItemFromGuid<Resource::Sprite>(title.titleBackgroundImage))
        backgroundImage = ImageHandle::load(image->path);
    titleLogo.load(title, catalog);
    selectItems[numberOf(SelectItemKind::NewGame)].itemText = title.selectItemNewGameText;
    selectItems[numberOf(SelectItemKind::Continue)].itemText = title.selectItemContinueText;
    selectItems[numberOf(SelectItemKind::Option)].itemText = title.selectItemOptionText;
    if (const auto* frame = catalog.getItemFromGuid<Resource::Window>(title.cursorGraphics)) {
        cursorImage = ImageHandle::load(frame->path);
        cursorDrawer = {frame, cursorImage};
    }
}

// The texts, the settings pointer and the animation state stay.
void TitleDrawer::Release() {
    backgroundImage.reset();
    titleLogo.Release();
    cursorImage.reset();
}

// The logo's routine is not touched here; the next Update finds Wait and starts it afresh.
void TitleDrawer::Reset() {
    currentSelectItemIndex = 0;
    animationState = AnimationState::Wait;
}

void TitleDrawer::Update() {
    stepAnimation();
    const Alignment place = titleScreen->titleLogoDisplayPosition;
    // Using the place both as cell and as point within it pushes the logo to the rim of the
    // screen: TopLeft gives (0, 0), MiddleCenter (0.5, 0.5) and BottomRight (1, 1).
    titleLogo.viewport = TitleGrid::ToViewportGridRect(place, place);
    if (titleScreen->selectItemSortOrientation != Orientation::Horizontal)
        layOutItems();
}

void TitleDrawer::stepAnimation() {
    // One call handles one state, so a change takes effect on the next Update.
    switch (animationState) {
    case AnimationState::Wait:
        titleLogo.StartAnimation(entranceAnimation(titleScreen->titleAnimation));
        titleLogo.ResetAnimationValue();
        animationState = AnimationState::TitleLogo;
        break;
    case AnimationState::TitleLogo:
        titleLogo.UpdateAnimation();
        // Read after the step, because StartAnimation clears the flag and the routine raises it.
        // With no animation it stays false, and the choices follow at once.
        if (!titleLogo.isPlayAnimation)
            animationState = AnimationState::SelectItem;
        break;
    case AnimationState::SelectItem:
        // The choices have no entrance of their own.
        cursor.StartAnimation(loopAnimation(titleScreen->cursorAnimation));
        cursor.ResetAnimationValue();
        // From here IsPlayAnimation is false, which lets TitleScene accept input.
        animationState = AnimationState::End;
        break;
    case AnimationState::End: cursor.UpdateAnimation(); break;
    }
}

// A restart alone would keep the old frame count and colour. Clearing them too shows the cursor at
// full opacity right after a move, even if it had just blinked out.
void TitleDrawer::ResetCursorAnimation() {
    cursor.RestartAnimation();
    cursor.ResetAnimationValue();
}

void TitleDrawer::layOutItems() {
    const auto alignments = itemAlignments(titleScreen->selectItemSortOrientation);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        // The origin matches the place in the cell, so the top choice hangs below its anchor and
        // the bottom one stands above it.
        selectItems[i].origin = alignments[i];
        selectItems[i].viewport =
            TitleGrid::ToViewportGridRect(titleScreen->selectItemPosition, alignments[i], ITEM_SPREAD);
    }
}

// A row depends on the widths of its texts, and so on the render size.
void TitleDrawer::layOutItemsInRow(const Target& target) {
    const float smallestGap = std::trunc(target.scale * selectItemDrawer.MeasureString(SMALLEST_ITEM_GAP).x);
    // The borders count because the cursor's frame reaches beyond the text on both sides and must
    // find room between two choices.
    const float gap = std::max(bordersOf(cursorDrawer).x, smallestGap);
    float textWidth = 0;
    for (const SelectItem& item : selectItems)
        textWidth += textSize(item).x;
    // Three choices have two gaps between them.
    const float total = std::trunc((ITEM_COUNT - 1) * gap + target.scale * textWidth);

    const Alignment place = titleScreen->selectItemPosition;
    const Vector2 centre = TitleGrid::ToViewportGridRect(place, Alignment::MiddleCenter);
    // The column, 0, 1 or 2, decides how much of the row lies left of the cell's centre: none,
    // half or the whole. In the middle column of a 1280 wide target, a row of 400 starts at 640 -
    // 200 = 440.
    float x = target.size.x * centre.x - total * TitleGrid::cellOf(place).x / 2;
    for (SelectItem& item : selectItems) {
        // Stored as a fraction again, since drawItem and drawCursor multiply by the target size.
        // MiddleLeft makes x the left edge of the text.
        item.viewport = {x / target.size.x, centre.y};
        item.origin = Alignment::MiddleLeft;
        x += gap + target.scale * textSize(item).x;
    }
}

// Needs the positions drawItem has stored. Text sizes are taken unscaled, so the boxes fit what
// was drawn when the render size equals the canvas size, as it does in TitleScene. Disabled
// choices are found too, and where boxes overlap the first kind wins.
std::optional<TitleDrawer::SelectItemKind> TitleDrawer::selectItemAt(Vector2 point) const {
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const SelectItem& item = selectItems[i];
        const Vector2 corner = item.position - textSize(item) * TitleGrid::anchorOf(item.origin);
        const Point from = truncated(corner);
        const Point to = truncated(corner + textSize(item));
        // The borders themselves do not count, so a text without width is not hit.
        if (point.x > from.x && point.x < to.x && point.y > from.y && point.y < to.y)
            return SelectItemKind{i};
    }
    return std::nullopt;
}

void TitleDrawer::Draw(int renderWidth, int renderHeight, bool drawMenuItem) {
    const Vector2 size{renderWidth, renderHeight};
    const Vector2 stretch = size / Vector2{Graphics::ScreenWidth(), Graphics::ScreenHeight()};
    // A 640 x 720 target for a 1280 x 720 canvas has the stretch (0.5, 1) and the scale 0.5. Text
    // uses the smaller one and keeps its proportions.
    const Target target{size, stretch, std::min(stretch.x, stretch.y)};

    drawBackground(renderWidth, renderHeight);
    // These comparisons rely on the order in which the states are declared.
    if (animationState >= AnimationState::TitleLogo) {
        titleLogo.position = titleLogo.viewport * size;
        // The slide starts from the plain anchor, which the line before sets anew on each draw;
        // otherwise the offsets would add up from frame to frame.
        titleLogo.position = titleLogo.CalcPositionAddAnimation(renderWidth, renderHeight);
        titleLogo.draw(stretch);
    }
    if (!drawMenuItem)
        return;

    if (titleScreen->selectItemSortOrientation == Orientation::Horizontal)
        layOutItemsInRow(target);
    // Drawn before the choices, so that their text lies on top of the cursor's frame.
    if (animationState == AnimationState::End && cursorImage)
        drawCursor(target);
    if (animationState >= AnimationState::SelectItem) {
        for (SelectItem& item : selectItems)
            drawItem(item, target);
    }
    drawVersion();
}

void TitleDrawer::drawBackground(int renderWidth, int renderHeight) const {
    if (!backgroundImage)
        return Graphics::DrawFillRect(0, 0, renderWidth, renderHeight, Colors::Blue);
    // The whole image is stretched over the target, whatever its proportions.
    const Rectangle source{0, 0, Graphics::GetImageWidth(backgroundImage), Graphics::GetImageHeight(backgroundImage)};
    Graphics::DrawImage(backgroundImage, Rectangle{0, 0, renderWidth, renderHeight}, source);
}

void TitleDrawer::drawCursor(const Target& target) {
    const SelectItem& item = selectItems[currentSelectItemIndex];
    const Vector2 text = textSize(item) * target.scale;
    // Worked out from the viewport and not from item.position, which drawItem updates only later
    // in the same Draw.
    const Vector2 textCorner = item.viewport * target.size - text * TitleGrid::anchorOf(item.origin);
    const Vector2 inner = text * cursor.animationScale;
    const Point growth = truncated(inner * cursor.animationScale - inner);
    const Vector2 inset = Vector2{cursorDrawer.paddingLeft(), cursorDrawer.paddingTop()} * target.scale;

    // Moving back by the padding puts the text inside the frame: at rest, with a text corner at x
    // = 100, a left padding of 8 and scale 1, the frame starts at 92.
    cursor.position = textCorner - Vector2{growth.x / 2, growth.y / 2} - inset;
    cursorDrawer.Draw(cursor.position, inner + bordersOf(cursorDrawer) * target.scale, {target.scale, target.scale},
                      cursor.color);
}

void TitleDrawer::drawItem(SelectItem& item, const Target& target) const {
    // Kept for selectItemAt and the guides, which is why the item is not const here.
    item.position = item.viewport * target.size;
    const Vector2 anchor = TitleGrid::anchorOf(item.origin);
    const Horizontal h = horizontalOf(anchor);
    const Vertical v = verticalOf(anchor);
    const Color color = item.isSelectable ? titleScreen->selectItemTextColor : Colors::Gray;
    if (titleScreen->selectItemTextOutline == TitleScreen::SelectItemTextOutline::Enable)
        selectItemDrawer.DrawString(item.itemText, item.position, h, v, color, target.scale);
    else if (titleScreen->selectItemTextOutline == TitleScreen::SelectItemTextOutline::Disable)
        selectItemDrawer.DrawStringSoloColor(item.itemText, item.position, h, v, color, target.scale);
}

void TitleDrawer::drawVersion() const {
    const std::string& version = Host::engine().options().version;
    // This version draws nothing.
    if (version == FIRST_VERSION)
        return;
    const auto drawAt = [&](Vector2 offset, Color color) {
        // Placed by the canvas height, not by the render size passed to Draw.
        const Vector2 corner{VERSION_MARGIN, Graphics::ScreenHeight()};
        selectItemDrawer.DrawStringSoloColor("Version:" + version, corner + offset, Horizontal::Left, Vertical::Bottom,
                                             color, VERSION_SCALE);
    };
    // Two black copies, one pixel right and one pixel down, form a shadow; the white text must
    // come last to cover them.
    drawAt({1, 0}, Colors::Black);
    drawAt({0, 1}, Colors::Black);
    drawAt({0, 0}, Colors::White);
}

void TitleDrawer::DrawEditGridAndPoint(int renderWidth, int renderHeight) const {
    using TitleGrid::SIDE;
    for (int line = 0; line <= SIDE; ++line) {
        // Four lines bound three cells. The last is pulled in by one pixel to stay visible: a
        // width of 1280 gives 0, 426, 853 and 1279.
        const int x = std::min(renderWidth * line / SIDE, renderWidth - 1);
        const int y = std::min(renderHeight * line / SIDE, renderHeight - 1);
        Graphics::DrawFillRect(x, 1, 1, renderHeight - 2, GUIDE_GREEN);
        Graphics::DrawFillRect(1, y, renderWidth - 2, 1, GUIDE_GREEN);
    }
    drawMark(titleLogo.position, Colors::Red);
    for (const SelectItem& item : selectItems)
        drawMark(item.position, Colors::Blue);
    for (int cell = 0; cell < SIDE * SIDE; ++cell) {
        // Cell 5 is column 2, row 1, so its centre lies at 2.5 / 3 of the width and half the
        // height.
        const Vector2 centre = (Vector2{cell % SIDE, cell / SIDE} + 0.5f) / SIDE * Vector2{renderWidth, renderHeight};
        const Point corner = markCorner(centre);
        Graphics::DrawRect(corner.x, corner.y, GUIDE_MARK_SIZE + 1, GUIDE_MARK_SIZE + 1, GUIDE_GREEN);
    }
    drawMark(cursor.position, GUIDE_CYAN);
}

} // namespace Tavek::Engine
