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
    // A map cell with a star above it.
    canvas.fill("M240 66 L300 96 240 126 180 96 Z", grass).fill("M180 96 L240 126 240 166 180 136 Z", wood);
    canvas.fill("M300 96 L240 126 240 166 300 136 Z", tone(wood, -1.2))
        .fill("M180 96 L240 126 300 96 300 106 240 136 180 106 Z", leaf);
    canvas.fill(ellipse(240, 98, 20, 8), leaf)
        .draw(star(240, 52, 38, 12, 4), Paint::vertical(20, yellow, 84, orange), white, 3);
    paintBold(canvas, lettering(U"TAVEK", {240, 216}, 58, 12), 4, navy);
    return canvas;
}

} // namespace Tavek::Sample
