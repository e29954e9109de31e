#pragma once

#include <string_view>

#include "sample/art/Canvas.h"

namespace Tavek::Sample {

/// The game's name in two lines, a small one above a large one.
Canvas paintTitleLogo(std::u32string_view upper, std::u32string_view lower);
/// The engine's mark, for a white screen.
Canvas paintSplash();

} // namespace Tavek::Sample
