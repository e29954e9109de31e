#pragma once

#include <cstdint>
#include <string>

#include "battle/view/GaugeDrawer.h"
#include "platform/gfx/TextDrawer.h"
#include "shell/gamedata/Hero.h"
#include "ui/framework/Blinker.h"

namespace Tavek::Engine {

class EffectDrawer;

/// Draws the members' status panels, one after another: name, HP, MP and effect marks. The battle view owns it.
class BattleStatusWindowDrawer {
public:
    /// Flags.
    enum class StatusIconType : int32_t {
        None = 0,
        PowerUp = 1,
        VitalityUp = 2,
        MagicUp = 4,
        SpeedUp = 8,
        PowerDown = 16,
        VitalityDown = 32,
        MagicDown = 64,
        SpeedDown = 128,
    };
    friend constexpr StatusIconType operator|(StatusIconType a, StatusIconType b) {
        return StatusIconType{numberOf(a) | numberOf(b)};
    }
    friend constexpr StatusIconType& operator|=(StatusIconType& a, StatusIconType b) { return a = a | b; }

    /// The numbers on one member's panel, which trail the true ones while they roll.
    struct StatusData {
        std::string Name;
        int HitPoint = 0;
        int MaxHitPoint = 0;
        int MagicPoint = 0;
        int MaxMagicPoint = 0;
        GameData::Hero::StatusAilments StatusAilments{};
        StatusIconType ParameterStatus = StatusIconType::None;
    };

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
    // The marks over the next panel; each may be null.
    const EffectDrawer* PositiveEnhanceEffect = nullptr;
    const EffectDrawer* NegativeEnhanceEffect = nullptr;
    const EffectDrawer* StatusAilmentEffect = nullptr;

private:
    void drawMarks(Vector2 windowPosition) const;
    void drawGlow(Vector2 windowPosition, Vector2 windowSize);

    WindowSkin windowDrawer;
    TextDrawer textDrawer;
    GaugeDrawer gaugeDrawer;
    ImageHandle windowEffectId;
    Blinker blinker;
};

} // namespace Tavek::Engine
