/*
 * Paints skies and outlines skylines for outdoor scenes. paintSky lays two gradients that meet
 * above the horizon, then stars, then clouds from high to low; the order matters because later
 * layers cover earlier ones. Positions come from noise and fixed steps on an index, so nothing is
 * stored between calls.
 */
#include "sample/art/Landscape.h"

namespace Tavek::Sample {

namespace {

void paintCloud(Canvas& canvas, Vec2 base, double width, const Daylight& light, int seed) {
    constexpr int puffs = 6;
    Shape cloud = rectangle(-width * 0.6, -width * 0.08, width * 1.2, width * 0.08, width * 0.04);
    for (int i = 0; i < puffs; ++i) {
        const double along = (i + 0.5) / puffs,
                     radius = width * (0.04 + 0.11 * wave(along / 2) * (0.5 + 0.7 * noise(i, seed)));
        cloud += ellipse((along - 0.5) * width, -radius, radius * 1.35, radius);
    }
    // Painted a canvas width to either side as well, so a cloud cut off at one edge continues at
    // the other.
    for (const int lap : {-1, 0, 1}) {
        const Shape placed = cloud.moved(base.x + lap * canvas.width(), base.y);
        canvas.fill(placed, mixed(light.clouds, light.midway, 0.45))
            .fill(placed.moved(-2, -width * 0.05), light.clouds, placed);
    }
}

} // namespace

void paintSky(Canvas& canvas, const Daylight& light, int horizon, int clouds) {
    const int width = canvas.width(), midway = horizon * 3 / 5;
    canvas.fill(rectangle(0, 0, width, midway), Paint::vertical(0, light.zenith, midway, light.midway));
    canvas.fill(rectangle(0, midway, width, canvas.height()),
                Paint::vertical(midway, light.midway, horizon, light.horizon));
    for (int i = 0; i < light.stars; ++i) {
        const double height = noise(i, 2);
        const int x = int(noise(i, 1) * width), y = int(height * horizon * 0.75);
        canvas.dot(x, y, faded(Palette::cream, 1 - 0.7 * height));
        if (i % 12 == 0)
            canvas.fill(star(x + 0.5, y + 0.5, 3.4, 0.9, 4), faded(Palette::cream, 1 - 0.7 * height));
    }
    // Later clouds are lower and smaller: four of them get widths from about 93 down to 52.
    for (int i = 0; i < clouds; ++i) {
        const double lowness = (i + 0.5) / clouds;
        paintCloud(canvas, {std::fmod(0.15 + i * 0.382, 1) * width, horizon * (0.35 + 0.6 * lowness)},
                   100 - 55 * lowness, light, i);
    }
}

Shape ridge(const Canvas& canvas, double base, double height, int bumps, int seed) {
    constexpr int step = 4;
    Shape::Contour outline{{double(canvas.width()), double(canvas.height())}, {0, double(canvas.height())}};
    for (int x = 0; x <= canvas.width(); x += step) {
        // The three waves add at most 0.3 + 0.12 + 0.075, so with wave in -1..1 the rise stays
        // between 0.005 and 0.995 of the height. Their periods are whole, such as 3, 7 and 15 for
        // 3 bumps, so both ends meet.
        double rise = 0.5;
        for (int octave = 0, periods = bumps; octave < 3; ++octave, periods = periods * 2 + 1)
            rise += 0.3 / (1 + octave * 1.5) * wave(double(x) * periods / canvas.width() + noise(seed, octave));
        outline.push_back({double(x), base - rise * height});
    }
    return polygon(std::move(outline));
}

} // namespace Tavek::Sample
