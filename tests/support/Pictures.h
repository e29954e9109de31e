#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

#include <gmock/gmock.h>

#include "core/Geometry.h"
#include "host/render/Bitmap.h"

namespace Tavek {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rectangle& area, std::ostream* out);

namespace Host {
void PrintTo(const Bitmap& picture, std::ostream* out);
}

} // namespace Tavek

/// Making and checking pictures. Positions count from the top left.
namespace Tavek::Testing {

using ColorTest = std::function<bool(Color)>;

/// Renderers may round differently, so colours are compared to within `tolerance` on each channel.
ColorTest near(Color color, int tolerance = 2);
ColorTest farFrom(Color color, int tolerance = 2);
/// EXPECT_THAT(picture.at(x, y), IsColor(Colors::Red))
testing::Matcher<Color> IsColor(Color color, int tolerance = 2);

/// The same hue, however brightly it is lit.
ColorTest shadeOf(Color color);
testing::Matcher<Color> IsShadeOf(Color color);

int countPixels(const Host::Bitmap& picture, const ColorTest& test);
/// The smallest rectangle around the pixels that pass; all zero when none does.
Rectangle boundsOf(const Host::Bitmap& picture, const ColorTest& test);
/// The part of `area` that lies within the picture.
Host::Bitmap crop(const Host::Bitmap& picture, Rectangle area);

/// Square blocks of `side` pixels, given row by row, `columns` to a row.
Host::Bitmap blocks(int columns, std::initializer_list<Color> colors, int side = 1);

/// Saves NAME.png for a person to look at, if the environment's TAVEK_PICTURES names a folder.
void keepPicture(const Host::Bitmap& picture, std::string_view name);

} // namespace Tavek::Testing
