#pragma once

#include <cstdint>

#include "battle/view/TweenListManager.h"
#include "core/Color.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

/// The picture or colour behind a 2D battle. The battle sequence manager owns it.
class BattleBackdrop {
public:
    void SetBackGroundColor(Color color);
    void SetBackGroundImage(ImageHandle image);
    /// The style stays, so that nothing is drawn until another picture is set.
    void releaseImage() { backGroundImageId.reset(); }

    /// The picture shrinks to its own size as the battle fades in.
    void beginZoom(float fromScale, int frames);
    void updateZoom() { openingBackgroundImageScaleTweener.Update(); }
    void Draw() const;

private:
    enum class BackGroundStyle : int32_t { FillColor, Image };

    BackGroundStyle backGroundStyle = BackGroundStyle::FillColor;
    Color backGroundColor;
    ImageHandle backGroundImageId;
    TweenListManager<float, TweenFloat> openingBackgroundImageScaleTweener;
};

} // namespace Tavek::Engine
