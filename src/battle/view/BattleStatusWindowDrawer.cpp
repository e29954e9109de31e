/*
 * Draws a member's status panel in layers: the window skin, an optional glow, then marks, gauges
 * and text. Both Draw overloads that take a size paint the background and hand over to the one
 * that draws the contents at fixed offsets from the panel's corner. The marks and the labels are
 * public state, which the caller sets before drawing.
 */
#include "battle/view/BattleStatusWindowDrawer.h"

#include <algorithm>

#include "battle/view/ImageSize.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

// From the panel's top left corner.
constexpr Vector2 FIRST_MARK{24, -24};
constexpr Vector2 NAME{8, 0};
constexpr Vector2 HP_LABEL{14, 24}, HP_NUMBER{110, 24}, HP_GAUGE{10, 40};
constexpr Vector2 MP_LABEL{14, 46}, MP_NUMBER{110, 46}, MP_GAUGE{10, 62};

// From an offset of 10, a bar ends at 170, and the MP bar ends at 62 + 8 = 70, so both fit a panel
// of 192 by 72.
constexpr Vector2 GAUGE_SIZE{160, 8};
constexpr int GAUGE_BORDER = 3;
constexpr Color HP_COLOR{150, 150, 240}, MP_COLOR{16, 180, 96};
constexpr float NAME_SCALE = 0.8f, POINTS_SCALE = 0.75f;

// HP and MP share these skins; only the colour given to Draw tells them apart.
GaugeDrawer loadGauge() {
    const WindowSkin bar = WindowSkin::ofImage("./res/battle/status_bar.png", GAUGE_BORDER);
    return {WindowSkin::ofImage("./res/battle/status_bar_panel.png", GAUGE_BORDER), bar, bar};
}

// A maximum of 0 gives an empty gauge instead of a division by zero. The casts matter, as 30 / 120
// in whole numbers would be 0 and not 0.25.
float fraction(int points, int maximum) {
    return maximum > 0 ? static_cast<float>(points) / static_cast<float>(maximum) : 0;
}

} // namespace

BattleStatusWindowDrawer::BattleStatusWindowDrawer(WindowSkin windowDrawer)
    : windowDrawer(std::move(windowDrawer)),
      gaugeDrawer(loadGauge()),
      windowEffectId(ImageHandle::load("./res/battle/battle_status_bg_effect.png")),
      blinker(Colors::White, Colors::White.withAlpha(16), 30) {}

// Not const like the other overloads, because the glow moves the blinker on.
void BattleStatusWindowDrawer::Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize,
                                    bool light) {
    const bool isDown = statusData.StatusAilments == GameData::Hero::StatusAilments::DOWN;
    windowDrawer.Draw(windowPosition, windowSize, isDown ? Colors::Red : Colors::White);
    // Drawn between background and contents, so the glow does not cover the text.
    if (light)
        drawGlow(windowPosition, windowSize);
    Draw(statusData, windowPosition);
}

void BattleStatusWindowDrawer::Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize,
                                    Color color) const {
    windowDrawer.Draw(windowPosition, windowSize, color);
    Draw(statusData, windowPosition);
}

// `marks` is not part of the status data and stays set, so it has to be replaced before the next
// member's panel.
void BattleStatusWindowDrawer::Draw(const StatusData& statusData, Vector2 windowPosition) const {
    StatusMarks::drawRow(marks, windowPosition + FIRST_MARK);
    drawGauges(statusData, windowPosition + HP_GAUGE, windowPosition + MP_GAUGE, GAUGE_SIZE);

    const auto write = [&](const std::string& text, Vector2 offset, float scale) {
        textDrawer.DrawString(text, windowPosition + offset, Colors::White, scale);
    };
    write(statusData.Name, NAME, NAME_SCALE);
    write(HPLabelText, HP_LABEL, POINTS_SCALE);
    write(std::to_string(statusData.HitPoint), HP_NUMBER, POINTS_SCALE);
    write(MPLabelText, MP_LABEL, POINTS_SCALE);
    write(std::to_string(statusData.MagicPoint), MP_NUMBER, POINTS_SCALE);
}

void BattleStatusWindowDrawer::drawGauges(const StatusData& statusData, Vector2 hpPosition, Vector2 mpPosition,
                                          Vector2 gaugeSize) const {
    constexpr auto HORIZONTAL = GaugeDrawer::GaugeOrientetion::HorizonalRightToLeft;
    gaugeDrawer.Draw(hpPosition, gaugeSize, fraction(statusData.HitPoint, statusData.MaxHitPoint), HORIZONTAL,
                     HP_COLOR);
    gaugeDrawer.Draw(mpPosition, gaugeSize, fraction(statusData.MagicPoint, statusData.MaxMagicPoint), HORIZONTAL,
                     MP_COLOR);
}

// The pulse advances once per call and not by itself, so it stands still while no panel is lit.
void BattleStatusWindowDrawer::drawGlow(Vector2 windowPosition, Vector2 windowSize) {
    blinker.update();
    // A panel may have a negative width. The x is then moved over by it: at x 100 with a width of
    // -192, the rectangle starts at 292.
    const Point corner = truncated(windowPosition), size = truncated(windowSize);
    Graphics::DrawImage(windowEffectId, {corner.x - std::min(size.x, 0), corner.y, size.x, size.y},
                        wholeOf(windowEffectId), blinker.getColor());
}

} // namespace Tavek::Engine
