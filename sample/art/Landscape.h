#pragma once

#include "sample/art/Canvas.h"

// Pieces of outdoor scenes, shared by the pictures and the skies.
namespace Tavek::Sample {

/// The colours of a time of day.
struct Daylight {
    Color zenith, midway, horizon, clouds, sea;
    int stars = 0;
};

namespace Hours {
using namespace Palette;
inline constexpr Daylight noon{water, sky, ice, white, water};
inline constexpr Daylight dusk{
    night, mixed(violet, pink, 0.3), mixed(orange, yellow, 0.5), mixed(pink, orange, 0.3), navy, 50};
inline constexpr Daylight midnight{tone(night, -2), night, mixed(navy, plum, 0.4), mixed(slate, navy, 0.5), night, 130};
inline constexpr Daylight dawn{blue, mixed(sky, pink, 0.4), yellow, cream, mixed(water, violet, 0.2)};
inline constexpr Daylight gloom{coal, mixed(slate, plum, 0.4), mixed(stone, lime, 0.3), slate, plum};
} // namespace Hours

/// The sky from the top edge down to the horizon, with stars and clouds. Its left and right edges join up.
void paintSky(Canvas& canvas, const Daylight& light, int horizon, int clouds);

/// Everything below a skyline that rises up to `height` above `base`. More `bumps` make it more jagged.
Shape ridge(const Canvas& canvas, double base, double height, int bumps, int seed);

} // namespace Tavek::Sample
