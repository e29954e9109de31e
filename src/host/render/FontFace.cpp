#include "host/render/FontFace.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "core/Text.h"

namespace Tavek::Host {
namespace {

/// Leans an upright glyph by about 12 degrees, in 16.16 fixed point.
constexpr FT_Matrix italicShear{0x10000, 0x0366a, 0, 0x10000};

/// In font units.
struct LineMetrics {
    int ascent;
    int height;
};

// FreeType may report the typographic extents, which in Japanese fonts leave no room between lines.
LineMetrics lineMetricsOf(FT_Face face) {
    const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (header && header->Ascender > 0)
        return {header->Ascender, header->Ascender - header->Descender};
    return {face->ascender, face->ascender - face->descender};
}

} // namespace

struct FontFace::Source {
    Source() { FT_Init_FreeType(&library); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { FT_Done_FreeType(library); }

    bool usable() const { return face && FT_IS_SCALABLE(face) && face->units_per_EM > 0; }

    /// FreeType reads from these for as long as the face lives.
    std::vector<uint8_t> bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(std::unique_ptr<Source> source) : mSource(std::move(source)) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::decode(std::span<const uint8_t> file) {
    auto source = std::make_unique<Source>();
    source->bytes.assign(file.begin(), file.end());
    FT_New_Memory_Face(source->library, source->bytes.data(), std::ssize(source->bytes), 0, &source->face);
    return source->usable() ? std::shared_ptr<FontFace>(new FontFace(std::move(source))) : nullptr;
}

std::shared_ptr<FontFace> FontFace::fallback() {
    auto source = std::make_unique<Source>();
    FT_New_Face(source->library, fallbackFile().c_str(), 0, &source->face);
    if (!source->usable())
        throw std::runtime_error("the game has no font, and there is none at " + fallbackFile().string());
    return std::shared_ptr<FontFace>(new FontFace(std::move(source)));
}

FontFace::Character FontFace::character(char32_t code) {
    auto [entry, isNew] = mCharacters.try_emplace(code);
    if (isNew) {
        // A tab is drawn as a space; fonts have no glyph for it.
        const FT_UInt glyph = FT_Get_Char_Index(mSource->face, code == U'\t' ? U' ' : code);
        FT_Fixed advance = 0;
        FT_Get_Advance(mSource->face, glyph, FT_LOAD_NO_SCALE, &advance);
        entry->second = {glyph, static_cast<int>(advance)};
    }
    return entry->second;
}

// Positions are summed in font units and scaled once, so that they are in exact proportion to the size.
template <class Place>
Vector2 FontFace::walk(std::string_view text, int pixelSize, Place place) {
    const double scale = static_cast<double>(std::max(pixelSize, 0)) / mSource->face->units_per_EM;
    const auto toPixels = [scale](int64_t x, int64_t y) {
        return Vector2{static_cast<float>(x * scale), static_cast<float>(y * scale)};
    };
    const auto [ascent, lineHeight] = lineMetricsOf(mSource->face);
    int64_t x = 0;
    int64_t top = 0;
    int64_t widest = 0;
    for (const char32_t code : Text::toCodePoints(text)) {
        if (code == U'\n') {
            x = 0;
            top += lineHeight;
        } else if (code >= U' ' || code == U'\t') {
            const Character next = character(code);
            place(PlacedGlyph{next.glyph, toPixels(x, top + ascent)});
            x += next.advance;
            widest = std::max(widest, x);
        }
    }
    return toPixels(widest, top + lineHeight);
}

Vector2 FontFace::measure(std::string_view text, int pixelSize) {
    return walk(text, pixelSize, [](const PlacedGlyph&) {});
}

void FontFace::layOut(std::string_view text, int pixelSize, std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    walk(text, pixelSize, [&](const PlacedGlyph& glyph) { glyphs.push_back(glyph); });
}

FontFace::GlyphImage FontFace::rasterize(uint32_t glyph, int pixelSize, bool italic) {
    const FT_Face face = mSource->face;
    // Light hinting sharpens horizontal strokes and leaves widths alone.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return {};
    const FT_GlyphSlot slot = face->glyph;
    if (italic)
        FT_Outline_Transform(&slot->outline, &italicShear);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
}

} // namespace Tavek::Host
