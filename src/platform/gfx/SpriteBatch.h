#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "host/render/Canvas.h"
#include "platform/gfx/Color.h"

namespace SharpQorGfx {

class Font;
class Render;
class Texture;

/// Collects a frame's 2D drawing, in canvas pixels and in call order, and fits it to the screen at each repaint.
/// Every batch appends to the same list.
class SpriteBatch {
public:
    static constexpr int DEFAULT_SCREEN_X = 960;
    static constexpr int DEFAULT_SCREEN_Y = 540;

    struct DrawCall {
        enum class CallType : int32_t { TEXTURE, TEXT };

        CallType type = CallType::TEXTURE;
        std::shared_ptr<const Tavek::Host::Texture> tex;
        /// In texture coordinates from the bottom left.
        Tavek::Host::Area src;
        Tavek::Host::Area dest;
        Tavek::Host::Tint col{0, 0, 0, 0};
        float rot = 0;
        /// Never sorts the list.
        int zOrder = 0;
        std::shared_ptr<const std::string> text;
        Tavek::Host::TextStyle style;
    };

    /// The texture coordinates of a sprite's edges; v grows downwards.
    struct TexCoords {
        float u0 = 0;
        float v0 = 0;
        float u1 = 1;
        float v1 = 1;
    };

    void drawSprite(const Texture& tex, Tavek::Rectangle dest, float rot, TexCoords uv, Color color, int zOrder = 0);
    void drawRect(Tavek::Rectangle dest, float rot, Color color, int zOrder = 0);
    void drawText(const Font& font, std::shared_ptr<const std::string> text, Tavek::Point position, Color color,
                  float scale = 1, int zOrder = 0, bool italic = false);

    // Only DrawAll draws, and it knows neither lines, layers nor VR sprites.
    void drawLineRect(Tavek::Rectangle, float /*rot*/, Color, int /*zOrder*/ = 0) {}
    void drawSpriteVr(const Texture&, Tavek::Rectangle, int /*zOrder*/ = 0) {}
    void setLayer(int) {}
    void draw(Render*) {}
    void Release() {}

    /// Hands the held frame, the list and the black bars to the display, fits the main camera, and empties the list.
    static void DrawAll();
    static void drawLetterBox();

    /// The size of the largest 16:9 area of the screen.
    static float calcContentWidth();
    static float calcContentHeight();
    /// Screen pixels to a canvas pixel.
    static float calcScale();
    /// From canvas to screen pixels. Brings offsetX and offsetY up to date.
    static Tavek::Host::Area expandDestRect(Tavek::Host::Area dest);
    static Tavek::Host::Tint createHostColor(float r, float g, float b, float a) { return {r, g, b, a}; }

    /// The game's font, or the host's fallback face.
    static Tavek::Host::FontFace& defaultFont();

    /// The margins left of and above the canvas, in screen pixels.
    static float offsetX;
    static float offsetY;
    /// What has been drawn since the last repaint.
    static std::vector<DrawCall> drawCalls;
};

} // namespace SharpQorGfx
