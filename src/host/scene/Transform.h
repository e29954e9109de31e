#pragma once

#include <array>

#include "core/Geometry.h"

// The host world is left-handed with y up. Cameras, lights and models face their local +z.

namespace Tavek::Host {

/// A rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion angleAxis(float degrees, Vector3 axis);
    /// Turns about z, then x, then y.
    static Quaternion euler(Vector3 degrees);
    /// Turns +z to `forward` and +y as near to `up` as it can. No turn at all for a zero `forward`.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
    /// Blends along the shorter way round. Meant for neighbouring keys: its speed is not even over a wide angle.
    static Quaternion blend(Quaternion from, Quaternion to, float amount);

    /// The angles that `euler` takes, each in 0..360.
    Vector3 eulerAngles() const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }

    /// `other` applies first.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 vector) const;
    bool operator==(const Quaternion&) const = default;
};

/// A placement relative to a parent: scaled, then turned, then moved.
struct Transform {
    Vector3 position{0, 0, 0};
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

/// A 4 x 4 matrix stored column by column, as GL takes it.
struct Matrix {
    std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix from(const Transform& transform);
    static Matrix translation(Vector3 offset) { return from({.position = offset}); }

    /// Columns 0 to 2 are the axes, column 3 is the origin.
    Vector3 column(int index) const { return {elements[4 * index], elements[4 * index + 1], elements[4 * index + 2]}; }
    Matrix inverse() const;
    /// Whether it swaps left and right.
    bool mirrors() const;
    /// The length of the longest axis.
    float largestScale() const;

    Vector3 transformPoint(Vector3 point) const;
    Vector3 transformDirection(Vector3 direction) const;
    /// Transforms a point and divides by w.
    Vector3 project(Vector3 point) const;

    /// `other` applies first.
    Matrix operator*(const Matrix& other) const;
    bool operator==(const Matrix&) const = default;
};

} // namespace Tavek::Host
