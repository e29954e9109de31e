/*
 * Offers the drawing calls of the facade in many forms and reduces them to a few. The image
 * overloads fill in a colour, a source or a destination size and pass the call on until one of
 * them looks up the id and hands texture coordinates to the core. Chip overloads first turn chip
 * numbers into pixels with the grid of the image. The text calls that take an int use the game
 * font of the core, and the others use the font they are given.
 */
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"

namespace Tavek::Engine {
namespace {

using SharpQorGfx::Font;
using SharpQorGfx::Texture;
using TexCoords = SharpQorGfx::SpriteBatch::TexCoords;

// Turns a pixel area into fractions of the texture. On a 256 by 128 texture the area at (64, 32)
// with size 32 by 32 gives u from 0.25 to 0.375 and v from 0.25 to 0.5. The sizes are cast to
// float first, as integer division would give 0 for nearly every area.
TexCoords texCoordsOf(const Texture& texture, Rectangle source) {
    const auto width = static_cast<float>(texture.getWidth());
    const auto height = static_cast<float>(texture.getHeight());
    return {source.x / width, source.y / height, source.right() / width, source.bottom() / height};
}

// Scales both the position and the size by the chip size. With a grid of 32 by 32, the single chip
// (2, 1) becomes the area at (64, 32) with size 32 by 32.
Rectangle pixelsOf(Rectangle chips, Point grid) {
    using Wrapping::multiply;
    return {multiply(chips.x, grid.x), multiply(chips.y, grid.y), multiply(chips.width, grid.x),
            multiply(chips.height, grid.y)};
}

} // namespace

void Graphics::DrawImage(int imageId, int x, int y, int zOrder) {
    DrawImage(imageId, x, y, Colors::White, zOrder);
}

// Takes the whole image as the source, so it appears at its own size.
void Graphics::DrawImage(int imageId, int x, int y, Color color, int zOrder) {
    DrawImage(imageId, x, y, Rectangle{0, 0, GetImageWidth(imageId), GetImageHeight(imageId)}, color, zOrder);
}

void Graphics::DrawImage(int imageId, int x, int y, Rectangle source, int zOrder) {
    DrawImage(imageId, x, y, source, Colors::White, zOrder);
}

// The destination takes its size from the source, so nothing is stretched.
void Graphics::DrawImage(int imageId, int x, int y, Rectangle source, Color color, int zOrder) {
    DrawImage(imageId, Rectangle{x, y, source.width, source.height}, source, color, zOrder);
}

void Graphics::DrawImage(int imageId, Rectangle destination, Rectangle source, int zOrder) {
    DrawImage(imageId, destination, source, Colors::White, zOrder);
}

// The other overloads with an image id and a source end here. An id that is not registered draws
// nothing and raises no error.
void Graphics::DrawImage(int imageId, Rectangle destination, Rectangle source, Color color, int zOrder) {
    if (const auto* image = core().findImage(imageId))
        core().drawTexture(*image->tex, destination, texCoordsOf(*image->tex, source), color, 0, zOrder);
}

// Takes a texture directly, with no id and no lookup, and stretches it to w by h.
void Graphics::DrawImage(const Texture& texture, int x, int y, int w, int h, int zOrder) {
    core().drawTexture(texture, {x, y, w, h}, {}, Colors::White, 0, zOrder);
}

// Goes to the batch without drawTexture, so it has to add the drawing origin itself.
void Graphics::DrawImageVr(const Texture& texture, int x, int y, int w, int h, int zOrder) {
    getSpriteBatch().drawSpriteVr(texture, core().shifted(Rectangle{x, y, w, h}), zOrder);
}

void Graphics::DrawChipImage(int imageId, int x, int y, int srcChipX, int srcChipY, int zOrder) {
    DrawChipImage(imageId, x, y, srcChipX, srcChipY, Colors::White, zOrder);
}

// The destination takes the chip size of the image, so the chip is drawn unscaled.
void Graphics::DrawChipImage(int imageId, int x, int y, int srcChipX, int srcChipY, Color color, int zOrder) {
    DrawChipImage(imageId, Rectangle{x, y, GetDivWidth(imageId), GetDivHeight(imageId)}, Point{srcChipX, srcChipY},
                  color, zOrder);
}

// The size of 1 by 1 is counted in chips, and pixelsOf turns it into one full grid cell.
void Graphics::DrawChipImage(int imageId, Rectangle destination, Point chip, Color color, int zOrder) {
    if (const auto* image = core().findImage(imageId))
        DrawImage(imageId, destination, pixelsOf({chip.x, chip.y, 1, 1}, image->grid), color, zOrder);
}

// Unlike the overload for one chip, this one takes a block of chips and an angle, and draws
// slightly less than the full source area.
void Graphics::DrawChipImage(int imageId, Rectangle destination, Rectangle chips, Color color, int angle, int zOrder) {
    const auto* image = core().findImage(imageId);
    if (!image)
        return;
    const TexCoords whole = texCoordsOf(*image->tex, pixelsOf(chips, image->grid));
    // The edges are pulled inwards so that sampling keeps away from the neighbouring chips. On a
    // texture 256 pixels wide the inset is 1/256, and a chip from u 0.25 to 0.375 is drawn from
    // about 0.254 to 0.371.
    const float inset = 1.0f / image->tex->getWidth();
    core().drawTexture(*image->tex, destination,
                       {whole.u0 + inset, whole.v0 + inset, whole.u1 - inset, whole.v1 - inset}, color, angle, zOrder);
}

void Graphics::DrawFillRect(int x, int y, int w, int h, Color color, int zOrder) {
    core().DrawFillRect({x, y, w, h}, color, zOrder);
}

// Builds a frame one pixel thick that lies inside the given size. The vertical sides take the full
// height and the horizontal ones leave out the corners, so with w and h of at least 2 no pixel is
// filled twice, which would show with a translucent colour. For x = 10 and w = 5 the sides stand
// at 10 and 14, and the top runs from 11 for 3 pixels.
void Graphics::DrawRect(int x, int y, int w, int h, Color color, int zOrder) {
    DrawFillRect(x, y, 1, h, color, zOrder);
    DrawFillRect(x + 1, y, w - 2, 1, color, zOrder);
    DrawFillRect(x + w - 1, y, 1, h, color, zOrder);
    DrawFillRect(x + 1, y + h - 1, w - 2, 1, color, zOrder);
}

void Graphics::DrawLineRect(int x, int y, int w, int h, Color color, int zOrder) {
    getSpriteBatch().drawLineRect({x, y, w, h}, 0, GraphicsCore::normalized(color), zOrder);
}

// The int is ignored, and the text is drawn in the game font whatever its value.
void Graphics::DrawString(int, std::string_view text, Vector2 position, Color color, float scale, int zOrder, bool bold,
                          bool italic) {
    core().DrawString(core().mFont, text, position, color, scale, zOrder, bold, italic);
}

// Passes neither bold nor italic, so the defaults of the core apply and both are off.
void Graphics::DrawString(const Font& font, std::string_view text, Vector2 position, Color color, float scale,
                          int zOrder) {
    core().DrawString(font, text, position, color, scale, zOrder);
}

void Graphics::DrawStringSoloColor(int, std::string_view text, Vector2 position, Color color, float scale, int zOrder) {
    DrawStringSoloColor(core().mFont, text, position, color, scale, zOrder);
}

void Graphics::DrawStringSoloColor(const Font& font, std::string_view text, Vector2 position, Color color, float scale,
                                   int zOrder) {
    core().DrawStringSoloColor(font, text, position, color, scale, zOrder);
}

// Measures with the same font that the DrawString overload with an int draws with, so the two
// agree.
Vector2 Graphics::MeasureString(int, std::string_view text) {
    return MeasureString(core().mFont, text);
}

// Empty text gives a zero size without asking the font. The drawing scale is not an input, so a
// caller that draws scaled text has to allow for it.
Vector2 Graphics::MeasureString(const Font& font, std::string_view text) {
    return text.empty() ? Vector2{} : font.measureString(text);
}

} // namespace Tavek::Engine
