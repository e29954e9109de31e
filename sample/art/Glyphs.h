#pragma once

#include "sample/art/Canvas.h"

namespace Tavek::Sample {

/// The white figures that effects and particles are tinted from.
enum class Glyph {
    Glow,
    Ring,
    Spark,
    Burst,
    Slash,
    Flame,
    Shard,
    Bolt,
    Fangs,
    Bubble,
    Swirl,
    Smoke,
    Beam,
    Note,
    Panel,
    Scrap
};

constexpr int glyphCount = int(Glyph::Scrap) + 1;
constexpr int glyphSize = 96;

Canvas paintGlyph(Glyph glyph);

} // namespace Tavek::Sample
