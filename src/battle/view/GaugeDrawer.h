#pragma once

#include <cstdint>
#include <utility>

#include "ui/framework/WindowSkin.h"

namespace Tavek::Engine {

/// A bar gauge made of three frames: its base, its bar, and the bar when it is full. A plain value.
class GaugeDrawer {
public:
    /// Only the axis counts: a bar always starts at the gauge's top left corner.
    enum class GaugeOrientetion : int32_t {
        HorizonalLeftToRight,
        HorizonalRightToLeft,
        VerticalUpToDown,
        VerticalDownToUp,
    };

    GaugeDrawer() = default;
    GaugeDrawer(WindowSkin base, WindowSkin gauge, WindowSkin max)
        : baseWindowDrawer(std::move(base)),
          gaugeWindowDrawer(std::move(gauge)),
          gaugeMaxWindowDrawer(std::move(max)) {}

    /// `parcent` runs from 0 to 1.
    void Draw(Vector2 position, Vector2 gaugeSize, float parcent, GaugeOrientetion orientation) const;
    /// A tinted bar looks the same when it is full.
    void Draw(Vector2 position, Vector2 gaugeSize, float parcent, GaugeOrientetion orientation, Color gaugeColor) const;
    static Vector2 GetDrawSize(Vector2 gaugeSize, float parcent, GaugeOrientetion orientation);

private:
    WindowSkin baseWindowDrawer;
    WindowSkin gaugeWindowDrawer;
    WindowSkin gaugeMaxWindowDrawer;
};

} // namespace Tavek::Engine
