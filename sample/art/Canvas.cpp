/*
 * Paints shapes, pixels and other images onto a grid of colours and turns the result into a PNG.
 * Filling a shape goes first through cover, which uses findCrossings and addStep to work out how
 * much of each pixel the shape takes up, then through apply, which asks the Paint for a colour and
 * blends it in by that coverage. The Edges of a canvas steer both halves: Crisp rounds edges to
 * whole pixels and dithers blends, Smooth does neither.
 */
#include "sample/art/Canvas.h"

#include <algorithm>
#include <cstring>

#include "host/render/Bitmap.h"

namespace Tavek::Sample {

namespace {

constexpr int ditherSteps = 12;
constexpr int smoothSamples = 4;

// Lays a colour over a pixel with straight alpha. For 200 at alpha 128 over an opaque 100, 127 of
// the pixel below stays visible, the total is 255, and (200 * 128 + 100 * 127) / 255 gives 150.
void blend(Color& below, Color above, int alpha) {
    if (alpha == 0)
        return;
    if (alpha == 255 || below.a == 0) {
        below = above;
        below.a = uint8_t(alpha);
        return;
    }
    const int shown = below.a * (255 - alpha) / 255, total = alpha + shown;
    below.r = uint8_t((above.r * alpha + below.r * shown) / total);
    below.g = uint8_t((above.g * alpha + below.g * shown) / total);
    below.b = uint8_t((above.b * alpha + below.b * shown) / total);
    below.a = uint8_t(total);
}

/// Where an edge of a shape passes a sampling line, and in which direction.
struct Crossing {
    double x;
    int winding;
};

// Sampling line i runs at height top + (i + 0.5) / samples. The crossings of a line come in the
// order of the contours, not from left to right, so the caller has to sort them.
std::vector<std::vector<Crossing>> findCrossings(const Shape& shape, int top, int rows, int samples) {
    std::vector<std::vector<Crossing>> lines(rows * samples);
    for (const Shape::Contour& contour : shape.contours()) {
        // Starting from the last point closes the contour, which needs at least one point.
        Vec2 from = contour.back();
        for (const Vec2 to : contour) {
            const double fromLine = (from.y - top) * samples - 0.5, toLine = (to.y - top) * samples - 0.5;
            const int first = std::max(0, int(std::ceil(std::fmin(fromLine, toLine))));
            const int end = std::min(rows * samples, int(std::ceil(std::fmax(fromLine, toLine))));
            for (int i = first; i < end; ++i)
                lines[i].push_back(
                    {from.x + (to.x - from.x) * (i - fromLine) / (toLine - fromLine), toLine > fromLine ? 1 : -1});
            from = to;
        }
    }
    return lines;
}

/// Notes in a row of differences that coverage changes by `amount` from position x on.
void addStep(std::vector<double>& steps, double x, double amount) {
    x = std::clamp(x, 0.0, double(steps.size() - 2));
    const int pixel = int(x);
    // The pixel holding the edge gets the covered share and the next one the rest: at x 2.25,
    // three quarters go to pixel 2 and one quarter to pixel 3.
    steps[pixel] += amount * (pixel + 1 - x);
    steps[pixel + 1] += amount * (x - pixel);
}

} // namespace

Paint Paint::vertical(double top, Color from, double bottom, Color to) {
    Paint paint = radial({0, top}, bottom - top, from, to);
    paint.mKind = Kind::Vertical;
    return paint;
}

Paint Paint::radial(Vec2 centre, double radius, Color from, Color to) {
    Paint paint(from);
    paint.mKind = Kind::Radial;
    paint.mTo = to;
    paint.mOrigin = centre;
    paint.mExtent = radius;
    return paint;
}

Color Paint::at(int x, int y, bool dithered) const {
    if (mKind == Kind::Solid)
        return mFrom;
    const double dx = x + 0.5 - mOrigin.x, dy = y + 0.5 - mOrigin.y;
    double part = (mKind == Kind::Vertical ? dy : std::sqrt(dx * dx + dy * dy)) / mExtent;
    // The chequered offset makes neighbours round differently: a part of 0.2 is 2.4 steps, which
    // becomes 3 where x + y is even and 2 where it is odd.
    if (dithered)
        part = std::floor(part * ditherSteps + ((x + y) % 2 ? 0.35 : 0.65)) / ditherSteps;
    return part <= 0 ? mFrom : part >= 1 ? mTo : mixed(mFrom, mTo, part);
}

/// How much of each pixel of a rectangle a shape covers, 0 to 255.
struct Canvas::Mask {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;

    int at(int x, int y) const {
        const bool inside = x >= left && y >= top && x < left + width && y < top + height;
        return inside ? coverage[(y - top) * width + x - left] : 0;
    }
};

Canvas::Canvas(int width, int height, Edges edges)
    : mWidth(width), mHeight(height), mEdges(edges), mPixels(width * height) {}

Color Canvas::at(int x, int y) const {
    return x >= 0 && y >= 0 && x < mWidth && y < mHeight ? mPixels[y * mWidth + x] : Colors::Transparent;
}

Canvas::Mask Canvas::cover(const Shape& shape) const {
    Vec2 low{double(mWidth), double(mHeight)}, high;
    for (const Shape::Contour& contour : shape.contours()) {
        for (const Vec2 point : contour) {
            low = {std::fmin(low.x, point.x), std::fmin(low.y, point.y)};
            high = {std::fmax(high.x, point.x), std::fmax(high.y, point.y)};
        }
    }
    // The mask is clipped to the canvas here, which is why apply can index pixels without checks.
    Mask mask{std::max(0, int(low.x)), std::max(0, int(low.y))};
    mask.width = std::max(0, std::min(mWidth, int(high.x) + 1) - mask.left);
    mask.height = std::max(0, std::min(mHeight, int(high.y) + 1) - mask.top);
    mask.coverage.resize(mask.width * mask.height);

    const int samples = mEdges == Edges::Smooth ? smoothSamples : 1;
    auto lines = findCrossings(shape, mask.top, mask.height, samples);
    uint8_t* out = mask.coverage.data();
    for (int row = 0; row < mask.height; ++row) {
        std::vector<double> steps(mask.width + 2);
        for (int sample = 0; sample < samples; ++sample) {
            std::vector<Crossing>& crossings = lines[row * samples + sample];
            std::sort(crossings.begin(), crossings.end(), [](Crossing a, Crossing b) { return a.x < b.x; });
            int winding = 0;
            for (const Crossing crossing : crossings) {
                // Only a change between zero and non-zero winding is an edge. Outlines nested in
                // the same direction run 0, 1, 2, 1, 0 and fill as one; an inner one in the
                // opposite direction runs 0, 1, 0, 1, 0 and leaves a hole.
                const int change = (winding + crossing.winding != 0) - (winding != 0);
                winding += crossing.winding;
                const double x = mEdges == Edges::Smooth ? crossing.x : std::round(crossing.x);
                if (change != 0)
                    addStep(steps, x - mask.left, change * 255.0 / samples);
            }
        }
        // The half rounds to the nearest value and keeps small errors in the sum from dropping a
        // full 255 to 254.
        double covered = 0.5;
        for (const double *step = steps.data(), *end = step + mask.width; step != end; ++step)
            *out++ = uint8_t(covered += *step);
    }
    return mask;
}

void Canvas::apply(const Mask& mask, const Paint& paint) {
    const uint8_t* coverage = mask.coverage.data();
    for (int y = mask.top; y < mask.top + mask.height; ++y) {
        Color* row = &mPixels[y * mWidth];
        for (int x = mask.left; x < mask.left + mask.width; ++x, ++coverage) {
            if (*coverage == 0)
                continue;
            const Color color = paint.at(x, y, mEdges == Edges::Crisp);
            blend(row[x], color, color.a * *coverage / 255);
        }
    }
}

Canvas& Canvas::dot(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < mWidth && y < mHeight)
        blend(mPixels[y * mWidth + x], color, color.a);
    return *this;
}

Canvas& Canvas::fill(const Paint& paint) {
    return fill(rectangle(0, 0, mWidth, mHeight), paint);
}

Canvas& Canvas::fill(const Shape& shape, const Paint& paint) {
    apply(cover(shape), paint);
    return *this;
}

// The two coverages multiply, so 128 within 128 gives 64.
Canvas& Canvas::fill(const Shape& shape, const Paint& paint, const Shape& within) {
    Mask mask = cover(shape);
    const Mask limit = cover(within);
    uint8_t* coverage = mask.coverage.data();
    for (int y = mask.top; y < mask.top + mask.height; ++y)
        for (int x = mask.left; x < mask.left + mask.width; ++x, ++coverage)
            if (*coverage != 0)
                *coverage = uint8_t(*coverage * limit.at(x, y) / 255);
    apply(mask, paint);
    return *this;
}

// The line is painted first and at twice its width, as an opaque fill then hides its inner half.
Canvas& Canvas::draw(const Shape& shape, const Paint& paint, Color lineColor, double lineWidth) {
    return fill(shape.stroked(2 * lineWidth), lineColor).fill(shape, paint);
}

Canvas& Canvas::glow(Vec2 centre, double radius, Color color) {
    return fill(circle(centre.x, centre.y, radius), Paint::radial(centre, radius, color, faded(color, 0)));
}

// Negative positions skip the image's first columns or rows: with left -3, copying begins at its
// column 3.
Canvas& Canvas::paste(const Canvas& image, int left, int top) {
    const int firstX = std::max(0, -left), endX = std::min(image.mWidth, mWidth - left);
    for (int y = std::max(0, -top); y < std::min(image.mHeight, mHeight - top); ++y) {
        const Color* from = &image.mPixels[y * image.mWidth];
        Color* to = &mPixels[(top + y) * mWidth];
        for (int x = firstX; x < endX; ++x)
            blend(to[left + x], from[x], from[x].a);
    }
    return *this;
}

Canvas& Canvas::tint(Color color, double part) {
    for (Color& pixel : mPixels) {
        // Taking over the pixel's alpha lets the mix change the colour but not the transparency.
        color.a = pixel.a;
        pixel = mixed(pixel, color, part);
    }
    return *this;
}

Canvas Canvas::outlined() const {
    // Reads the original and paints the copy, so new line pixels get no line of their own.
    Canvas result = *this;
    const Color* pixel = mPixels.data();
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x, ++pixel) {
            if (pixel->a != 255)
                continue;
            for (const auto& [nearX, nearY] : {std::pair{x, y - 1}, {x - 1, y}, {x + 1, y}, {x, y + 1}})
                if (at(nearX, nearY).a == 0)
                    result.dot(nearX, nearY, mixed(*pixel, Palette::ink, 0.82));
        }
    }
    return result;
}

Canvas Canvas::enlarged(int factor) const {
    Canvas result(mWidth * factor, mHeight * factor, mEdges);
    Color* out = result.mPixels.data();
    for (int y = 0; y < mHeight; ++y) {
        const Color* row = &mPixels[y * mWidth];
        for (int x = 0; x < result.mWidth; ++x)
            *out++ = row[x / factor];
        for (int copy = 1; copy < factor; ++copy, out += result.mWidth)
            std::memcpy(out, out - result.mWidth, result.mWidth * sizeof(Color));
    }
    return result;
}

Bytes Canvas::png() const {
    Host::Bitmap bitmap(mWidth, mHeight);
    bitmap.pixels = mPixels;
    return Host::encodePng(bitmap);
}

Canvas sheetOf(const std::vector<Canvas>& cells, int columns) {
    const int width = cells.front().width(), height = cells.front().height(), count = int(cells.size());
    // Rounds the number of rows up: 5 cells in 2 columns take (5 + 1) / 2 = 3. The first cell sets
    // the size for all, so the list must not be empty.
    Canvas sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        sheet.paste(cells[i], i % columns * width, i / columns * height);
    return sheet;
}

} // namespace Tavek::Sample
