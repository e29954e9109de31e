#pragma once

#include <functional>
#include <vector>

#include "sample/Maths.h"

namespace Tavek::Sample {

/// A flat figure in pixels, y down: closed contours to fill, or lines to be given a width with `stroked`.
class Shape {
public:
    using Contour = std::vector<Vec2>;

    Shape() = default;
    /// From path text, with the absolute commands M, L, Q, C and Z of SVG.
    Shape(const char* path);
    /// Contours as they stand: one that runs against the others makes a hole.
    explicit Shape(std::vector<Contour> contours) : mContours(std::move(contours)) {}

    const std::vector<Contour>& contours() const { return mContours; }

    Shape stroked(double width) const;
    Shape moved(double x, double y) const;
    Shape scaled(double x, double y) const;
    Shape scaled(double factor) const { return scaled(factor, factor); }
    /// Clockwise, in degrees.
    Shape turned(double degrees, Vec2 centre = {}) const;
    Shape mirrored(double axisX) const { return moved(-axisX, 0).scaled(-1, 1).moved(axisX, 0); }
    /// The figure together with its mirror image.
    Shape paired(double axisX) const { return *this + mirrored(axisX); }

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) { return first += second; }

private:
    Shape mapped(const std::function<Vec2(Vec2)>& map) const;

    std::vector<Contour> mContours;
};

/// Extends a contour by a Bezier curve from its last point. The final control point is the curve's end.
void appendCurve(Shape::Contour& contour, std::vector<Vec2> controls);

Shape polygon(Shape::Contour corners);
Shape ellipse(double x, double y, double radiusX, double radiusY);
Shape circle(double x, double y, double radius);
Shape rectangle(double x, double y, double width, double height, double cornerRadius = 0);
Shape star(double x, double y, double outerRadius, double innerRadius, int points);
Shape line(Vec2 from, Vec2 to, double width);
Shape stroke(const Shape& path, double width);

} // namespace Tavek::Sample
