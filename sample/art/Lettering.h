#pragma once

#include <string_view>

#include "sample/art/Shape.h"

namespace Tavek::Sample {

/// The file of the typeface that the game ships and letters its pictures with.
const char* typefacePath();

/// The outlines of a line of text of `size` pixels, centred on a point. `spacing` is added between the letters.
Shape lettering(std::u32string_view text, Vec2 centre, double size, double spacing = 0);

} // namespace Tavek::Sample
