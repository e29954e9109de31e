/*
 * Turns an alignment into a start position and passes the text on to Graphics, either in the font
 * that fontId names or in a Font given by the caller. Each alignment becomes a factor of 0, 0.5 or
 * 1; the offset is that share of the extent less the same share of the scaled text size. The
 * aligned DrawString overloads add this offset and end in a plain overload, and those without an
 * extent pass an extent of 0. Shortening and splitting cut only where a UTF-8 character starts.
 */
#include "platform/gfx/TextDrawer.h"

#include <algorithm>

#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using SharpQorGfx::Font;
using Horizontal = TextDrawer::HorizontalAlignment;
using Vertical = TextDrawer::VerticalAlignment;

/// How far along an extent a text is anchored: at its start, its middle or its end.
float anchorOf(Horizontal alignment) {
    return alignment == Horizontal::Right ? 1 : alignment == Horizontal::Center ? 0.5f : 0;
}

float anchorOf(Vertical alignment) {
    return alignment == Vertical::Bottom ? 1 : alignment == Vertical::Center ? 0.5f : 0;
}

/// Each half is truncated by itself.
float wholeOffset(int extent, int textExtent, double anchor) {
    // Centring 5 in 10 gives 5 - 2 = 3, whereas halving the difference of 5 would give 2.
    return static_cast<float>(Wrapping::subtract(toInt(extent * anchor), toInt(textExtent * anchor)));
}

Vector2 wholeOffset(Vector2 areaSize, Vector2 textSize, Horizontal h, Vertical v) {
    return {wholeOffset(toInt(areaSize.x), toInt(textSize.x), anchorOf(h)),
            wholeOffset(toInt(areaSize.y), toInt(textSize.y), anchorOf(v))};
}

/// The offset of each character of a UTF-8 text.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    // Continuation bytes have the form 10xxxxxx and are skipped. Byte 0 counts whatever its value,
    // so a non-empty text has at least one start. The bytes 61 C3 A9 give 0 and 1.
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || (text[i] & 0xc0) != 0x80)
            starts.push_back(i);
    return starts;
}

} // namespace

Vector2 TextDrawer::MeasureString(std::string_view text) const {
    return Graphics::MeasureString(fontId, text);
}

Vector2 TextDrawer::MeasureString(const Font& font, std::string_view text) const {
    return font.measureString(text);
}

Vector2 TextDrawer::CalcTextDrawOffset(int width, int textWidth, Horizontal alignment) {
    return {wholeOffset(width, textWidth, anchorOf(alignment)), 0};
}

Vector2 TextDrawer::CalcTextDrawOffset(int height, int textHeight, Vertical alignment) {
    return {0, wholeOffset(height, textHeight, anchorOf(alignment))};
}

Vector2 TextDrawer::CalcTextDrawOffset(std::string_view text, int width, Horizontal alignment, float scale) const {
    // The width is scaled before it is truncated to whole pixels: 10.5 at scale 2 counts as 21,
    // not 20.
    return CalcTextDrawOffset(width, toInt(MeasureString(text).x * scale), alignment);
}

Vector2 TextDrawer::CalcTextDrawOffset(std::string_view text, int height, Vertical alignment, float scale) const {
    return CalcTextDrawOffset(height, toInt(MeasureString(text).y * scale), alignment);
}

Vector2 TextDrawer::CalcTextDrawOffset(std::string_view text, Vector2 areaSize, Horizontal h, Vertical v,
                                       float scale) const {
    return wholeOffset(areaSize, MeasureString(text) * scale, h, v);
}

Vector2 TextDrawer::CalcTextDrawOffset(const Font& font, std::string_view text, int width, Horizontal alignment,
                                       float scale) const {
    return CalcTextDrawOffset(width, toInt(MeasureString(font, text).x * scale), alignment);
}

Vector2 TextDrawer::CalcTextDrawOffset(const Font& font, std::string_view text, int height, Vertical alignment,
                                       float scale) const {
    return CalcTextDrawOffset(height, toInt(MeasureString(font, text).y * scale), alignment);
}

Vector2 TextDrawer::CalcTextDrawOffset(const Font& font, std::string_view text, Vector2 areaSize, Horizontal h,
                                       Vertical v, float scale) const {
    return wholeOffset(areaSize, MeasureString(font, text) * scale, h, v);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Color color, float scale, int zOrder) const {
    Graphics::DrawString(fontId, text, position, color, scale, zOrder);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Color color, float scale, bool bold,
                            bool italic) const {
    Graphics::DrawString(fontId, text, position, color, scale, 0, bold, italic);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Vector2 areaSize, Horizontal h, Vertical v,
                            Color color, float scale) const {
    DrawString(text, position + CalcTextDrawOffset(text, areaSize, h, v, scale), color, scale);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Horizontal h, Vertical v, Color color,
                            float scale) const {
    // With an empty area the offset is only the text's own share, taken negatively: a centred text
    // 40 wide starts 20 left of the position, and a right-aligned one ends there.
    DrawString(text, position, Vector2{}, h, v, color, scale);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, int width, Horizontal alignment, Color color,
                            float scale) const {
    DrawString(text, position + CalcTextDrawOffset(text, width, alignment, scale), color, scale);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Horizontal alignment, Color color) const {
    DrawString(text, position, 0, alignment, color);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, int height, Vertical alignment, Color color,
                            float scale) const {
    DrawString(text, position + CalcTextDrawOffset(text, height, alignment, scale), color, scale);
}

void TextDrawer::DrawString(std::string_view text, Vector2 position, Vertical alignment, Color color) const {
    DrawString(text, position, 0, alignment, color);
}

void TextDrawer::DrawString(const Font& font, std::string_view text, Vector2 position, Color color, float scale,
                            int zOrder) const {
    Graphics::DrawString(font, text, position, color, scale, zOrder);
}

void TextDrawer::DrawString(const Font& font, std::string_view text, Vector2 position, Vector2 areaSize, Horizontal h,
                            Vertical v, Color color, float scale) const {
    DrawString(font, text, position + CalcTextDrawOffset(font, text, areaSize, h, v, scale), color, scale);
}

void TextDrawer::DrawStringSoloColor(std::string_view text, Vector2 position, Color color, float scale,
                                     int zOrder) const {
    Graphics::DrawStringSoloColor(fontId, text, position, color, scale, zOrder);
}

void TextDrawer::DrawStringSoloColor(std::string_view text, Vector2 position, Vector2 areaSize, Horizontal h,
                                     Vertical v, Color color, float scale) const {
    // Unlike wholeOffset, this keeps fractions: centring 5 in 10 moves the text by 2.5. A text
    // larger than the area gives a negative room, so a centred one sticks out equally on both
    // sides.
    const Vector2 room = areaSize - MeasureString(text) * scale;
    DrawStringSoloColor(text, position + Vector2{room.x * anchorOf(h), room.y * anchorOf(v)}, color, scale);
}

void TextDrawer::DrawStringSoloColor(std::string_view text, Vector2 position, Horizontal h, Vertical v, Color color,
                                     float scale) const {
    DrawStringSoloColor(text, position, Vector2{}, h, v, color, scale);
}

std::string TextDrawer::GetContentText(std::string_view text, int width, float scale) const {
    // The comparison is strict, so a text exactly as wide as the limit is shortened too.
    if (text.empty() || MeasureString(text).x * scale < width)
        return std::string(text);
    const float room = width - MeasureString(ELLIPSIS_TEXT).x * scale;
    const std::vector<size_t> cuts = characterStarts(text);
    // A binary search for the first prefix that is too wide, which relies on widths not shrinking
    // as characters are added. It starts after cut 0, so tooLong[-1] exists and is the longest
    // prefix that fits, or the empty one. With characters 10 wide, an ellipsis of 9 and a width of
    // 50, abcdef has room for 41 and becomes abcd plus the ellipsis.
    const auto tooLong = std::partition_point(
        cuts.begin() + 1, cuts.end(), [&](size_t cut) { return MeasureString(text.substr(0, cut)).x * scale <= room; });
    return std::string(text.substr(0, tooLong[-1])).append(ELLIPSIS_TEXT);
}

std::vector<std::string> TextDrawer::SplitString(std::string_view text, int width, float scale) const {
    std::vector<size_t> bounds = characterStarts(text);
    // The end of the text closes the last character. An empty text has this bound alone, so the
    // loop does not run and no line results.
    bounds.push_back(text.size());
    std::vector<std::string> lines;
    for (size_t i = 1; i < bounds.size(); ++i) {
        const std::string character(text.substr(bounds[i - 1], bounds[i] - bounds[i - 1]));
        // The joined line is measured as a whole instead of adding up character widths. With
        // characters 10 wide and a width of 25, abcde gives ab, cd and e, as abc would need 30.
        if (!lines.empty() && MeasureString(lines.back() + character).x * scale < width)
            lines.back() += character;
        else
            lines.push_back(character);
    }
    return lines;
}

bool TextDrawer::CanTextFitInto(std::string_view text, float scale, float posX, float innerWidth) const {
    constexpr float tolerance = 4;
    // The text may run past innerWidth by less than the tolerance: with an innerWidth of 100, an
    // end at 103 passes as 99 < 100, and one at 104 does not.
    return MeasureString(text).x * scale + posX - tolerance < innerWidth;
}

} // namespace Tavek::Engine
