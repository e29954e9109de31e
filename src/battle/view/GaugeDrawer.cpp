/*
 * Draws a gauge as a base frame of full size with a bar over it, whose length along one axis
 * follows the fraction.
 */
#include "battle/view/GaugeDrawer.h"

#include <algorithm>

namespace Tavek::Engine {

void GaugeDrawer::Draw(Vector2 position, Vector2 gaugeSize, float parcent, GaugeOrientetion orientation) const {
    baseWindowDrawer.Draw(position, gaugeSize);
    // The unclamped fraction decides, so anything from 1 up gets the full bar's skin.
    const WindowSkin& bar = parcent >= 1 ? gaugeMaxWindowDrawer : gaugeWindowDrawer;
    bar.Draw(position, GetDrawSize(gaugeSize, parcent, orientation));
}

void GaugeDrawer::Draw(Vector2 position, Vector2 gaugeSize, float parcent, GaugeOrientetion orientation,
                       Color gaugeColor) const {
    baseWindowDrawer.Draw(position, gaugeSize);
    gaugeWindowDrawer.Draw(position, GetDrawSize(gaugeSize, parcent, orientation), gaugeColor);
}

// Only the length along the gauge's axis shrinks: 110 x 16 at 0.5 is 55 x 16 when horizontal and
// 110 x 8 when vertical.
Vector2 GaugeDrawer::GetDrawSize(Vector2 gaugeSize, float parcent, GaugeOrientetion orientation) {
    // A frame of negative size is drawn mirrored, so less than nothing would look like a bar.
    parcent = std::clamp(parcent, 0.0f, 1.0f);
    switch (orientation) {
    case GaugeOrientetion::HorizonalLeftToRight:
    case GaugeOrientetion::HorizonalRightToLeft: return {gaugeSize.x * parcent, gaugeSize.y};
    case GaugeOrientetion::VerticalUpToDown:
    case GaugeOrientetion::VerticalDownToUp: return {gaugeSize.x, gaugeSize.y * parcent};
    }
    return gaugeSize;
}

} // namespace Tavek::Engine
