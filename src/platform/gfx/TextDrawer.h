#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

namespace SharpQorGfx {
class Font;
}

namespace Tavek::Engine {

/// Measures, aligns, shortens and draws UTF-8 text in the game font. A plain value that each window keeps.
class TextDrawer {
public:
    enum class HorizontalAlignment : int32_t { Left, Right, Center };
    enum class VerticalAlignment : int32_t { Top, Bottom, Center };

    static constexpr std::string_view ELLIPSIS_TEXT = "...";

    TextDrawer() = default;
    explicit TextDrawer(int fontId) : fontId(fontId) {}
    void Update() {}

    Vector2 MeasureString(std::string_view text) const;
    Vector2 MeasureString(const SharpQorGfx::Font& font, std::string_view text) const;

    // Where a text starts within an extent, in whole pixels.
    static Vector2 CalcTextDrawOffset(int width, int textWidth, HorizontalAlignment alignment);
    static Vector2 CalcTextDrawOffset(int height, int textHeight, VerticalAlignment alignment);
    Vector2 CalcTextDrawOffset(std::string_view text, int width, HorizontalAlignment alignment, float scale = 1) const;
    Vector2 CalcTextDrawOffset(std::string_view text, int height, VerticalAlignment alignment, float scale = 1) const;
    Vector2 CalcTextDrawOffset(std::string_view text, Vector2 areaSize, HorizontalAlignment h, VerticalAlignment v,
                               float scale = 1) const;
    Vector2 CalcTextDrawOffset(const SharpQorGfx::Font& font, std::string_view text, int width,
                               HorizontalAlignment alignment, float scale = 1) const;
    Vector2 CalcTextDrawOffset(const SharpQorGfx::Font& font, std::string_view text, int height,
                               VerticalAlignment alignment, float scale = 1) const;
    Vector2 CalcTextDrawOffset(const SharpQorGfx::Font& font, std::string_view text, Vector2 areaSize,
                               HorizontalAlignment h, VerticalAlignment v, float scale = 1) const;

    // Outlined text. Without an extent, it is aligned about the position.
    void DrawString(std::string_view text, Vector2 position, Color color, float scale = 1, int zOrder = 0) const;
    void DrawString(std::string_view text, Vector2 position, Color color, float scale, bool bold, bool italic) const;
    void DrawString(std::string_view text, Vector2 position, Vector2 areaSize, HorizontalAlignment h,
                    VerticalAlignment v, Color color, float scale = 1) const;
    void DrawString(std::string_view text, Vector2 position, HorizontalAlignment h, VerticalAlignment v, Color color,
                    float scale = 1) const;
    void DrawString(std::string_view text, Vector2 position, int width, HorizontalAlignment alignment, Color color,
                    float scale = 1) const;
    void DrawString(std::string_view text, Vector2 position, HorizontalAlignment alignment, Color color) const;
    void DrawString(std::string_view text, Vector2 position, int height, VerticalAlignment alignment, Color color,
                    float scale = 1) const;
    void DrawString(std::string_view text, Vector2 position, VerticalAlignment alignment, Color color) const;
    void DrawString(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Color color,
                    float scale = 1, int zOrder = 0) const;
    void DrawString(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Vector2 areaSize,
                    HorizontalAlignment h, VerticalAlignment v, Color color, float scale = 1) const;

    // Text without an outline.
    void DrawStringSoloColor(std::string_view text, Vector2 position, Color color, float scale = 1,
                             int zOrder = 0) const;
    void DrawStringSoloColor(std::string_view text, Vector2 position, Vector2 areaSize, HorizontalAlignment h,
                             VerticalAlignment v, Color color, float scale = 1) const;
    void DrawStringSoloColor(std::string_view text, Vector2 position, HorizontalAlignment h, VerticalAlignment v,
                             Color color, float scale = 1) const;

    /// The text if it is narrower than `width`, else as much of it as fits with an ellipsis, which may stand alone.
    std::string GetContentText(std::string_view text, int width, float scale = 1) const;
    /// Lines narrower than `width`, broken at any character. A character too wide by itself gets a line of its own.
    std::vector<std::string> SplitString(std::string_view text, int width, float scale = 1) const;
    bool CanTextFitInto(std::string_view text, float scale, float posX, float innerWidth) const;

private:
    int fontId = 0;
};

} // namespace Tavek::Engine
