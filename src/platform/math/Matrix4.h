#pragma once

#include "platform/math/Vector.h"

namespace SharpQorMath {

/// A 4 x 4 matrix for row vectors: the translation lies in m30, m31, m32, and `a * b` applies b first.
/// The default is all zero. Angles are radians.
struct Matrix4 {
    float m00 = 0, m01 = 0, m02 = 0, m03 = 0;
    float m10 = 0, m11 = 0, m12 = 0, m13 = 0;
    float m20 = 0, m21 = 0, m22 = 0, m23 = 0;
    float m30 = 0, m31 = 0, m32 = 0, m33 = 0;

    static constexpr Matrix4 identity() { return scale(1, 1, 1); }
    static constexpr Matrix4 scale(float x, float y, float z) { return {.m00 = x, .m11 = y, .m22 = z, .m33 = 1}; }
    static Matrix4 translate(float x, float y, float z);
    static Matrix4 rotateX(float r);
    static Matrix4 rotateY(float r);
    static Matrix4 rotateZ(float r);
    /// Top comes before bottom.
    static Matrix4 ortho(float l, float r, float t, float b, int n, int f);
    static Matrix4 perspectiveFOV(float fov, float asp, float znear, float zfar);
    /// Places an object at `eye` with its +z toward `target`; a view matrix is its inverse.
    /// Without a direction it faces +z, and with `upvec` along the direction its x axis is +x.
    static Matrix4 lookat(Vector3 eye, Vector3 target, Vector3 upvec);
    /// All zero for a singular matrix.
    static Matrix4 inverse(const Matrix4& m);

    /// The stored translation with x and y negated.
    constexpr Vector3 translation() const { return {-m30, -m31, m32}; }

    friend constexpr bool operator==(const Matrix4&, const Matrix4&) = default;
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);
Vector4 operator*(const Matrix4& m, Vector4 v);
/// Transforms the point (x, y, z, 1), without dividing by w.
Vector4 operator*(const Matrix4& m, Vector3 v);

} // namespace SharpQorMath
