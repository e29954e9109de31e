/*
 * Paints what lies behind a 2D battle, either a plain colour over the whole screen or a picture.
 * Whichever setter ran last decides which of the two Draw uses. beginZoom starts a scale tween
 * that updateZoom moves on, and while it plays Draw scales the picture around the screen's centre.
 */
#include "battle/engine/BattleBackdrop.h"

#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {

void BattleBackdrop::SetBackGroundColor(Color color) {
    backGroundStyle = BackGroundStyle::FillColor;
    backGroundColor = color;
}

void BattleBackdrop::SetBackGroundImage(ImageHandle image) {
    backGroundStyle = BackGroundStyle::Image;
    backGroundImageId = std::move(image);
}

void BattleBackdrop::beginZoom(float fromScale, int frames) {
    openingBackgroundImageScaleTweener.Clear();
    openingBackgroundImageScaleTweener.Add(fromScale, 1, frames);
    openingBackgroundImageScaleTweener.Begin();
}

void BattleBackdrop::Draw() const {
    if (backGroundStyle == BackGroundStyle::FillColor)
        return Graphics::DrawFillRect(0, 0, Graphics::ScreenWidth(), Graphics::ScreenHeight(), backGroundColor);
    if (!openingBackgroundImageScaleTweener.IsPlayTween())
        return Graphics::DrawImage(backGroundImageId, 0, 0);

    const Rectangle source{0, 0, Graphics::GetImageWidth(backGroundImageId),
                           Graphics::GetImageHeight(backGroundImageId)};
    // At scale 1.5 an 800 by 600 picture on a screen of that size becomes 1200 by 900 and starts
    // at -200, -150, so it overhangs equally on opposite sides.
    const float width = source.width * openingBackgroundImageScaleTweener.CurrentValue();
    const float height = source.height * openingBackgroundImageScaleTweener.CurrentValue();
    const Rectangle centred{toInt(Graphics::ScreenWidth() / 2 - width * 0.5f),
                            toInt(Graphics::ScreenHeight() / 2 - height * 0.5f), toInt(width), toInt(height)};
    Graphics::DrawImage(backGroundImageId, centred, source);
}

} // namespace Tavek::Engine
