#pragma once

#include <string>
#include <utility>

#include "battle/view/GaugeDrawer.h"
#include "platform/gfx/TextDrawer.h"

namespace Tavek::Engine {

/// Draws a member's panel on the 2D result screen: name, level and experience gauge. The result screen owns it.
class ResultStatusWindowDrawer {
public:
    struct StatusData {
        std::string Name;
        /// The level before the battle, and the one reached since.
        int CurrentLevel = 0;
        int NextLevel = 0;
        float GaugeParcent = 0;
    };

    ResultStatusWindowDrawer() = default;
    ResultStatusWindowDrawer(WindowSkin windowDrawer, GaugeDrawer gaugeDrawer)
        : windowDrawer(std::move(windowDrawer)), gaugeDrawer(std::move(gaugeDrawer)) {}

    void Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize, Color color) const;
    /// The contents alone.
    void Draw(const StatusData& statusData, Vector2 windowPosition) const;

    std::string LevelLabelText = "Lv";
    std::string ExpLabelText = "EXP";

private:
    WindowSkin windowDrawer;
    GaugeDrawer gaugeDrawer;
    TextDrawer textDrawer{1};
};

} // namespace Tavek::Engine
