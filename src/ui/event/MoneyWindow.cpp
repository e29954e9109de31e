/*
 * Draws the party's money with the name of the currency in a small frame at the top right of the
 * screen. The frame follows the popup animation, and the text appears once the frame is fully
 * open.
 */
#include "ui/event/MoneyWindow.h"

#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "shell/gamedata/Party.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {
namespace {

constexpr Vector2 TEXT_AREA{200, 32};
/// Where the text stands in a game without a menu skin.
constexpr Vector2 BARE_TEXT_OFFSET{8, 8};
constexpr Vector2 TOP_RIGHT_CORNER{Graphics::ScreenWidth() - 12, 2};

} // namespace

void MoneyWindow::Draw() const {
    const Vector2 size = TEXT_AREA + res.window.margins();
    const Vector2 corner = TOP_RIGHT_CORNER - Vector2(size.x, 0);
    // The frame is placed by its centre, so half the size is added to the corner. It grows from
    // there while the right edge at full size stays 12 pixels from the screen's.
    animation.drawFrame(res.window, corner + size / 2, size);
    if (!animation.isOpen())
        return;

    const Vector2 textOffset = res.window.WindowResource() ? res.window.contentOffset() : BARE_TEXT_OFFSET;
    res.textDrawer.DrawString(std::to_string(res.party().GetMoney()) + " " + res.gs->glossary.moneyName,
                              corner + textOffset, TEXT_AREA, TextDrawer::HorizontalAlignment::Right,
                              TextDrawer::VerticalAlignment::Center, Colors::White);
}

} // namespace Tavek::Engine
