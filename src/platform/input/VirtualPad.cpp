/*
 * Draws the whole arrow image, scaled, around a given point, and nothing while the virtual pad is
 * off.
 */
#include "platform/input/VirtualPad.h"

#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"

namespace Tavek::Engine {

void VirtualPad::Draw(Vector2 position, float scale) const {
    if (!Input::IsVirtualPadEnable())
        return;
    const Rectangle whole{0, 0, Graphics::GetImageWidth(virtualPadArrowImageId),
                          Graphics::GetImageHeight(virtualPadArrowImageId)};
    const Vector2 size = Vector2(whole.width, whole.height) * scale;
    // A 64-pixel image at scale 0.5 covers 32 pixels, so it starts 16 before `position` on each
    // axis.
    const Point corner = truncated(position - size / 2);
    Graphics::DrawImage(virtualPadArrowImageId, Rectangle{corner.x, corner.y, toInt(size.x), toInt(size.y)}, whole, 1);
}

} // namespace Tavek::Engine
