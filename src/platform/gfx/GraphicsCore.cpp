/*
 * Keeps the image registry and turns drawing requests into sprite batch calls. A loaded path leads
 * to an id through mCacheDictionary, and the id leads to a reference-counted TextureDef, so a
 * second load of the same path shares one texture. Rectangles and text positions are moved by the
 * drawing origin and colours are scaled from bytes to floats before they reach the batch that
 * mSpriteBatch points to. Font settings are stored first and take effect in mFont when refreshFont
 * runs.
 */
#include "platform/gfx/GraphicsCore.h"

#include <span>

namespace Tavek::Engine {
namespace {

using SharpQorGfx::Font;
using SharpQorGfx::Texture;

// One extra copy of a text, drawn offset pixels away from it. The weight scales both the grey
// level and the alpha of that copy, so the 0.25 corners come out fainter than the sides.
struct OutlineCopy {
    Point offset;
    float weight;
};

constexpr OutlineCopy OUTLINE[] = {
    {{-1, -1}, 0.25f}, {{-1, 0}, 1},     {{-1, 1}, 0.25f}, {{0, -1}, 1},
    {{0, 1}, 1},       {{1, -1}, 0.25f}, {{1, 0}, 1},      {{1, 1}, 0.25f},
};
// Reaches to x = 3 because the bold copies of the text stand at x = 0, 1 and 2, and the right edge
// has to lie outside the last of them.
constexpr OutlineCopy BOLD_OUTLINE[] = {
    {{-1, -1}, 0.25f}, {{-1, 0}, 1}, {{-1, 1}, 0.25f}, {{0, -1}, 1}, {{0, 1}, 1},
    {{2, -1}, 1},      {{2, 1}, 1},  {{3, -1}, 1},     {{3, 0}, 1},  {{3, 1}, 0.25f},
};
/// Bold text is the same text side by side, a pixel apart.
constexpr int BOLD_COPIES = 3;

Point moved(Point point, Point offset) {
    return {Wrapping::add(point.x, offset.x), Wrapping::add(point.y, offset.y)};
}

} // namespace

// The order matters: refreshFont builds mFont from the name and the GDI flag that setGameFont
// stores. In here useGdi is the parameter, which hides the member of that name.
GraphicsCore::GraphicsCore(const std::string& fontName, bool useGdi) {
    setGameFont(fontName, useGdi);
    refreshFont();
}

// Drops the images whatever their reference counts are. mTextureCount keeps running, so an id from
// before this call is not given to a later image.
void GraphicsCore::finalize() {
    mTextureDictionary.clear();
    mCacheDictionary.clear();
    mNoTexShader.reset();
}

int GraphicsCore::LoadImage(const std::string& resolvedPath, Point grid) {
    // On a hit the grid argument is ignored, and the image keeps the grid that it was registered
    // with.
    if (const auto cached = mCacheDictionary.find(resolvedPath); cached != mCacheDictionary.end()) {
        retainImage(cached->second);
        return cached->second;
    }
    // The texture is loaded before anything is registered, so a load that throws leaves both
    // dictionaries as they were.
    const int id = addImage(Texture::load(resolvedPath), grid);
    mCacheDictionary.emplace(resolvedPath, id);
    return id;
}

int GraphicsCore::LoadImageDiv(const std::string& resolvedPath, Point division) {
    TextureDef& image = mTextureDictionary.at(LoadImage(resolvedPath, {}));
    // A count of 1 means that LoadImage has just registered the image, since a cache hit raises
    // the count to at least 2. Only then is the grid worked out: a texture 256 pixels wide with a
    // division of 8 gets chips 32 pixels wide. Later calls keep that grid, whatever division they
    // ask for.
    if (image.refCount == 1)
        image.grid = {Wrapping::divide(image.tex->getWidth(), division.x),
                      Wrapping::divide(image.tex->getHeight(), division.y)};
    return image.id;
}

int GraphicsCore::addImage(std::shared_ptr<Texture> texture, Point grid) {
    const int id = mTextureCount++;
    mTextureDictionary.emplace(id, TextureDef{.id = id, .grid = grid, .tex = std::move(texture)});
    return id;
}

// An unknown id is ignored.
void GraphicsCore::retainImage(int imageId) {
    if (const auto image = mTextureDictionary.find(imageId); image != mTextureDictionary.end())
        ++image->second.refCount;
}

void GraphicsCore::UnloadImage(int imageId) {
    const auto image = mTextureDictionary.find(imageId);
    // An unknown id returns before the count is touched. Otherwise each call gives back one
    // reference, and the image goes when the last one does.
    if (image == mTextureDictionary.end() || --image->second.refCount > 0)
        return;
    mTextureDictionary.erase(image);
    // The cache is keyed by path, so the entry has to be searched for by its id. If it stayed, the
    // next LoadImage of that path would return an id that no longer has a texture. An image from
    // addImage has no entry, and nothing is erased for it.
    std::erase_if(mCacheDictionary, [imageId](const auto& entry) { return entry.second == imageId; });
}

const GraphicsCore::TextureDef* GraphicsCore::findImage(int imageId) const {
    const auto image = mTextureDictionary.find(imageId);
    return image == mTextureDictionary.end() ? nullptr : &image->second;
}

Point GraphicsCore::shifted(Vector2 position) const {
    // Both parts are truncated before they are added, so fractions do not build up into a pixel:
    // 10.6 with an origin of 0.6 gives 10, not 11.
    return moved(truncated(position), truncated(mSpriteOffset));
}

Rectangle GraphicsCore::shifted(Rectangle area) const {
    // Only the corner moves; the width and height stay as they are.
    const Point corner = moved({area.x, area.y}, truncated(mSpriteOffset));
    return {corner.x, corner.y, area.width, area.height};
}

SharpQorGfx::Color GraphicsCore::normalized(Color color) {
    // 255 becomes 1 and 51 becomes 0.2. The float divisor keeps this from being an integer
    // division.
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void GraphicsCore::drawTexture(const Texture& texture, Rectangle destination, SharpQorGfx::SpriteBatch::TexCoords uv,
                               Color color, int angle, int zOrder) {
    mSpriteBatch->drawSprite(texture, shifted(destination), static_cast<float>(angle), uv, normalized(color), zOrder);
}

void GraphicsCore::DrawFillRect(Rectangle area, Color color, int zOrder) {
    mSpriteBatch->drawRect(shifted(area), 0, normalized(color), zOrder);
}

// Draws the outline copies first and the text over them, all with the same zOrder. That makes 8 +
// 1 draws for plain text and 10 + 3 for bold text.
void GraphicsCore::DrawString(const Font& font, std::string_view text, Vector2 position, Color color, float scale,
                              int zOrder, bool bold, bool italic) {
    if (text.empty())
        return;
    // The view may not outlive this call, so the characters are copied once, and the draws share
    // that one string.
    const auto shared = std::make_shared<const std::string>(text);
    const Point corner = shifted(position);
    const auto drawCopy = [&](Point offset, SharpQorGfx::Color tint) {
        mSpriteBatch->drawText(font, shared, moved(corner, offset), tint, scale, zOrder, italic);
    };

    // Light text gets a black outline, and dark text a light one.
    const float opacity = color.a / 255.0f;
    // The channel sum is compared with the alpha, not with a fixed limit. Opaque white has 765 >
    // 255 and gets 0, a black outline; opaque black has 0 and gets 1, a white one.
    const float lightness = color.r + color.g + color.b > color.a ? 0 : opacity;
    for (const auto& [offset, weight] : bold ? std::span<const OutlineCopy>(BOLD_OUTLINE) : OUTLINE) {
        const float grey = opacity * lightness * weight;
        // The cubed opacity makes the outline fade faster than the text. At half opacity the text
        // has an alpha of 0.5, but a copy of weight 1 has 0.125.
        drawCopy(offset, {grey, grey, grey, opacity * opacity * opacity * weight});
    }
    for (int x = 0; x < (bold ? BOLD_COPIES : 1); ++x)
        drawCopy({x, 0}, normalized(color));
}

// A single draw without an outline, so the text has just the given colour.
void GraphicsCore::DrawStringSoloColor(const Font& font, std::string_view text, Vector2 position, Color color,
                                       float scale, int zOrder) {
    if (!text.empty())
        mSpriteBatch->drawText(font, std::make_shared<const std::string>(text), shifted(position), normalized(color),
                               scale, zOrder);
}

// Stores the settings only. mFont stays as it was until refreshFont is called.
void GraphicsCore::setGameFont(const std::string& fontName, bool gdi) {
    mGameFont = fontName;
    useGdi = gdi;
}

Font GraphicsCore::createFont(int fontSize) const {
    // Without a name the font is made from the size alone, and the GDI flag has no effect.
    if (mGameFont.empty())
        return Font(fontSize);
    return useGdi ? Font::newSystemFontGdi(mGameFont, fontSize) : Font::newSystemFont(mGameFont, fontSize);
}

void GraphicsCore::refreshFont() {
    mFont = createFont(GAME_FONT_SIZE);
}

} // namespace Tavek::Engine
