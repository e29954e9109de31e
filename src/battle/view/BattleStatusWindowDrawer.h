#pragma once

#include <string>

#include "battle/engine/BattleStatusData.h"
#include "battle/view/GaugeDrawer.h"
#include "battle/view/StatusMarks.h"
#include "platform/gfx/TextDrawer.h"
#include "ui/framework/Blinker.h"

namespace Tavek::Engine {

/// Draws the members' status panels, one after another: name, HP, MP and effect marks. The battle view owns it.
class BattleStatusWindowDrawer {
public:
    using StatusData = BattleStatusData;

    explicit BattleStatusWindowDrawer(WindowSkin windowDrawer);

    /// The panel of a fallen member is red; `light` adds a pulsing glow.
    void Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize, bool light);
    void Draw(const StatusData& statusData, Vector2 windowPosition, Vector2 windowSize, Color color) const;
    /// The contents alone.
    void Draw(const StatusData& statusData, Vector2 windowPosition) const;
    /// The two gauges alone, for a layout of the caller's.
    void drawGauges(const StatusData& statusData, Vector2 hpPosition, Vector2 mpPosition, Vector2 gaugeSize) const;

    std::string HPLabelText = "HP";
    std::string MPLabelText = "MP";
    /// The marks over the next panel.
    StatusMarks::Shown marks{};

private:
    void drawGlow(Vector2 windowPosition, Vector2 windowSize);

    WindowSkin windowDrawer;
    TextDrawer textDrawer;
    GaugeDrawer gaugeDrawer;
    ImageHandle windowEffectId;
    Blinker blinker;
};

} // namespace Tavek::Engine
