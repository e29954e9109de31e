#pragma once

namespace SharpQorMath {

/// A rectangle in fractions of a pixel.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Left() const { return x; }
    constexpr float Top() const { return y; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace SharpQorMath
