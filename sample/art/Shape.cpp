/*
 * Builds flat figures as lists of contours, from path text or from simple measures, and moves,
 * turns and widens them. Curves become short straight pieces at once, so the rest of the code
 * deals with points alone. Filled contours are kept running clockwise on the screen, which lets
 * shapes be joined by putting their contours in one list. Whatever makes or mirrors a contour has
 * to keep that direction, and closed contours repeat their first point at the end so that
 * `stroked` also sees the last side.
 */
#include "sample/art/Shape.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tavek::Sample {

namespace {

constexpr int curveSteps = 10;

/// All contours run the same way round, so that overlapping figures add up and do not cancel.
void orient(Shape::Contour& contour) {
    // Twice the signed area. With y down a positive sum means clockwise: the square (0,0), (1,0),
    // (1,1), (0,1) gives 2.
    double area = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0)
        std::ranges::reverse(contour);
}

Vec2 onCircle(double turns) {
    // Starts at the top and runs clockwise: 0 turns is (0, -1) and a quarter is (1, 0).
    return {wave(turns), -wave(turns + 0.25)};
}

class PathReader {
public:
    explicit PathReader(std::string_view text) : mText(text) {}

    /// The next command. Figures without a letter repeat the last one, and lines follow a move.
    char command() {
        skipBlanks();
        if (mText.empty())
            return 0;
        // Digits, signs and points all come before the letters in ASCII. The stored command stays
        // 'M' after a move, so each further pair of numbers is read as a line.
        if (mText.front() < 'A')
            return mCommand == 'M' ? 'L' : mCommand;
        mCommand = mText.front();
        mText.remove_prefix(1);
        return mCommand;
    }

    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that.
    Vec2 point() { return {number(), number()}; }

private:
    // When only blanks are left the search finds nothing, and the smaller value, the size, empties
    // the text. Commas are not skipped and make `number` throw.
    void skipBlanks() { mText.remove_prefix(std::min(mText.find_first_not_of(' '), mText.size())); }

    double number() {
        skipBlanks();
        double value = 0;
        const auto [end, error] = std::from_chars(mText.data(), mText.data() + mText.size(), value);
        if (error != std::errc{})
            throw std::invalid_argument("a path lacks a number before \"" + std::string(mText) + '"');
        mText.remove_prefix(end - mText.data());
        return value;
    }

    std::string_view mText;
    char mCommand = 'M';
};

} // namespace

void appendCurve(Shape::Contour& contour, std::vector<Vec2> controls) {
    // The contour must already have a point. The loop starts at step 1, as this point is in the
    // contour already.
    controls.insert(controls.begin(), contour.back());
    for (int step = 1; step <= curveSteps; ++step) {
        std::vector<Vec2> points = controls;
        // De Casteljau's method: neighbours are blended until one point is left. Halfway from
        // (0,0) through (10,0) to (10,10), the blends (5,0) and (10,5) give (7.5,2.5).
        for (size_t count = points.size() - 1; count > 0; --count)
            for (size_t i = 0; i < count; ++i)
                points[i] = points[i] + (points[i + 1] - points[i]) * (double(step) / curveSteps);
        contour.push_back(points.front());
    }
}

Shape::Shape(const char* path) {
    PathReader reader(path);
    while (const char command = reader.command()) {
        // A path has to begin with a move, since every other command adds to the last contour.
        if (command == 'M')
            mContours.emplace_back();
        Contour& contour = mContours.back();
        switch (command) {
        case 'Q': appendCurve(contour, {reader.point(), reader.point()}); break;
        case 'C': appendCurve(contour, {reader.point(), reader.point(), reader.point()}); break;
        case 'Z': contour.push_back(contour.front()); break;
        default: contour.push_back(reader.point());
        }
    }
    // This turns every contour the same way, so path text cannot describe a hole.
    std::ranges::for_each(mContours, orient);
}

Shape Shape::stroked(double width) const {
    Shape result;
    const Shape joint = circle(0, 0, width / 2);
    for (const Contour& contour : mContours) {
        Vec2 lastSide;
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            const Vec2 from = contour[i], to = contour[i + 1];
            const double length = std::hypot(to.x - from.x, to.y - from.y);
            // Repeated points, as from a rectangle with square corners, have no direction and
            // would divide by zero.
            if (length == 0)
                continue;
            const Vec2 side = Vec2{to.y - from.y, from.x - to.x} * (width / 2 / length);
            // Along a gentle bend a piece simply starts where the last one ended.
            const bool gentle = std::hypot(side.x - lastSide.x, side.y - lastSide.y) < width * 0.15;
            const Vec2 startSide = gentle ? lastSide : side;
            if (!gentle)
                result += joint.moved(from.x, from.y);
            result.mContours.push_back({from + startSide, to + side, to - side, from - startSide});
            lastSide = side;
        }
        result += joint.moved(contour.back().x, contour.back().y);
    }
    return result;
}

Shape Shape::mapped(const std::function<Vec2(Vec2)>& map) const {
    Shape result = *this;
    for (Contour& contour : result.mContours)
        for (Vec2& point : contour)
            point = map(point);
    return result;
}

Shape Shape::moved(double x, double y) const {
    return mapped([=](Vec2 point) { return Vec2{point.x + x, point.y + y}; });
}

Shape Shape::scaled(double x, double y) const {
    Shape result = mapped([=](Vec2 point) { return Vec2{point.x * x, point.y * y}; });
    // Mirroring on one axis turns the direction round, and reversing the points restores it. Two
    // negative factors make a half turn, which keeps it.
    if (x * y < 0)
        std::ranges::for_each(result.mContours, std::ranges::reverse);
    return result;
}

Shape Shape::turned(double degrees, Vec2 centre) const {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return mapped([=](Vec2 point) {
        const Vec2 arm = point - centre;
        return centre + Vec2{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine};
    });
}

Shape& Shape::operator+=(const Shape& other) {
    // `other` must be a different object, as a vector cannot insert a range of its own.
    mContours.insert(mContours.end(), other.mContours.begin(), other.mContours.end());
    return *this;
}

Shape polygon(Shape::Contour corners) {
    corners.push_back(corners.front());
    orient(corners);
    return Shape(std::vector<Shape::Contour>{std::move(corners)});
}

Shape ellipse(double x, double y, double radiusX, double radiusY) {
    // Larger figures get more corners, from 12 to 56: a radius of 9 gives 16.
    const int corners = 4 * std::clamp(int(std::max(radiusX, radiusY) / 2), 3, 14);
    Shape::Contour contour;
    for (int i = 0; i < corners; ++i) {
        const Vec2 unit = onCircle(double(i) / corners);
        contour.push_back({x + unit.x * radiusX, y + unit.y * radiusY});
    }
    return polygon(std::move(contour));
}

Shape circle(double x, double y, double radius) {
    return ellipse(x, y, radius, radius);
}

Shape rectangle(double x, double y, double width, double height, double cornerRadius) {
    const double left = x + cornerRadius, right = x + width - cornerRadius;
    const double top = y + cornerRadius, bottom = y + height - cornerRadius;
    const Vec2 centres[] = {{right, top}, {right, bottom}, {left, bottom}, {left, top}};
    // A rounded corner takes 7 points on a quarter circle. A square one gives the same point
    // twice, which does not change the figure. The radius should not exceed half the shorter side,
    // or the corners cross.
    const int steps = cornerRadius > 0 ? 6 : 1;
    Shape::Contour contour;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step)
            contour.push_back(centres[corner] + onCircle((corner + double(step) / steps) / 4) * cornerRadius);
    return polygon(std::move(contour));
}

Shape star(double x, double y, double outerRadius, double innerRadius, int points) {
    Shape::Contour contour;
    for (int i = 0; i < 2 * points; ++i)
        contour.push_back(Vec2{x, y} + onCircle(0.5 * i / points) * (i % 2 ? innerRadius : outerRadius));
    return polygon(std::move(contour));
}

Shape line(Vec2 from, Vec2 to, double width) {
    return Shape(std::vector<Shape::Contour>{{from, to}}).stroked(width);
}

Shape stroke(const Shape& path, double width) {
    return path.stroked(width);
}

} // namespace Tavek::Sample
