/*
 * Integer points and rectangles, and the cut from a float vector to a point. A rectangle stores a
 * corner and a size; its edges are worked out on demand, and its hit tests build on them. Both
 * types hand their members to an archive through `fields`.
 */
#pragma once

#include <cstdint>

#include "core/Numbers.h"
#include "platform/math/Vector.h"

namespace Tavek {

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    // A plain sum, unlike the edges of Rectangle: the result must fit in 32 bits.
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

    template <class Archive>
    void fields(Archive& io) {
        // The archive gets references, so it can read or fill the members; their order is part of
        // the format.
        io(x, y);
    }
};

/// Whole pixels or cells; the right and bottom edges are outside it.
struct Rectangle {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Wraps at 32 bits: x 2147483647 with width 1 gives -2147483648, and `contains` then accepts
    // no point.
    constexpr int32_t right() const { return Wrapping::add(x, width); }
    constexpr int32_t bottom() const { return Wrapping::add(y, height); }
    // The half is cut toward zero: x 10 with width 5 gives 12.
    constexpr Point center() const { return {Wrapping::add(x, width / 2), Wrapping::add(y, height / 2)}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Touching is not enough: with width 10 at x 0 and at x 10, the test 10 < 10 fails.
    constexpr bool intersects(const Rectangle& other) const {
        return other.x < right() && x < other.right() && other.y < bottom() && y < other.bottom();
    }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;

    template <class Archive>
    void fields(Archive& io) {
        io(x, y, width, height);
    }
};

using SharpQorMath::Vector2;
using SharpQorMath::Vector3;
using SharpQorMath::Vector4;

constexpr Point truncated(Vector2 v) {
    return {toInt(v.x), toInt(v.y)};
}

} // namespace Tavek
