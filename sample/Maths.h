#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

// The little geometry that drawing and modelling need. It is in double precision, unlike the game's, so that the
// thousands of figures in the artwork can be written plainly.
namespace Tavek::Sample {

constexpr double fullTurn = 2 * std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * fullTurn / 360;
}

/// A sine that completes one period as `turns` goes from 0 to 1.
inline double wave(double turns) {
    return std::sin(turns * fullTurn);
}

/// A number in 0..1 that looks random and depends only on the arguments.
constexpr double noise(int a, int b = 0, int c = 0) {
    uint32_t hash = uint32_t(a) * 0x9E3779B1u + uint32_t(b) * 0x85EBCA77u + uint32_t(c) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return (hash ^ hash >> 15) / 4294967296.0;
}

struct Vec2 {
    double x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Vec3 {
    double x = 0, y = 0, z = 0;

    bool operator==(const Vec3&) const = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

    double length() const { return std::sqrt(dot(*this, *this)); }
    Vec3 unit() const { return length() > 0 ? *this * (1 / length()) : Vec3{0, 1, 0}; }
};

/// An affine map, as the images of the three axes and of the origin.
struct Transform {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    static Transform shift(Vec3 by) { return {.origin = by}; }
    static Transform scale(Vec3 by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }
    /// Degrees about x, then y, then z.
    static Transform turn(Vec3 degrees) {
        const double sx = std::sin(radians(degrees.x)), cx = std::cos(radians(degrees.x));
        const double sy = std::sin(radians(degrees.y)), cy = std::cos(radians(degrees.y));
        const double sz = std::sin(radians(degrees.z)), cz = std::cos(radians(degrees.z));
        return {{cy * cz, cy * sz, -sy},
                {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy},
                {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy}};
    }

    Vec3 direction(Vec3 v) const {
        return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z,
                x.z * v.x + y.z * v.y + z.z * v.z};
    }
    Vec3 point(Vec3 v) const { return direction(v) + origin; }
    /// `first`, then this.
    Transform operator*(const Transform& first) const {
        return {direction(first.x), direction(first.y), direction(first.z), point(first.origin)};
    }
};

/// The value at `time` of a curve that eases through (time, value) keys and rests beyond the outer ones.
inline double eased(double time, std::initializer_list<Vec2> keys) {
    Vec2 from = *keys.begin();
    for (const Vec2 to : keys) {
        if (time < to.x && to.x > from.x) {
            const double part = std::fmax(0, (time - from.x) / (to.x - from.x));
            return std::lerp(from.y, to.y, part * part * (3 - 2 * part));
        }
        from = to;
    }
    return from.y;
}

} // namespace Tavek::Sample
