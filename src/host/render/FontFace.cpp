#include "host/render/FontFace.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "core/Log.h"
#include "core/Text.h"
#include "host/assets/AssetStore.h"

namespace Tavek::Host {
namespace {

struct ErrorText {
    FT_Error code;
    const char* text;
};

// FreeType's own words for its errors, which its library holds only when it is built to.
// clang-format off
#undef FTERRORS_H_
#define FT_ERROR_START_LIST {
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_END_LIST }
constexpr ErrorText FREETYPE_ERRORS[] =
#include FT_ERRORS_H
;
// clang-format on

std::string freetypeError(FT_Error error) {
    const auto* found = std::ranges::find(FREETYPE_ERRORS, error, &ErrorText::code);
    return found == std::end(FREETYPE_ERRORS) ? "FreeType error " + std::to_string(error) : found->text;
}

/// What an OpenType or TrueType font's table directory begins with: 1.0, "OTTO" or "true".
constexpr uint32_t FONT_SIGNATURES[] = {0x00010000, 0x4F54544F, 0x74727565};
/// "ttcf": a collection, whose first font is the one drawn.
constexpr uint32_t COLLECTION_SIGNATURE = 0x74746366;
/// The tables that hold the glyphs' outlines: "glyf" and "loca", or "CFF " or "CFF2".
constexpr uint32_t OUTLINE_TABLES[] = {0x676C7966, 0x6C6F6361, 0x43464620, 0x43464632};
// Byte offsets: in a collection, of its count of fonts and the first of their directories' offsets, 4 bytes each;
// in a table directory; in a table's record.
constexpr size_t FONT_COUNT = 8;
constexpr size_t FIRST_FONT = 12;
constexpr size_t FONT_OFFSET_SIZE = 4;
constexpr size_t TABLE_COUNT = 4;
constexpr size_t FIRST_TABLE = 12;
constexpr size_t TABLE_RECORD_SIZE = 16;
constexpr size_t TABLE_OFFSET = 8;
constexpr size_t TABLE_LENGTH = 12;

/// The big-endian number of `size` bytes at `at`; 0 past the end.
uint64_t numberAt(std::span<const uint8_t> file, uint64_t at, size_t size) {
    if (at + size > file.size())
        return 0;
    uint64_t number = 0;
    for (const uint8_t byte : file.subspan(at, size))
        number = number << 8 | byte;
    return number;
}

/// Where the last of a font's outline tables ends, as its table directory at `directory` says; 0 for a file of
/// another kind.
uint64_t outlinesEnd(std::span<const uint8_t> file, uint64_t directory) {
    if (std::ranges::find(FONT_SIGNATURES, numberAt(file, directory, 4)) == std::end(FONT_SIGNATURES))
        return 0;
    uint64_t end = 0;
    for (uint64_t table = 0; table < numberAt(file, directory + TABLE_COUNT, 2); ++table) {
        const uint64_t record = directory + FIRST_TABLE + table * TABLE_RECORD_SIZE;
        if (std::ranges::find(OUTLINE_TABLES, numberAt(file, record, 4)) != std::end(OUTLINE_TABLES))
            end = std::max(end, numberAt(file, record + TABLE_OFFSET, 4) + numberAt(file, record + TABLE_LENGTH, 4));
    }
    return end;
}

/// Why a font file cannot give the game's text, which FreeType has tried to open; empty when it can.
std::string damageOf(std::span<const uint8_t> file, FT_Error error, bool usable) {
    // FreeType drops a table that runs past the end of the file, so a file that was cut short inside the glyphs'
    // outlines opens, with blank glyphs; one cut in another table may still draw, and fonts whose last table claims a
    // few bytes too many are common.
    if (file.empty())
        return "it is empty";
    // A single font's table directory begins the file; a collection's list of fonts says where its first font's is.
    uint64_t directory = 0;
    if (numberAt(file, 0, 4) == COLLECTION_SIGNATURE) {
        if (const uint64_t end = FIRST_FONT + numberAt(file, FONT_COUNT, 4) * FONT_OFFSET_SIZE; end > file.size())
            return "its list of fonts runs to byte " + std::to_string(end) + ", past the end of the file";
        directory = numberAt(file, FIRST_FONT, 4);
    }
    if (const uint64_t end = outlinesEnd(file, directory); end > file.size())
        return "its glyph outlines run to byte " + std::to_string(end) + ", past the end of the file";
    // What FreeType says when the file is too short for the header of every format that it tried.
    if (error == FT_Err_Invalid_Stream_Operation)
        return "it is too short to be a font";
    if (error)
        return freetypeError(error);
    return usable ? "" : "it holds no outline font";
}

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

std::shared_ptr<FontFace> FontFace::decode(const Asset& file) {
    auto source = std::make_unique<Source>();
    source->bytes.assign(file.bytes.begin(), file.bytes.end());
    const FT_Error error =
        FT_New_Memory_Face(source->library, source->bytes.data(), std::ssize(source->bytes), 0, &source->face);
    const std::string damage = damageOf(file.bytes, error, source->usable());
    if (damage.empty())
        return std::shared_ptr<FontFace>(new FontFace(std::move(source)));
    Log::write("Font " + file.path + " is damaged: " + damage);
    return nullptr;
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
