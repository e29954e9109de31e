/*
 * Paints the glyphs that effects use as sprites, one to a square canvas. They are almost wholly
 * white, so that the colour given to EffectBuilder::show can tint them. Most figures use fixed
 * coordinates around (48, 48), so they don't follow a change of glyphSize.
 */
#include "sample/art/Glyphs.h"

namespace Tavek::Sample {

namespace {

using namespace Palette;

constexpr Vec2 centre{glyphSize / 2, glyphSize / 2};

/// A figure with a faint halo.
void shine(Canvas& canvas, const Shape& shape) {
    // The strokes reach 4 and 2 pixels past the edge, and they overlap, so the halo fades outwards
    // in two steps.
    canvas.fill(shape.stroked(8), faded(white, 0.15)).fill(shape.stroked(4), faded(white, 0.3)).fill(shape, white);
}

void smoke(Canvas& canvas) {
    // Seven puffs stand a seventh of a turn apart, close enough to merge into one cloud.
    for (int puff = 0; puff < 7; ++puff)
        canvas.glow(centre + Vec2{wave(puff / 7.0), wave(puff / 7.0 + 0.25)} * (12 + 6 * noise(puff)), 28,
                    faded(white, 0.55));
}

void beam(Canvas& canvas) {
    // The ellipses pile up in the middle, where twenty layers of 0.1 reach an opacity of about
    // 0.88. Towards the sides fewer overlap, which gives soft edges.
    for (int layer = 1; layer <= 20; ++layer)
        canvas.fill(ellipse(centre.x, centre.y, 2.2 * layer, 36 + 0.5 * layer), faded(white, 0.1));
}

} // namespace

Canvas paintGlyph(Glyph glyph) {
    Canvas canvas(glyphSize, glyphSize, Canvas::Edges::Smooth);
    // A glyph without a case here would leave its cell blank.
    switch (glyph) {
    case Glyph::Glow: canvas.glow(centre, 46, faded(white, 0.7)).glow(centre, 26, white); break;
    case Glyph::Ring: shine(canvas, circle(48, 48, 39).stroked(3)); break;
    case Glyph::Spark: canvas.glow(centre, 30, faded(white, 0.7)).fill(star(48, 48, 45, 9, 4), white); break;
    case Glyph::Burst: shine(canvas, star(48, 48, 42, 17, 9)); break;
    case Glyph::Slash: shine(canvas, "M86 8 C80 50 50 80 8 86 C44 68 68 44 86 8 Z"); break;
    case Glyph::Flame:
        shine(canvas, "M50 6 C48 28 72 36 72 62 C72 96 24 96 24 62 C24 50 30 44 32 34 L39 44 C38 28 42 16 50 6 Z");
        break;
    // The right half is painted again in steel, which gives the shard a lit and a shaded face.
    case Glyph::Shard: canvas.fill("M48 4 L64 58 48 92 32 58 Z", white).fill("M48 4 L64 58 48 92 Z", steel); break;
    case Glyph::Bolt: shine(canvas, "M50 5 L62 5 50 32 64 36 46 62 56 66 42 91 46 70 34 64 48 42 34 36 Z"); break;
    case Glyph::Fangs: shine(canvas, "M8 40 Q48 14 88 40 L78 72 68 42 58 58 48 40 38 58 28 42 18 72 Z"); break;
    case Glyph::Bubble:
        // A translucent disc under a solid rim and highlight.
        canvas.fill(circle(48, 48, 36), faded(white, 0.45))
            .fill(circle(48, 48, 36).stroked(7) + circle(35, 34, 9), white);
        break;
    case Glyph::Swirl:
        shine(canvas, "M48 8 C96 10 100 78 54 84 C88 68 84 20 48 8 Z M48 88 C0 86 -4 18 42 12 C8 28 12 76 48 88 Z");
        break;
    case Glyph::Smoke: smoke(canvas); break;
    case Glyph::Beam: beam(canvas); break;
    case Glyph::Note:
        shine(canvas, ellipse(38, 72, 16, 12) + "M48 72 L48 10 C56 26 78 24 72 50 C70 38 62 36 54 32 L54 72 Z");
        break;
    case Glyph::Panel:
        shine(canvas.fill(rectangle(8, 8, 80, 80, 10), faded(white, 0.35)), rectangle(8, 8, 80, 80, 10).stroked(3));
        break;
    case Glyph::Scrap: canvas.fill(rectangle(14, 26, 68, 44), white); break;
    }
    return canvas;
}

} // namespace Tavek::Sample
