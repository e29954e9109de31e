/*
 * Builds and combines rotations and placements by converting to glm, computing there and
 * converting back. Euler angles become a quaternion one axis at a time, and are recovered from the
 * rotated axes of its matrix. Matrices hold their axes in columns, so a point is transformed by
 * summing the columns weighted by its coordinates.
 */
#include "host/scene/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Tavek::Host {
namespace {

glm::mat4 toGlm(const Matrix& matrix) {
    return std::bit_cast<glm::mat4>(matrix.elements);
}

glm::quat toGlm(Quaternion q) {
    // glm's constructor takes w first, unlike the field order of `Quaternion`.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 toGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Matrix fromGlm(const glm::mat4& matrix) {
    return {std::bit_cast<std::array<float, 16>>(matrix)};
}

Quaternion fromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vector3 fromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

float degreesInCircle(float radians) {
    // `atan2` gives -180..180 degrees: -90 becomes 270, while 90 becomes 450 and wraps back to 90.
    return std::fmod(toDegrees(radians) + 360, 360.0f);
}

} // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    return fromGlm(glm::angleAxis(toRadians(degrees), toGlm(axis)));
}

Quaternion Quaternion::euler(Vector3 degrees) {
    return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) * angleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    // Negated so that a NaN length also ends in no turn.
    if (!(forward.lengthSquared() > 0))
        return {};
    const glm::vec3 z = glm::normalize(toGlm(forward));
    glm::vec3 x = glm::cross(toGlm(up), z);
    // `up` is zero or parallel to `forward`, so a substitute is needed. For a `forward` of (0, 1,
    // 0) it is (0, 0, -1), which gives an x axis of (1, 0, 0).
    if (!(glm::dot(x, x) > 0))
        x = std::abs(z.y) < 0.5f ? glm::cross({0, 1, 0}, z) : glm::cross({0, 0, -z.y}, z);
    x = glm::normalize(x);
    return fromGlm(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion Quaternion::blend(Quaternion from, Quaternion to, float amount) {
    const glm::quat a = toGlm(from), b = toGlm(to);
    // q and -q are the same rotation, so a negative dot product flips `to`.
    return fromGlm(glm::normalize(a * (1 - amount) + b * (glm::dot(a, b) < 0 ? -amount : amount)));
}

Vector3 Quaternion::eulerAngles() const {
    const glm::mat3 axes = glm::mat3_cast(toGlm(*this));
    // The cosine of the pitch, never negative, so a pitch of 100 comes back as 80 with y and z
    // turned by 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = degreesInCircle(std::atan2(-axes[2].y, level));
    // Pointing straight up or down, the turns about y and z are one and the same.
    if (level < 1e-4f)
        return {pitch, degreesInCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, degreesInCircle(std::atan2(axes[2].x, axes[2].z)),
            degreesInCircle(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return fromGlm(toGlm(*this) * toGlm(other));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    return fromGlm(toGlm(*this) * toGlm(vector));
}

Matrix Matrix::from(const Transform& transform) {
    const glm::mat3 axes = glm::mat3_cast(toGlm(transform.rotation));
    return fromGlm(glm::mat4({axes[0] * transform.scale.x, 0}, {axes[1] * transform.scale.y, 0},
                             {axes[2] * transform.scale.z, 0}, {toGlm(transform.position), 1}));
}

Matrix Matrix::inverse() const {
    return fromGlm(glm::inverse(toGlm(*this)));
}

bool Matrix::mirrors() const {
    // The triple product is the determinant of the axes: negating x alone turns 1 into -1.
    return Vector3::dotProduct(Vector3::crossProduct(column(0), column(1)), column(2)) < 0;
}

float Matrix::largestScale() const {
    return std::max({column(0).length(), column(1).length(), column(2).length()});
}

Vector3 Matrix::transformPoint(Vector3 point) const {
    return transformDirection(point) + column(3);
}

Vector3 Matrix::transformDirection(Vector3 direction) const {
    return column(0) * direction.x + column(1) * direction.y + column(2) * direction.z;
}

Vector3 Matrix::project(Vector3 point) const {
    const glm::vec4 result = toGlm(*this) * glm::vec4(toGlm(point), 1);
    return fromGlm(glm::vec3(result) / result.w);
}

Matrix Matrix::operator*(const Matrix& other) const {
    return fromGlm(toGlm(*this) * toGlm(other));
}

} // namespace Tavek::Host
