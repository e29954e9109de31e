/*
 * Makes, cuts and measures small pictures for tests, and describes colours, areas and pictures
 * when a check fails. A `ColorTest` is a predicate on one pixel: `near`, `farFrom` and `shadeOf`
 * make them, the matchers wrap `near` and `shadeOf`, and `countPixels` and `boundsOf` apply one to
 * a whole picture.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include <fmt/format.h>

namespace Tavek {

// GoogleTest finds PrintTo by argument-dependent lookup, so each overload sits in the namespace of
// its type.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Point& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Rectangle& area, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", area.width, area.height, area.x, area.y);
}

void Host::PrintTo(const Bitmap& picture, std::ostream* out) {
    *out << fmt::format("a picture of {} x {}", picture.width, picture.height);
}

} // namespace Tavek

namespace Tavek::Testing {
namespace {

MATCHER_P2(IsWithin, tolerance, color, fmt::format("is within {} of {}", tolerance, testing::PrintToString(color))) {
    return near(color, tolerance)(arg);
}

MATCHER_P(HasHueOf, color, "is a shade of " + testing::PrintToString(color)) {
    return shadeOf(color)(arg);
}

// Scales the brightest channel to 255: (100, 50, 0) becomes (255, 127, 0). The 1 keeps black from
// dividing by zero. The alpha is not carried over, so shades compare without it.
Color atFullBrightness(Color color) {
    const int brightest = std::max({int{color.r}, int{color.g}, int{color.b}, 1});
    return {color.r * 255 / brightest, color.g * 255 / brightest, color.b * 255 / brightest};
}

} // namespace

ColorTest near(Color color, int tolerance) {
    return [=](Color other) {
        return std::abs(color.r - other.r) <= tolerance && std::abs(color.g - other.g) <= tolerance &&
               std::abs(color.b - other.b) <= tolerance && std::abs(color.a - other.a) <= tolerance;
    };
}

ColorTest farFrom(Color color, int tolerance) {
    return std::not_fn(near(color, tolerance));
}

testing::Matcher<Color> IsColor(Color color, int tolerance) {
    return IsWithin(tolerance, color);
}

ColorTest shadeOf(Color color) {
    return [hue = near(atFullBrightness(color), 8)](Color other) { return hue(atFullBrightness(other)); };
}

testing::Matcher<Color> IsShadeOf(Color color) {
    return HasHueOf(color);
}

int countPixels(const Host::Bitmap& picture, const ColorTest& test) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, test));
}

Rectangle boundsOf(const Host::Bitmap& picture, const ColorTest& test) {
    // The corners start inside out, so the first hit sets both, and `last.x` stays -1 when nothing
    // passes. Rows are visited downwards, so the latest y is the greatest.
    Point first{picture.width, picture.height};
    Point last{-1, -1};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!test(picture.at(x, y)))
                continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    return last.x < 0 ? Rectangle{} : Rectangle{first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

Host::Bitmap crop(const Host::Bitmap& picture, Rectangle area) {
    // An area from x = -2 with a width of 5 leaves columns 0 to 2. One wholly outside gives a size
    // of 0, not a negative one.
    const Point corner{std::max(area.x, 0), std::max(area.y, 0)};
    Host::Bitmap part(std::max(std::min(area.right(), picture.width) - corner.x, 0),
                      std::max(std::min(area.bottom(), picture.height) - corner.y, 0));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            part.at(x, y) = picture.at(corner.x + x, corner.y + y);
    return part;
}

Host::Bitmap blocks(int columns, std::initializer_list<Color> colors, int side) {
    // Only full rows count: 5 colours in 2 columns make 2 rows, and the fifth colour is not used.
    Host::Bitmap picture(columns * side, countOf(colors) / columns * side);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = std::data(colors)[y / side * columns + x / side];
    return picture;
}

void keepPicture(const Host::Bitmap& picture, std::string_view name) {
    if (const char* folder = std::getenv("TAVEK_PICTURES"))
        Host::savePng(picture, std::filesystem::path(folder) / fmt::format("{}.png", name));
}

} // namespace Tavek::Testing
