/*
 * Registers the two sprite sheets and then writes the effects that draw on them: blows, spells,
 * aids and the looping marks. Each effect is one chain of EffectBuilder calls, with times in
 * frames and spots in pixels from the effect's origin. Spots without field names are read in the
 * order x, y, size, angle, aspect, and negative y is up. Within an effect, the spans are matched
 * by hand so that sounds, sprites and flashes meet on the right frames.
 */
#include "database/resource/EffectSource.h"
#include "sample/Artwork.h"
#include "sample/art/EffectBuilder.h"
#include "sample/art/Icons.h"

namespace Tavek::Sample {

namespace {

using namespace Palette;
using enum Glyph;
using enum Rom::Effect::OrigPos;

// Shared by the sways of a mark, so that its icon and arrow finish their loop on the same frame.
constexpr int markLength = 60;

void addSheet(Project& project, const Asset& asset, Canvas (*paint)(), int cells, int columns) {
    auto& sheet = addImage<Resource::EffectSource>(project, asset, paint);
    sheet.xDiv = uint8_t(columns);
    // Rounds up so that a part-filled last row still counts: 17 cells in 4 columns make 5 rows.
    sheet.yDiv = uint8_t((cells + columns - 1) / columns);
}

Canvas paintGlyphSheet() {
    std::vector<Canvas> cells;
    // Cells follow the numeric order of Glyph, because EffectBuilder::show works out column and
    // row from that number.
    for (int glyph = 0; glyph < glyphCount; ++glyph)
        cells.push_back(paintGlyph(Glyph(glyph)));
    return sheetOf(cells, EffectBuilder::glyphsPerRow);
}

void addBlows(Project& project) {
    // The sparks and the red flash both start at frame 5, while the slash is still on its way
    // across.
    EffectBuilder(project, Effects::slash)
        .sound(Sounds::slash)
        .show(Slash, white, {0, 14}, {24, -24, 80}, {-10, 10, 170})
        .burst(Spark, yellow, {5, 16}, 6, 64, 30)
        .flashTarget(red, {5, 14});
    EffectBuilder(project, Effects::blow)
        .sound(Sounds::hit)
        .show(Burst, yellow, {0, 14}, {.size = 40}, {.size = 130, .angle = 20})
        .show(Ring, white, {2, 16}, {.size = 30}, {.size = 170})
        .flashTarget(red, {2, 14});
    // The second pair of fangs is the first turned by 180 degrees and coming from below. The jaws
    // close from 56 to 14 pixels either side of the centre.
    EffectBuilder(project, Effects::bite)
        .sound(Sounds::bite)
        .show(Fangs, white, {0, 18}, {0, -56, 110}, {0, -14, 110})
        .show(Fangs, white, {0, 18}, {0, 56, 110, 180}, {0, 14, 110, 180})
        .burst(Spark, red, {8, 14}, 5, 56, 30)
        .flashTarget(red, {8, 14});
}

void addSpells(Project& project) {
    // Red flames go first and wider, then smaller gold ones start 4 frames later in a narrower
    // band, which gives the fire a bright core.
    EffectBuilder(project, Effects::fire)
        .sound(Sounds::fire)
        .show(Glow, orange, {0, 44}, {}, {.size = 240})
        .stream(Flame, red, {0, 44}, 8, 44, {0, 40, 90}, {0, -50, 50})
        .stream(Flame, gold, {4, 44}, 10, 30, {0, 40, 60}, {0, -44, 24})
        .flashTarget(orange, {8, 30});
    // A shard lives for 14 frames, half the stream's span, so the first one lands just as the
    // target's flash starts at 14. The ring and the burst wait until 20, when the later shards are
    // coming down. The angle of 180 turns the long point of the shard downwards.
    EffectBuilder(project, Effects::ice)
        .sound(Sounds::ice)
        .stream(Shard, sky, {0, 28}, 7, 48, {0, -130, 70, 180}, {0, 14, 90, 180})
        .show(Ring, ice, {20, 20}, {.size = 40}, {.size = 190})
        .burst(Shard, ice, {20, 22}, 8, 90, 40)
        .flashTarget(sky, {14, 26});
    // The second bolt is turned by 180 degrees so that it doesn't look like a repeat of the first,
    // and it thins from 70 to 40 percent width as it fades.
    EffectBuilder(project, Effects::thunder)
        .sound(Sounds::thunder)
        .flashScreen(faded(white, 0.5), {0, 12})
        .show(Bolt, yellow, {0, 12}, {0, -110, 280, 0, 60}, {0, -100, 290, 0, 60})
        .show(Bolt, white, {9, 16}, {0, -110, 280, 180, 70}, {0, -100, 290, 180, 40})
        .burst(Spark, yellow, {10, 22}, 8, 84, 40)
        .flashTarget(yellow, {2, 26});
    // End angles may pass 360: from 0 to 400 a swirl makes a full turn and a little more.
    EffectBuilder(project, Effects::wind)
        .sound(Sounds::wind)
        .stream(Swirl, lime, {0, 48}, 6, 10, {0, 40, 60}, {0, -50, 170, 400})
        .burst(Shard, grass, {18, 24}, 7, 96, 22)
        .flashTarget(lime, {10, 26});
    // The beam opens by its aspect alone: at size 340 the width goes from 20 to 149 percent while
    // the height stays. An aspect of 300 flattens the ring so that it seems to lie on the ground.
    EffectBuilder(project, Effects::holy)
        .sound(Sounds::chime)
        .show(Beam, cream, {0, 44}, {0, -90, 340, 0, 6}, {0, -90, 340, 0, 44})
        .show(Ring, yellow, {10, 30}, {0, 40, 20, 0, 300}, {0, 40, 70, 0, 300})
        .stream(Spark, yellow, {6, 44}, 9, 56, {0, 40, 44}, {0, -90, 16})
        .flashScreen(faded(cream, 0.35), {10, 20});
    // The swirl shrinks and turns backwards, and begins to fade at 17. The smoke bursts out at 22,
    // as the swirl closes.
    EffectBuilder(project, Effects::dark)
        .sound(Sounds::ailment)
        .flashScreen(faded(ink, 0.5), {0, 44})
        .show(Swirl, violet, {0, 34}, {.size = 240}, {.size = 40, .angle = -420})
        .burst(Smoke, plum, {22, 24}, 7, 70, 90)
        .flashTarget(plum, {20, 24});
    // Placed by the screen rather than by a target, hence the much larger distances and sizes.
    EffectBuilder(project, Effects::blast, ORIG_SCREEN)
        .sound(Sounds::explosion)
        .flashScreen(faded(yellow, 0.7), {0, 24})
        .burst(Smoke, orange, {2, 40}, 10, 300, 300)
        .show(Burst, yellow, {0, 22}, {}, {.size = 460, .angle = 30})
        .show(Ring, cream, {4, 30}, {}, {.size = 900});
    EffectBuilder(project, Effects::breath, ORIG_SCREEN)
        .sound(Sounds::roar)
        .sound(Sounds::fire, 14)
        .flashScreen(faded(red, 0.45), {10, 50})
        .stream(Flame, red, {6, 60}, 16, 400, {0, 250, 280}, {0, -40, 120})
        .stream(Flame, gold, {10, 60}, 16, 380, {0, 250, 180}, {0, 0, 60})
        .flashTarget(orange, {20, 40});
}

/// Motes that rise through a ring on the ground.
EffectBuilder aura(Project& project, const Asset& asset, Glyph mote, Color color) {
    // Returned by value, yet callers can go on chaining, because the copy refers to the same
    // effect in the project. No sound is set here, so each caller adds its own.
    return EffectBuilder(project, asset)
        .show(Ring, color, {0, 30}, {0, 36, 16, 0, 300}, {0, 36, 52, 0, 300})
        .show(Glow, faded(color, 0.6), {0, 40}, {}, {.size = 190})
        .stream(mote, tone(color, 2), {0, 48}, 9, 44, {0, 36, 36}, {0, -64, 18});
}

void addAids(Project& project) {
    aura(project, Effects::heal, Spark, lime).sound(Sounds::heal).flashTarget(lime, {8, 30});
    aura(project, Effects::cure, Bubble, sky).sound(Sounds::heal);
    aura(project, Effects::revive, Spark, yellow)
        .sound(Sounds::chime)
        .show(Icon::Feather, {0, 48}, {0, -90, 150, -40}, {0, 0, 150, 20});
    aura(project, Effects::powerUp, Shard, orange)
        .sound(Sounds::powerUp)
        .show(Icon::Up, {6, 36}, {0, 24, 150}, {0, -36, 150});
    // The arrow runs the path of powerUp's arrow in reverse, from -36 to 24, and narrow beams sink
    // where the motes of powerUp rise.
    EffectBuilder(project, Effects::powerDown)
        .sound(Sounds::powerDown)
        .stream(Beam, blue, {0, 44}, 8, 44, {0, -56, 50, 0, 20}, {0, 40, 50, 0, 20})
        .show(Icon::Down, {6, 36}, {0, -36, 150}, {0, 24, 150});
    EffectBuilder(project, Effects::poisonCloud)
        .sound(Sounds::ailment)
        .burst(Smoke, violet, {0, 40}, 6, 44, 100)
        .stream(Bubble, pink, {4, 44}, 7, 44, {0, 24, 12}, {0, -56, 30});
    EffectBuilder(project, Effects::lullaby)
        .sound(Sounds::chime)
        .stream(Note, sky, {0, 60}, 6, 52, {0, 24, 36, -20}, {0, -60, 48, 20});
    EffectBuilder(project, Effects::charm)
        .sound(Sounds::ailment)
        .show(Icon::Charm, {0, 40}, {.size = 60}, {.size = 260})
        .burst(Spark, pink, {12, 28}, 8, 80, 36);
    EffectBuilder(project, Effects::sparkle)
        .sound(Sounds::chime)
        .show(Glow, yellow, {0, 36}, {.size = 40}, {.size = 200})
        .burst(Spark, cream, {2, 40}, 10, 90, 40);
    EffectBuilder(project, Effects::surprise)
        .sound(Sounds::select)
        .show(Icon::Alert, {0, 44}, {0, -44, 110}, {0, -72, 140});
}

/// The small looping signs over a combatant, which battles look up by these names.
void addMarks(Project& project) {
    // These strings are joined with a suffix below, as in "atk_up", so a change here renames two
    // effects.
    constexpr std::pair<const char*, Icon> values[] = {{"atk", Icon::Sword}, {"def", Icon::KiteShield},
                                                       {"mag", Icon::Staff}, {"agi", Icon::Boots},
                                                       {"hit", Icon::Eye},   {"avoid", Icon::Wind}};
    constexpr std::pair<const char*, Icon> ailments[] = {{"Sleep", Icon::Sleep},
                                                         {"Poison", Icon::Poison},
                                                         {"Confusion", Icon::Confusion},
                                                         {"Fascination", Icon::Charm},
                                                         {"Paralysis", Icon::Stun}};
    // The value's icon has the same spot twice and so stands still, shifted left to leave room.
    // Only the smaller arrow moves, 7 pixels up and back.
    for (const auto& [value, icon] : values)
        for (const auto& [suffix, arrow] : {std::pair{"_up", Icon::Up}, {"_down", Icon::Down}})
            EffectBuilder(project, {Asset::Kind::Effect, std::string(value) + suffix})
                .sway(icon, markLength, {-4, 0}, {-4, 0})
                .sway(arrow, markLength, {11, 10, 70}, {11, 3, 70});
    // An ailment has no arrow, so the icon itself moves, rising from 3 to -4 and growing to 112
    // percent.
    for (const auto& [name, icon] : ailments)
        EffectBuilder(project, {Asset::Kind::Effect, name}).sway(icon, markLength, {0, 3}, {0, -4, 112});
}

} // namespace

void addEffects(Project& project) {
    // The column counts must be those used to lay out and address the cells, or effects would show
    // the wrong pictures.
    addSheet(project, Sheets::effects, paintGlyphSheet, glyphCount, EffectBuilder::glyphsPerRow);
    addSheet(project, Sheets::marks, paintIconSheet, iconCount, iconsPerRow);
    addBlows(project);
    addSpells(project);
    addAids(project);
    addMarks(project);
}

} // namespace Tavek::Sample
