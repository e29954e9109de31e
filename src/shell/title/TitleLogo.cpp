/*
 * Loads the logo for the mode the settings choose, then draws it around the position and with the
 * colour and scale that TitleObjectBase holds. load must run before draw, which reads the stored
 * settings. In text mode the block is measured first, the box is placed from that size, and then
 * the lines are drawn downwards inside it.
 */
#include "shell/title/TitleLogo.h"

#include <algorithm>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/resource/Sprite.h"
#include "database/resource/Window.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "shell/title/TitleGrid.h"

namespace Tavek::Engine {
namespace {

// The first line uses main, the lines after it sub.
struct FontSizes {
    int main;
    int sub;
};

/// A line's advance, in line heights.
constexpr float LINE_PITCH = 0.75f;
// In canvas pixels, before the render and text scales.
constexpr float SHADOW_OFFSET = 3;
/// From the anchor to the box's corner, in box sizes, by column or row: at an edge a tenth of the box stays free.
constexpr float BOX_SHIFTS[TitleGrid::SIDE] = {0.1f, -0.5f, -1.1f};

FontSizes fontSizesOf(TitleScreen::TitleTextSize size) {
    switch (size) {
    case TitleScreen::TitleTextSize::Large: return {72, 48};
    case TitleScreen::TitleTextSize::Middle: return {48, 24};
    case TitleScreen::TitleTextSize::Small: return {24, 24};
    default: return {1, 1};
    }
}

/// How much of a line's spare width lies on its left.
float indentShare(TitleScreen::TitleTextPosition position) {
    switch (position) {
    case TitleScreen::TitleTextPosition::Center: return 0.5f;
    case TitleScreen::TitleTextPosition::Right: return 1;
    default: return 0;
    }
}

// Premultiplies the colour and replaces its own alpha. The shift divides by 256: at alpha 128 a
// channel of 200 becomes 100, and at alpha 255 a channel of 255 becomes 254.
Color faded(Color color, int alpha) {
    return {alpha * color.r >> 8, alpha * color.g >> 8, alpha * color.b >> 8, alpha};
}

} // namespace

void TitleLogo::load(const TitleScreen& settings, const Catalog& catalog) {
    titleScreen = &settings;
    if (settings.titleMode == TitleScreen::TitleMode::Graphics) {
        if (const auto* image = catalog.getItemFromGuid<Resource::Sprite>(settings.titleGraphics))
            imageId = ImageHandle::load(image->path);
    } else if (settings.titleMode == TitleScreen::TitleMode::Text) {
        const FontSizes sizes = fontSizesOf(settings.titleTextSize);
        mainTitleFont = Graphics::sInstance->createFont(sizes.main);
        subTitleFont = Graphics::sInstance->createFont(sizes.sub);
        // The window is optional; the text is drawn without one too.
        if (const auto* window = catalog.getItemFromGuid<Resource::Window>(settings.titleTextDisplayWindow)) {
            imageId = ImageHandle::load(window->path);
            titleTextWindowDrawer = {window, imageId};
        }
    }
}

// Text needs no image, so it is drawn even when imageId is empty; the graphics mode then draws
// nothing.
void TitleLogo::draw(Vector2 renderScale) const {
    if (titleScreen->titleMode == TitleScreen::TitleMode::Text)
        drawText(renderScale);
    else if (imageId)
        drawImage(renderScale);
}

// The image's own point at the anchor's fractions lies on the anchor, so a logo in a corner fills that corner.
void TitleLogo::drawImage(Vector2 renderScale) const {
    const Rectangle source{0, 0, Graphics::GetImageWidth(imageId), Graphics::GetImageHeight(imageId)};
    const Vector2 size = renderScale * animationScale * Vector2{source.width, source.height};
    // The size already holds the animation scale, so a pop-up grows around the anchor: with a
    // viewport of 0.5 and a width of 400, the corner lies 200 to its left.
    const Point corner = truncated(position - size * viewport);
    Graphics::DrawImage(imageId, {corner.x, corner.y, toInt(size.x), toInt(size.y)}, source, color);
}

Vector2 TitleLogo::textSize(float scale) const {
    const Vector2 main = Graphics::MeasureString(mainTitleFont, titleScreen->TitleMainText()) * scale;
    const Vector2 sub = Graphics::MeasureString(subTitleFont, titleScreen->TitleSubText()) * scale;
    // As wide as the wider line. With line heights of 72 and 48 the block is 72 + 36 = 108 high.
    return {std::max(main.x, sub.x), main.y + LINE_PITCH * sub.y};
}

void TitleLogo::drawText(Vector2 renderScale) const {
    // The x scale can stand for both axes because the animations set them alike.
    const float scale = std::min(renderScale.x, renderScale.y) * animationScale.x;
    const WindowDrawer& window = titleTextWindowDrawer;
    const Vector2 inset = Vector2{window.paddingLeft(), window.paddingTop()} * scale;
    const Vector2 text = textSize(scale);
    const Vector2 box = text + inset + Vector2{window.paddingRight(), window.paddingBottom()} * scale;
    const Point cell = TitleGrid::cellOf(titleScreen->titleLogoDisplayPosition);
    // In the right column of a 1280 wide screen the anchor is at 1280. A box 200 wide then starts
    // at 1280 - 220 = 1060 and ends at 1260, which leaves 20 free.
    const Vector2 corner = position + box * Vector2{BOX_SHIFTS[cell.x], BOX_SHIFTS[cell.y]};
    window.Draw(corner, box, {scale, scale}, color);

    Vector2 pen = corner + inset;
    const SharpQorGfx::Font* font = &mainTitleFont;
    for (const std::string& line : Text::split(titleScreen->titleText(), "\r\n")) {
        const Vector2 size = Graphics::MeasureString(*font, line) * scale;
        // In a block 300 wide, a line of 200 has 100 to spare: centred it moves by 50, on the
        // right by 100.
        const float indent = (text.x - size.x) * indentShare(titleScreen->titleTextPosition);
        drawLine(*font, line, {pen.x + indent, pen.y}, scale, renderScale);
        pen.y += LINE_PITCH * size.y;
        // Set on each pass, so a third line would use the subtitle's font as well.
        font = &subTitleFont;
    }
}

void TitleLogo::drawLine(const SharpQorGfx::Font& font, std::string_view line, Vector2 at, float scale,
                         Vector2 renderScale) const {
    using enum TitleScreen::TitleTextEffect;
    const TitleScreen::TitleTextEffect effect = titleScreen->titleTextEffect;
    // The opacity comes from the animation alone; the alpha of the configured colour has no
    // effect.
    const Color ink = faded(titleScreen->titleTextColor, color.a);
    // The shadow goes first so that the text covers it, and at half the title's alpha it fades in
    // along with it.
    if (effect == Shadow) {
        const Vector2 offset = renderScale * SHADOW_OFFSET * scale;
        Graphics::DrawStringSoloColor(font, line, at + offset, Colors::Black.withAlpha(color.a / 2), scale);
    }
    // An outline would show through a title that is still fading in.
    const bool outlined = effect == Outline && color.a == 255;
    if (outlined || effect == Boild || effect == Italic)
        Graphics::sInstance->DrawString(font, line, at, ink, scale, 0, effect == Boild, effect == Italic);
    else
        Graphics::DrawStringSoloColor(font, line, at, ink, scale);
}

} // namespace Tavek::Engine
