/*
 * Paints the title logo and the splash picture from lettering and simple shapes. Both thicken the
 * glyph outlines through paintBold, and paintGilded stacks three such layers, widest first, to
 * give the title its edges.
 */
#include "sample/art/Logos.h"

#include "sample/art/Lettering.h"

namespace Tavek::Sample {

namespace {

using namespace Palette;

void paintBold(Canvas& canvas, const Shape& letters, double weight, const Paint& paint) {
    canvas.fill(letters.stroked(weight), paint).fill(letters, paint);
}

void paintGilded(Canvas& canvas, std::u32string_view text, Vec2 centre, double size, double spacing) {
    const Shape letters = lettering(text, centre, size, spacing);
    // At size 104 the weight is about 7.3, so the ink stroke reaches 4.5 pixels further than the
    // gilded one on each side and the wine 1, both shifted down a little.
    const double weight = size * 0.07;
    paintBold(canvas, letters.moved(0, weight * 0.5), weight + 9, ink);
    paintBold(canvas, letters.moved(0, weight * 0.4), weight + 2, wine);
    paintBold(canvas, letters, weight,
              Paint::vertical(centre.y - size * 0.3, cream, centre.y + size * 0.35, mixed(gold, orange, 0.4)));
}

} // namespace

Canvas paintTitleLogo(std::u32string_view upper, std::u32string_view lower) {
    Canvas canvas(640, 220, Canvas::Edges::Smooth);
    canvas.draw(Shape("M64 200 L300 197 300 203 Z").paired(320) + star(320, 200, 14, 5, 4), gold, ink, 2);
    paintGilded(canvas, upper, {320, 54}, 42, 7);
    paintGilded(canvas, lower, {320, 132}, 104, 6);
    return canvas;
}

Canvas paintSplash() {
    Canvas canvas(480, 270, Canvas::Edges::Smooth);
    // A compass rose.
    const Shape point = "M240 96 L240 20 255 81 Z";
    canvas.fill(circle(240, 96, 54), navy).fill(circle(240, 96, 45).stroked(2), sky);
    canvas.fill(star(240, 96, 44, 14, 4).turned(45, {240, 96}), water).fill(star(240, 96, 76, 21.2, 4), gold);
    // The triangle is the right half of the gold star's upper point, so the four turns colour one
    // side of each point.
    for (int side = 0; side < 4; ++side)
        canvas.fill(point.turned(90 * side, {240, 96}), orange);
    paintBold(canvas, lettering(U"TAVEK", {240, 216}, 58, 12), 4, navy);
    return canvas;
}

} // namespace Tavek::Sample
