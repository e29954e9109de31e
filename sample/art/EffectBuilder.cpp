/*
 * Turns short, chained descriptions of sprites into the key frames of a database effect. The
 * public sprite methods come down to addNode, which numbers a sprite and sets its cell, and place,
 * which writes its position and angle at a frame. Keys go straight into the effect that the
 * project holds, so a chain needs no closing call. The node count is shared state: it numbers the
 * sprites and also decides where stream puts them.
 */
#include "sample/art/EffectBuilder.h"

namespace Tavek::Sample {

namespace {

using Effect = Rom::Effect;
using enum Effect::InterpolateType;

/// Columns from this one on are those of an effect's second sheet.
constexpr int secondSheet = 64;

// The colour is premultiplied here, so callers pass plain colours.
Effect::ColorDef colorKey(Color color, bool gradual) {
    color = color.premultiplied();
    return {color.r, color.g, color.b, color.a, gradual};
}

Effect::CellDef cellOf(Icon icon) {
    return {uint8_t(secondSheet + iconRef(icon).x), iconRef(icon).y};
}

} // namespace

// Only a reference to the project's effect is kept, so a copied builder goes on writing to the
// same effect.
EffectBuilder::EffectBuilder(Project& project, const Asset& asset, Effect::OrigPos origin)
    : mEffect(project.add<Effect>(asset, asset.name)) {
    mEffect.graphic = Sheets::effects;
    mEffect.extraGraphic = {Sheets::marks};
    mEffect.origPos = origin;
    mEffect.nodeNum = 0;
}

// numTiming is refreshed on each call because asking for a new timing may lengthen the timeline.
Effect::Frame& EffectBuilder::frameAt(int timing) {
    Effect::Frame& frame = *mEffect.getFrameByTiming(timing, true);
    mEffect.numTiming = int32_t(mEffect.timeline.size());
    return frame;
}

// The old count becomes the node's number. It is cut to eight bits, so an effect must stay within
// 256 sprites.
uint8_t EffectBuilder::addNode(Cell cell) {
    // All cells are set in the first frame, since a slow machine may skip the cell keys of later ones.
    const auto node = uint8_t(mEffect.nodeNum++);
    frameAt(0).getNode(node, true)->cell = cell;
    return node;
}

void EffectBuilder::place(uint8_t node, int timing, Spot spot, Effect::InterpolateType approach) {
    Effect::NodeDef& keys = *frameAt(timing).getNode(node, true);
    // Aspect changes only the width: size 280 with aspect 60 gives 168 by 280.
    keys.posScale = {spot.x, spot.y, spot.size * spot.aspect / 100, spot.size, approach};
    keys.rotate = {spot.angle, approach};
}

EffectBuilder& EffectBuilder::show(Cell cell, Color color, Span span, Spot from, Spot to) {
    const uint8_t node = addNode(cell);
    place(node, span.start, from, NONE);
    place(node, span.start + span.length, to, EASE_IN);
    frameAt(span.start).getNode(node, true)->color = colorKey(color, false);
    // Repeating the colour halfway holds it there, so only the second half fades. A span of {0,
    // 14} has colour keys at 0, 7 and 14.
    frameAt(span.start + span.length / 2).getNode(node, true)->color = colorKey(color, false);
    frameAt(span.start + span.length).getNode(node, true)->color = colorKey(Colors::Transparent, true);
    return *this;
}

EffectBuilder& EffectBuilder::show(Glyph glyph, Color color, Span span, Spot from, Spot to) {
    return show(Cell{uint8_t(int(glyph) % glyphsPerRow), uint8_t(int(glyph) / glyphsPerRow)}, color, span, from, to);
}

EffectBuilder& EffectBuilder::show(Icon icon, Span span, Spot from, Spot to) {
    return show(cellOf(icon), Palette::white, span, from, to);
}

EffectBuilder& EffectBuilder::sway(Icon icon, int length, Spot rest, Spot away) {
    const uint8_t node = addNode(cellOf(icon));
    place(node, 0, rest, NONE);
    place(node, length / 2, away, EASE_IN);
    // Ending on the first spot lets the effect loop without a jump.
    place(node, length, rest, EASE_OUT);
    return *this;
}

EffectBuilder& EffectBuilder::burst(Glyph glyph, Color color, Span span, int count, int distance, int size) {
    for (int i = 0; i < count; ++i) {
        // With six sprites the turns start at 0.05 and the angles at 18 degrees, then go up in
        // steps of 60.
        const double turns = (i + 0.3) / count, reach = distance * (0.7 + 0.3 * noise(i, count));
        const int angle = int(360 * turns);
        show(glyph, color, span, {0, 0, size, angle},
             {int(reach * wave(turns)), int(-reach * wave(turns + 0.25)), size * 2 / 3, angle});
    }
    return *this;
}

EffectBuilder& EffectBuilder::stream(Glyph glyph, Color color, Span span, int count, int spread, Spot from, Spot to) {
    const int life = span.length / 2;
    for (int i = 0; i < count; ++i) {
        // Multiples of 0.618 scatter evenly without repeating soon. With a spread of 44, node 1
        // lands at 10 and node 2 at -23. Counting nodes rather than i makes a second stream carry
        // on the pattern instead of covering the first.
        const int aside = int(spread * (2 * std::fmod(0.618 * mEffect.nodeNum, 1) - 1));
        Spot start = from, end = to;
        start.x += aside;
        end.x += aside;
        // Starts fill the first half of the span and each sprite lives for half of it, so the last
        // one ends in time. For {0, 44} and 8 sprites, life is 22 and the last runs from 19 to 41.
        show(glyph, color, {span.start + i * life / count, life}, start, end);
    }
    return *this;
}

EffectBuilder& EffectBuilder::sound(const Asset& sound, int frame) {
    // A frame holds one sound, so a second one on the same frame replaces the first.
    frameAt(frame).se = sound;
    return *this;
}

EffectBuilder& EffectBuilder::flashScreen(Color color, Span span) {
    frameAt(span.start).screenFlash = Effect::FlashDef{colorKey(color, false)};
    frameAt(span.start + span.length).screenFlash = Effect::FlashDef{colorKey(Colors::Transparent, true)};
    return *this;
}

EffectBuilder& EffectBuilder::flashTarget(Color color, Span span) {
    frameAt(span.start).targetFlash = Effect::FlashDef{colorKey(color, false)};
    frameAt(span.start + span.length).targetFlash = Effect::FlashDef{colorKey(Palette::white, true)};
    return *this;
}

} // namespace Tavek::Sample
