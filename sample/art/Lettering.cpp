/*
 * Turns text into shapes by reading glyph outlines with FreeType. lettering loads each character,
 * outlineOf walks its outline, and the callbacks collect it contour by contour into the vector
 * passed as the void pointer. The glyphs are laid in a row from 0, and the whole row is then
 * centred.
 */
#include "sample/art/Lettering.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Tavek::Sample {

namespace {

/// Half the height of a capital, as a part of the size.
constexpr double middleHeight = 0.37;

using Contours = std::vector<Shape::Contour>;

Vec2 toVec(const FT_Vector* point) {
    return {double(point->x), double(point->y)};
}

int moveTo(const FT_Vector* to, void* contours) {
    static_cast<Contours*>(contours)->push_back({toVec(to)});
    return 0;
}

int lineTo(const FT_Vector* to, void* contours) {
    static_cast<Contours*>(contours)->back().push_back(toVec(to));
    return 0;
}

template <class... Points>
int curveTo(Points... controls, void* contours) {
    appendCurve(static_cast<Contours*>(contours)->back(), {toVec(controls)...});
    return 0;
}

Shape outlineOf(FT_Outline& outline) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs pen{moveTo, lineTo, curveTo<Point, Point>, curveTo<Point, Point, Point>};
    Contours contours;
    FT_Outline_Decompose(&outline, &pen, &contours);
    return Shape(std::move(contours));
}

void check(FT_Error error) {
    if (error != 0)
        throw std::runtime_error(std::string("cannot read the typeface ") + typefacePath());
}

} // namespace

const char* typefacePath() {
    return TAVEK_FALLBACK_FONT;
}

Shape lettering(std::u32string_view text, Vec2 centre, double size, double spacing) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    // Also releases the face, even when a later check throws, since FT_Done_FreeType destroys the
    // faces of its library.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, typefacePath(), 0, &face));

    const double scale = size / face->units_per_EM;
    Shape letters;
    double x = 0;
    for (const char32_t letter : text) {
        check(FT_Load_Char(face, letter, FT_LOAD_NO_SCALE));
        // Font units point up and the canvas down, hence the negative scale.
        letters += outlineOf(face->glyph->outline).scaled(scale, -scale).moved(x, 0);
        x += double(face->glyph->advance.x) * scale + spacing;
    }
    // Takes off the spacing after the last letter: two advances of 30 with a spacing of 5 give x
    // 70 and a width of 65.
    return letters.moved(centre.x - (x - spacing) / 2, centre.y + size * middleHeight);
}

} // namespace Tavek::Sample
