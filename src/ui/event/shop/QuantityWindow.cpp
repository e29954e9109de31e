/*
 * Asks how many of a ware to trade and returns the answer from Update(). Show() sets the ware and
 * the range, and after that Update() returns nothing until the player confirms a number or
 * cancels, which counts as zero. Keys and pointer are read only while the window is fully open.
 * The pointer does not change the number itself but sets the arrow flags of Controller, which are
 * shared state and have to be released when the window is done. Update() must go on being called
 * after the answer, so that the closing animation can run.
 */
#include "ui/event/shop/QuantityWindow.h"

#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

constexpr Vector2 CENTRE{Graphics::ScreenWidth() / 2, Graphics::ScreenHeight() / 2};
constexpr int CONFIRM_WIDTH = 480;
/// Without the skin's margins.
constexpr int CONFIRM_HEIGHT = 112;

constexpr int TEXT_OFFSET = 16;
constexpr int LINE_HEIGHT = 32;
constexpr int NAME_X = 52;
constexpr int NUMBERS_RIGHT_MARGIN = 32;

constexpr Vector2 NUMBER_BOX_SIZE{80, 48};
/// From the inner area's top right corner.
constexpr Vector2 NUMBER_BOX_OFFSET{-96, 8};
/// How far above the window the pointer still finds the up arrow.
constexpr int UP_ARROW_REACH = 48;

} // namespace

QuantityWindow::QuantityWindow(WindowParamSet& res) : res(res), cursorImgId(ImageHandle::loadDiv("updown.png", 2, 1)) {}

QuantityWindow::~QuantityWindow() {
    // The flags in Controller outlive this window, so an arrow still held when it is destroyed
    // would stay held.
    if (animation.isOpen())
        holdArrows(false, false);
}

void QuantityWindow::Show(const Ware& offered, int quantity, int maximum) {
    ware = offered;
    maxConfirmNum = std::max(maximum, 0);
    // Needs the maximum from the line above: 5 asked with a maximum of 3 starts at 3, and a
    // negative maximum has already become 0.
    confirmNum = std::min(quantity, maxConfirmNum);
    iconDic.add(*res.game->catalog, ware.item->icon);
    // The press that opened the window may still be held, and must not count as a press outside
    // it.
    pressedSinceOpen = false;
    animation.open();
}

std::optional<int> QuantityWindow::Update() {
    blinker.update();
    const std::optional<int> answer = animation.isOpen() ? readInput() : std::nullopt;
    if (answer) {
        // From here on readInput() no longer runs, so nothing else would release the arrows.
        holdArrows(false, false);
        animation.close();
    }
    animation.update();
    return answer;
}

std::optional<int> QuantityWindow::readInput() {
    const bool up = Input::KeyTest(Input::REPEAT, Input::UP);
    if (up || Input::KeyTest(Input::REPEAT, Input::DOWN)) {
        Audio::PlaySound(res.game->se.select);
        // Wraps at both ends: with a maximum of 9, up from 9 gives 0 and down from 0 gives 9. With
        // a maximum of 0 the number stays 0. Up wins if both are pressed.
        if (up)
            confirmNum = confirmNum < maxConfirmNum ? confirmNum + 1 : 0;
        else
            confirmNum = confirmNum > 0 ? confirmNum - 1 : maxConfirmNum;
    }

    // The on-screen pad's buttons lie outside the window too, so a key comes before the pointer.
    if (Input::KeyTest(Input::TRIGGER, Input::DECIDE))
        return confirmNum;
    if (readPointer() || Input::KeyTest(Input::TRIGGER, Input::CANCEL))
        return 0;
    return std::nullopt;
}

bool QuantityWindow::readPointer() {
    // Remembers a new press for as long as the window is shown, so holding counts from then on.
    pressedSinceOpen |= InputCore::isPointerDown();
    const bool held = pressedSinceOpen && InputCore::isPointerHeld();
    const Vector2 corner = CENTRE - fullSize() / 2;
    const Vector2 box = numberBoxCorner();
    const auto isHeldBetween = [&](float top, float bottom) {
        return held && isPointerInside({box.x, top}, {NUMBER_BOX_SIZE.x, bottom - top});
    };
    const float middle = box.y + NUMBER_BOX_SIZE.y / 2;
    // The strips for the two arrows are as wide as the number box and meet at its middle. With
    // vertical margins of 32 and a content offset of 16, up reaches from 120 to 24 above the
    // screen's centre, and down from there to 72 below it.
    const bool up = isHeldBetween(corner.y - UP_ARROW_REACH, middle);
    holdArrows(up, isHeldBetween(middle, corner.y + fullSize().y));
    // A press outside the window cancels. The up strip reaches above the window and so needs its
    // own exception, whereas the down strip ends at the lower edge.
    return held && !up && !isPointerInside(corner, fullSize());
}

void QuantityWindow::holdArrows(bool up, bool down) {
    Controller::repeatTouchUp = up;
    Controller::repeatTouchDown = down;
}

Vector2 QuantityWindow::fullSize() const {
    return {CONFIRM_WIDTH, CONFIRM_HEIGHT + res.window.margins().y};
}

Vector2 QuantityWindow::innerCorner() const {
    return CENTRE - fullSize() / 2 + res.window.contentOffset();
}

float QuantityWindow::innerWidth() const {
    return CONFIRM_WIDTH - res.window.margins().x;
}

Vector2 QuantityWindow::numberBoxCorner() const {
    // With horizontal margins of 32 the inner width is 448, so the box spans 352 to 432 from the
    // inner left edge.
    return innerCorner() + Vector2(innerWidth(), 0) + NUMBER_BOX_OFFSET;
}

void QuantityWindow::Draw() const {
    animation.drawFrame(res.window, CENTRE, fullSize());
    // During opening and closing only the frame is drawn.
    if (!animation.isOpen())
        return;
    drawNumberBox();
    iconDic.draw(ware.item->icon, innerCorner() + TEXT_OFFSET);
    drawTexts();
}

void QuantityWindow::drawNumberBox() const {
    const Vector2 box = numberBoxCorner();
    res.unselBox.Draw(box, NUMBER_BOX_SIZE);
    // The blinking highlight goes over the steady box, so the box remains visible whatever the
    // blinker's colour.
    res.selBox.Draw(box, NUMBER_BOX_SIZE, blinker.getColor());
    // With nothing to choose from, the arrows are left out.
    if (maxConfirmNum == 0)
        return;

    const int x = toInt(box.x + NUMBER_BOX_SIZE.x / 2 - Graphics::GetDivWidth(cursorImgId) / 2);
    Graphics::DrawChipImage(cursorImgId, x, toInt(box.y - Graphics::GetDivHeight(cursorImgId)), 0, 0);
    Graphics::DrawChipImage(cursorImgId, x, toInt(box.y + NUMBER_BOX_SIZE.y), 1, 0);
}

void QuantityWindow::drawTexts() const {
    using H = TextDrawer::HorizontalAlignment;
    using V = TextDrawer::VerticalAlignment;
    const auto drawText = [&](std::string_view text, Vector2 at, H horizontal, V vertical) {
        res.textDrawer.DrawString(text, innerCorner() + at, horizontal, vertical, Colors::White);
    };
    const float right = innerWidth() - NUMBERS_RIGHT_MARGIN;
    // Gives 32, which is also the middle of the number box (8 + 48 / 2), so the quantity sits
    // centred in it.
    const int firstLine = TEXT_OFFSET + LINE_HEIGHT / 2;
    // The name has the space from its own left edge to the number box: 448 - 96 - 52 = 300 when
    // the inner width is 448.
    const int nameWidth = toInt(innerWidth() + NUMBER_BOX_OFFSET.x - NAME_X);

    drawText(res.textDrawer.GetContentText(ware.item->name, nameWidth), {NAME_X, firstLine}, H::Left, V::Center);
    drawText("x" + std::to_string(confirmNum), {right, firstLine}, H::Right, V::Center);
    // The total is worked out anew at each draw, so it follows the number without being stored.
    drawText(std::to_string(ware.totalFor(confirmNum)) + res.gs->glossary.moneyName,
             {right, CONFIRM_HEIGHT - TEXT_OFFSET}, H::Right, V::Bottom);
}

} // namespace Tavek::Engine
