#pragma once

#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/ImageHandle.h"
#include "platform/gfx/WindowDrawer.h"
#include "shell/title/TitleObject.h"

namespace Tavek::Engine {

/// The game's title: an image, or its name and subtitle as text, in a window if it has one. TitleDrawer owns it.
class TitleLogo : public TitleObjectBase {
public:
    void load(const TitleScreen& settings, const Catalog& catalog);
    void Release() { imageId.reset(); }
    /// At `position`. `renderScale` is the render size over the canvas size.
    void draw(Vector2 renderScale) const;

private:
    void drawImage(Vector2 renderScale) const;
    void drawText(Vector2 renderScale) const;
    Vector2 textSize(float scale) const;
    void drawLine(const SharpQorGfx::Font& font, std::string_view line, Vector2 at, float scale,
                  Vector2 renderScale) const;

    const TitleScreen* titleScreen = nullptr;
    /// The logo itself, or the frame of the text's window.
    ImageHandle imageId;
    WindowDrawer titleTextWindowDrawer;
    SharpQorGfx::Font mainTitleFont;
    SharpQorGfx::Font subTitleFont;
};

} // namespace Tavek::Engine
