#pragma once

#include "database/rom/Effect.h"
#include "sample/Assets.h"
#include "sample/Project.h"
#include "sample/art/Glyphs.h"

namespace Tavek::Sample {

/// Where a sprite is: pixels from the target, percent of its size, and degrees.
struct Spot {
    int x = 0, y = 0, size = 100, angle = 0;
    /// Width as a percentage of height.
    int aspect = 100;
};

/// A stretch of an effect, in frames.
struct Span {
    int start, length;
};

/// Writes the keys of an effect from sprites that each appear, travel and fade.
class EffectBuilder {
public:
    static constexpr int glyphsPerRow = 4;

    EffectBuilder(Project& project, const Asset& asset,
                  Rom::Effect::OrigPos origin = Rom::Effect::OrigPos::ORIG_CENTER);

    EffectBuilder& show(Glyph glyph, Color color, Span span, Spot from, Spot to);
    EffectBuilder& show(Icon icon, Span span, Spot from, Spot to);
    /// An icon that stays for the whole span, and goes to a second spot and back.
    EffectBuilder& sway(Icon icon, int length, Spot rest, Spot away);
    /// Sprites that fly outwards in all directions at once.
    EffectBuilder& burst(Glyph glyph, Color color, Span span, int count, int distance, int size);
    /// Sprites that start one after another, anywhere within `spread` pixels to either side of `from`.
    EffectBuilder& stream(Glyph glyph, Color color, Span span, int count, int spread, Spot from, Spot to);
    EffectBuilder& sound(const Asset& sound, int frame = 0);
    EffectBuilder& flashScreen(Color color, Span span);
    EffectBuilder& flashTarget(Color color, Span span);

private:
    using Cell = Rom::Effect::CellDef;

    Rom::Effect::Frame& frameAt(int timing);
    uint8_t addNode(Cell cell);
    void place(uint8_t node, int timing, Spot spot, Rom::Effect::InterpolateType approach);
    EffectBuilder& show(Cell cell, Color color, Span span, Spot from, Spot to);

    Rom::Effect& mEffect;
};

} // namespace Tavek::Sample
