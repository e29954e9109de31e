/*
 * Pins down the matrix conventions with points whose images can be worked out by hand. Each matrix
 * is applied to its point, the result is divided by w and compared within a small tolerance.
 */
#include "platform/math/Matrix4.h"

#include <gtest/gtest.h>

#include "core/Numbers.h"

namespace SharpQorMath {
namespace {

constexpr float QUARTER_TURN = Tavek::PI / 2;

TEST(Matrix4, MapsPointsByItsConventions) {
    const Matrix4 camera = Matrix4::lookat({1, 2, 3}, {5, 2, 3}, {0, 1, 0});
    const Matrix4 perspective = Matrix4::perspectiveFOV(QUARTER_TURN, 2, 1, 3);
    // In the product the rotation comes first: {1, 0, 0} turns to {0, 0, 1} and is then moved to
    // {1, 0, 1}. The perspective point lies on the far plane with w 3, so its x is 3 / 2 / 3 =
    // 0.5.
    const struct {
        const char* what;
        Matrix4 matrix;
        Vector3 point, expected;
    } cases[] = {
        {"rotateX", Matrix4::rotateX(QUARTER_TURN), {1, 2, 3}, {1, 3, -2}},
        {"rotateZ", Matrix4::rotateZ(QUARTER_TURN), {1, 2, 3}, {2, -1, 3}},
        {"right factor first", Matrix4::translate(1, 0, 0) * Matrix4::rotateY(QUARTER_TURN), {1, 0, 0}, {1, 0, 1}},
        {"ortho", Matrix4::ortho(0, 960, 0, 540, 0, 1), {0, 540, 0}, {-1, -1, -1}},
        {"perspective", perspective, {3, 3, -3}, {0.5f, 1, 1}},
        {"lookat places", camera, {1, 0, 2}, {3, 2, 2}},
        {"its inverse views", Matrix4::inverse(camera), {3, 2, 2}, {1, 0, 2}},
        {"inverse projection", Matrix4::inverse(perspective), {0.5f, 1, 1}, {3, 3, -3}},
    };
    for (const auto& [what, matrix, point, expected] : cases) {
        const Vector4 mapped = matrix * point;
        EXPECT_LT((mapped.getXYZ() / mapped.w - expected).length(), 1e-5f) << what;
    }
    // translation() gives x and y with their signs turned, but z as it is.
    EXPECT_EQ(Matrix4::translate(1, 2, 3).translation(), Vector3(-1, -2, 3));
}

} // namespace
} // namespace SharpQorMath
