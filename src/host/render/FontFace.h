#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Geometry.h"

namespace Tavek::Host {

struct Asset;

/// An outline font. Its metrics are unhinted, so a text is twice as wide at twice the size, and need no display.
class FontFace {
public:
    /// A glyph and the start of its baseline, in pixels from the text's top left.
    struct PlacedGlyph {
        uint32_t glyph;
        Vector2 pen;
    };

    /// A glyph's coverage, top row first; `left` and `top` place it right of and above the pen.
    struct GlyphImage {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> coverage;
    };

    /// Null when the file holds no outline font, which is named in the log with the reason.
    static std::shared_ptr<FontFace> decode(const Asset& file);
    /// The face for games that bring none. Throws std::runtime_error when it is not installed.
    static std::shared_ptr<FontFace> fallback();
    static std::filesystem::path fallbackFile();
    ~FontFace();

    /// The widest line and the height of all lines of a UTF-8 text; line feeds break lines.
    Vector2 measure(std::string_view text, int pixelSize);
    /// Replaces the contents of `glyphs`.
    void layOut(std::string_view text, int pixelSize, std::vector<PlacedGlyph>& glyphs);
    GlyphImage rasterize(uint32_t glyph, int pixelSize, bool italic);

private:
    struct Source;
    struct Character {
        uint32_t glyph;
        int advance;
    };

    explicit FontFace(std::unique_ptr<Source> source);
    Character character(char32_t code);
    template <class Place>
    Vector2 walk(std::string_view text, int pixelSize, Place place);

    std::unique_ptr<Source> mSource;
    std::unordered_map<char32_t, Character> mCharacters;
};

} // namespace Tavek::Host
