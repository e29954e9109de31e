#pragma once

#include <vector>

#include "core/Bytes.h"
#include "sample/art/Palette.h"
#include "sample/art/Shape.h"

namespace Tavek::Sample {

/// What a shape is filled with: a colour, or a blend of two.
class Paint {
public:
    Paint(Color color) : mFrom(color), mTo(color) {}
    /// From one colour at height `top` to another at `bottom`.
    static Paint vertical(double top, Color from, double bottom, Color to);
    /// From one colour at the centre to another at the radius.
    static Paint radial(Vec2 centre, double radius, Color from, Color to);

    /// With `dithered` the blend goes in a few chequered steps, as pixel art does.
    Color at(int x, int y, bool dithered) const;

private:
    enum class Kind { Solid, Vertical, Radial };

    Kind mKind = Kind::Solid;
    Color mFrom, mTo;
    Vec2 mOrigin;
    double mExtent = 1;
};

/// An image being painted: straight alpha, row 0 at the top, transparent at first.
class Canvas {
public:
    /// Crisp edges give pixel art; smooth ones are anti-aliased.
    enum class Edges { Crisp, Smooth };

    Canvas(int width, int height, Edges edges = Edges::Crisp);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    /// Transparent outside the image.
    Color at(int x, int y) const;

    /// Paints over one pixel; nothing outside the image.
    Canvas& dot(int x, int y, Color color);
    Canvas& fill(const Paint& paint);
    Canvas& fill(const Shape& shape, const Paint& paint);
    /// Fills the part of a shape that lies within another.
    Canvas& fill(const Shape& shape, const Paint& paint, const Shape& within);
    /// Fills a shape and surrounds it with a line.
    Canvas& draw(const Shape& shape, const Paint& paint, Color lineColor, double lineWidth);
    /// A round light that fades to nothing at its radius.
    Canvas& glow(Vec2 centre, double radius, Color color);
    Canvas& paste(const Canvas& image, int left, int top);
    /// Mixes a colour into everything painted so far.
    Canvas& tint(Color color, double part);

    /// With a line of one pixel around everything painted, in a dark tone of what it touches.
    Canvas outlined() const;
    /// Every pixel as a square of pixels.
    Canvas enlarged(int factor) const;
    Bytes png() const;

private:
    struct Mask;

    Mask cover(const Shape& shape) const;
    void apply(const Mask& mask, const Paint& paint);

    int mWidth, mHeight;
    Edges mEdges;
    std::vector<Color> mPixels;
};

/// Images of one size in a grid, row by row.
Canvas sheetOf(const std::vector<Canvas>& cells, int columns);

} // namespace Tavek::Sample
