/*
 * Provides float vectors of two, three and four components, with the arithmetic that positions,
 * directions and matrix rows need. The operators work component by component, even between two
 * vectors, and the compound assignments are built on the plain ones. Nothing checks for division
 * by zero, so callers guard against zero lengths and divisors themselves. The fields templates
 * pass the components to an archive by reference, in a fixed order that stored data may depend on.
 */
#pragma once

#include <cmath>
#include <type_traits>

namespace SharpQorMath {

/// Positions and sizes on the canvas and on the ground. It can be made from any two numbers.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    // The casts happen here, so callers can put ints, floats and doubles between braces without
    // narrowing errors. An int beyond 16777216 may be rounded.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vector2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    // Enough for comparing distances, without the square root: (3, 4) gives 25 here and 5 from
    // length().
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // A zero vector divides 0 by 0 and gives NaN, so check the length first where that can happen.
    static Vector2 normalize(Vector2 a) { return a / a.length(); }
    // The amount is not clamped: from 10 to 20, an amount of 0.5 gives 15 and 1.5 gives 25.
    static constexpr Vector2 lerp(Vector2 from, Vector2 to, float amount) { return from + (to - from) * amount; }

    // Compares exactly, so results of different calculations may differ by a rounding error, and a
    // vector holding NaN does not equal itself.
    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Not a dot product: (2, 3) times (4, 5) is (8, 15).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    // Shifts both coordinates by the same number.
    friend constexpr Vector2 operator+(Vector2 a, float f) { return {a.x + f, a.y + f}; }
    friend constexpr Vector2 operator-(Vector2 a, float f) { return {a.x - f, a.y - f}; }
    friend constexpr Vector2 operator*(Vector2 a, float f) { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator/(Vector2 a, float f) { return {a.x / f, a.y / f}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float f) { return *this = *this * f; }

    template <class Archive>
    void fields(Archive& io) {
        io(x, y);
    }
};

/// Positions and directions in space.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    // Explicit, so that adding a plain number to a vector fails to compile rather than quietly
    // shifting all three components.
    constexpr explicit Vector3(float init) : x(init), y(init), z(init) {}
    template <class X, class Y, class Z>
    constexpr Vector3(X xValue, Y yValue, Z zValue)
        : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)), z(static_cast<float>(zValue)) {}

    /// NaN for an index other than 0, 1 or 2.
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : NAN; }
    // An index other than 0, 1 or 2 changes nothing. On (1, 2, 3), set(1, 5) gives (1, 5, 3).
    constexpr void set(int index, float value) {
        *this = {index == 0 ? value : x, index == 1 ? value : y, index == 2 ? value : z};
    }

    constexpr float lengthSquared() const { return dotProduct(*this, *this); }
    float length() const { return std::sqrt(lengthSquared()); }
    /// A zero vector gives NaN.
    static Vector3 normalize(Vector3 a) { return a / a.length(); }
    static constexpr float dotProduct(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the arguments negates the result: x cross y is +z.
    // Parallel vectors give zero, the case for which lookat has a fallback.
    static constexpr Vector3 crossProduct(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 lerp(Vector3 from, Vector3 to, float amount) { return from + (to - from) * amount; }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
    friend constexpr Vector3 operator/(Vector3 a, float f) { return {a.x / f, a.y / f, a.z / f}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float f) { return *this = *this * f; }

    template <class Archive>
    void fields(Archive& io) {
        io(x, y, z);
    }
};

// Must stay exactly four floats, because the matrix product casts an array of four of these to and
// from a Matrix4, and another member would break the size match.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr explicit Vector4(float init) : x(init), y(init), z(init), w(init) {}
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    // Drops w without dividing by it, so (2, 4, 6, 2) gives (2, 4, 6).
    constexpr Vector3 getXYZ() const { return {x, y, z}; }

    friend constexpr bool operator==(Vector4, Vector4) = default;
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator*(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Scales w along with the rest.
    friend constexpr Vector4 operator*(Vector4 a, float f) { return a * Vector4(f); }
    // Divides w too, so dividing a projected point by its own nonzero w leaves w at 1.
    friend constexpr Vector4 operator/(Vector4 a, float f) { return {a.x / f, a.y / f, a.z / f, a.w / f}; }

    template <class Archive>
    void fields(Archive& io) {
        io(x, y, z, w);
    }
};

} // namespace SharpQorMath
