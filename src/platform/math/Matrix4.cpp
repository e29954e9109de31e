/*
 * Builds the transforms that place, turn and project points, and multiplies and inverts them. The
 * row vector convention is fixed in the product of a matrix and a Vector4, and the matrix product
 * goes through it. The casts to rows and elements rely on the sixteen floats lying row by row
 * without gaps.
 */
#include "platform/math/Matrix4.h"

#include <array>
#include <bit>
#include <utility>

namespace SharpQorMath {
namespace {

using Rows = std::array<Vector4, 4>;
using Elements = std::array<std::array<float, 4>, 4>;

/// Worked out in double precision, so that every platform rounds to the same floats.
std::pair<float, float> cosAndSin(double angle) {
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// Guards lookat against the NaN that normalizing a zero vector gives.
Vector3 normalizeOr(Vector3 v, Vector3 fallback) {
    return v.length() > 0 ? Vector3::normalize(v) : fallback;
}

// The determinant of what is left without the given row and column, negated where their sum is
// odd. For row 1 and column 2, at(1, 1) reads m[2][1], and the sum 3 flips the sign.
double cofactor(const Elements& m, int row, int column) {
    const auto at = [&](int r, int c) { return double{m[r < row ? r : r + 1][c < column ? c : c + 1]}; };
    const double minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (row + column) % 2 == 0 ? minor : -minor;
}

} // namespace

Matrix4 Matrix4::translate(float x, float y, float z) {
    return {.m00 = 1, .m11 = 1, .m22 = 1, .m30 = x, .m31 = y, .m32 = z, .m33 = 1};
}

Matrix4 Matrix4::rotateX(float r) {
    const auto [c, s] = cosAndSin(r);
    return {.m00 = 1, .m11 = c, .m12 = -s, .m21 = s, .m22 = c, .m33 = 1};
}

Matrix4 Matrix4::rotateY(float r) {
    const auto [c, s] = cosAndSin(r);
    return {.m00 = c, .m02 = s, .m11 = 1, .m20 = -s, .m22 = c, .m33 = 1};
}

Matrix4 Matrix4::rotateZ(float r) {
    const auto [c, s] = cosAndSin(r);
    return {.m00 = c, .m01 = -s, .m10 = s, .m11 = c, .m22 = 1, .m33 = 1};
}

// The view looks along -z: z = -n lands on -1 and z = -f on 1, while l and b go to -1 and r and t
// to 1. Equal bounds in a pair divide by zero.
Matrix4 Matrix4::ortho(float l, float r, float t, float b, int n, int f) {
    const auto near = static_cast<float>(n);
    const auto far = static_cast<float>(f);
    return {.m00 = 2 / (r - l),
            .m11 = 2 / (t - b),
            .m22 = -2 / (far - near),
            .m30 = -(r + l) / (r - l),
            .m31 = -(t + b) / (t - b),
            .m32 = -(far + near) / (far - near),
            .m33 = 1};
}

// The -1 in m23 puts -z into w, so the later division by w shrinks distant things. At z = -znear
// that division gives -1, at z = -zfar it gives 1.
Matrix4 Matrix4::perspectiveFOV(float fov, float asp, float znear, float zfar) {
    const float c = 1 / std::tan(fov / 2);
    return {.m00 = c / asp,
            .m11 = c,
            .m22 = -(zfar + znear) / (zfar - znear),
            .m23 = -1,
            .m32 = -2 * zfar * znear / (zfar - znear)};
}

Matrix4 Matrix4::lookat(Vector3 eye, Vector3 target, Vector3 upvec) {
    const Vector3 z = normalizeOr(target - eye, {0, 0, 1});
    const Vector3 x = normalizeOr(Vector3::crossProduct(upvec, z), {1, 0, 0});
    const Vector3 y = Vector3::crossProduct(z, x);
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, eye.x, eye.y, eye.z, 1};
}

Matrix4 Matrix4::inverse(const Matrix4& m) {
    const auto elements = std::bit_cast<Elements>(m);
    double determinant = 0;
    for (int column = 0; column < 4; ++column)
        determinant += elements[0][column] * cofactor(elements, 0, column);
    if (determinant == 0)
        return {};

    Elements result;
    // Swapping row and column on writing makes the transpose that the inverse needs. For scale(2,
    // 2, 2) the determinant is 8 and the first cofactor 4, which gives 0.5.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result[column][row] = static_cast<float>(cofactor(elements, row, column) / determinant);
    return std::bit_cast<Matrix4>(result);
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    auto rows = std::bit_cast<Rows>(b);
    // Each row of b is sent through a, which is why b takes effect first.
    for (Vector4& row : rows)
        row = a * row;
    return std::bit_cast<Matrix4>(rows);
}

Vector4 operator*(const Matrix4& m, Vector4 v) {
    return {
        m.m00 * v.x + m.m10 * v.y + m.m20 * v.z + m.m30 * v.w, m.m01 * v.x + m.m11 * v.y + m.m21 * v.z + m.m31 * v.w,
        m.m02 * v.x + m.m12 * v.y + m.m22 * v.z + m.m32 * v.w, m.m03 * v.x + m.m13 * v.y + m.m23 * v.z + m.m33 * v.w};
}

Vector4 operator*(const Matrix4& m, Vector3 v) {
    return m * Vector4(v.x, v.y, v.z, 1);
}

} // namespace SharpQorMath
