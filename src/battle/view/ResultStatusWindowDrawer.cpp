/*
 * Draws one member's result panel from plain data, with every element at a fixed offset from the
 * panel's corner. The overload that takes a size draws the frame first and then the contents over
 * it; neither keeps any state between calls.
 */
#include "battle/view/ResultStatusWindowDrawer.h"

namespace Tavek::Engine {
namespace {

// From the panel's top left corner.
constexpr Vector2 NAME{8, 0};
// The level and the gauge share an x of 62, so they line up in a column beside their labels.
constexpr Vector2 LEVEL_LABEL{14, 24}, LEVEL{62, 24};
constexpr Vector2 EXP_LABEL{14, 46}, GAUGE{62, 50};

constexpr Vector2 GAUGE_SIZE{110, 16};
constexpr float NAME_SCALE = 0.9f, TEXT_SCALE = 0.85f;
constexpr Color LAWN_GREEN{124, 252, 0};

} // namespace

void ResultStatusWindowDrawer::Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize,
                                    Color color) const {
    windowDrawer.Draw(windowPosition, windowSize, color);
    Draw(statusData, windowPosition);
}

void ResultStatusWindowDrawer::Draw(const StatusData& statusData, Vector2 windowPosition) const {
    textDrawer.DrawString(statusData.Name, windowPosition + NAME, Colors::White, NAME_SCALE);
    textDrawer.DrawString(LevelLabelText, windowPosition + LEVEL_LABEL, Colors::White, TEXT_SCALE);

    const bool hasRisen = statusData.CurrentLevel < statusData.NextLevel;
    // The arrow belongs to the measured text, so the new level is placed after it. Going from 4 to
    // 5 draws "4 → " in white and then 5 in green; without a rise only the 4 is drawn.
    const std::string level = std::to_string(statusData.CurrentLevel) + (hasRisen ? " → " : "");
    textDrawer.DrawString(level, windowPosition + LEVEL, Colors::White, TEXT_SCALE);
    if (hasRisen) {
        const Vector2 past(textDrawer.MeasureString(level).x, 0);
        textDrawer.DrawString(std::to_string(statusData.NextLevel), windowPosition + LEVEL + past, LAWN_GREEN,
                              TEXT_SCALE);
    }

    textDrawer.DrawString(ExpLabelText, windowPosition + EXP_LABEL, Colors::White, TEXT_SCALE);
    gaugeDrawer.Draw(windowPosition + GAUGE, GAUGE_SIZE, statusData.GaugeParcent,
                     GaugeDrawer::GaugeOrientetion::HorizonalRightToLeft);
}

} // namespace Tavek::Engine
