/*
 * Puts a camera and simple geometry into a headless 3D host. Starting creates the host on the
 * stage's own folder and then initialises rendering, so it must come before any call that uses the
 * world or the renderer. The camera is stored as matrices in the default renderer, and screen
 * positions are worked out from those same matrices, so they follow the camera set last. Points
 * are given in map space and have their y negated on the way to the renderer.
 */
#include "support/Stage.h"

#include <cmath>
#include <fstream>

#include "database/Util.h"
#include "platform/gfx/HostUtil.h"

void SharpQorMath::PrintTo(const Vector3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

namespace Tavek::Testing {

using SharpQorMath::Matrix4;

namespace {

Vector3 toRenderSpace(Vector3 point) {
    return {point.x, -point.y, point.z};
}

/// In the order of a terrain face that points up.
constexpr std::array<Vector2, 6> SQUARE{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};

// Measures the straight distance between the points, so small errors on several axes add up.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return (arg - expected).length() <= tolerance;
}

} // namespace

void Stage::start(Host::Options options) {
    // Replaces any game folder that the caller has put into the options.
    options.gameFolder = files.path();
    host.emplace(std::move(options));
    SharpQorGfx::Render::InitializeRender();
    HostUtil::Initialize();
}

void Stage::lookAt(Vector3 target, Orbit orbit) {
    const Vector4 off = Matrix4::rotateY(toRadians(orbit.yaw)) * Matrix4::rotateX(toRadians(orbit.pitch)) *
                        Vector3(0, 0, orbit.distance);
    // With FRONT the offset is (0, 0, 10), so the eye stands 10 units from the target on the +z
    // side.
    const Vector3 center = toRenderSpace(target), eye = center + Vector3(-off.x, off.y, off.z);
    // The near plane stays positive however close the camera is: a distance of 70 gives planes at
    // 20 and 210, a distance of 10 gives 1 and 100.
    const float near = orbit.distance > 50 ? orbit.distance - 50 : 1, far = std::max(orbit.distance * 3, 100.0f);
    render().setViewMatrix(Matrix4::perspectiveFOV(toRadians(orbit.fov), 16.0f / 9, near, far),
                           Matrix4::inverse(Matrix4::lookat(eye, center, {0, 1, 0})));
}

Point Stage::screenPosOf(Vector3 point) {
    Matrix4 projection, view;
    render().getViewMatrix(projection, view);
    const Vector4 projected = projection * view * toRenderSpace(point);
    Point pixel;
    // The division by w applies the perspective, which the matrices alone leave undone.
    Common::Util::getScreenPos(projected / projected.w, pixel.x, pixel.y, 960, 540, 960, 540);
    return pixel;
}

void Stage::floodlight() {
    world().environment.ambientLight = {2, 2, 2, 1};
}

std::vector<SharpQorGfx::VertexPositionNormalTexture2Color> groundSquare(Vector3 center, float halfSize,
                                                                         SharpQorGfx::Color color) {
    std::vector<SharpQorGfx::VertexPositionNormalTexture2Color> vertices;
    for (const Vector2 corner : SQUARE) {
        // Moves corners from 0..1 to -1..1 before scaling: with a half size of 3, corner (1, 0)
        // lands at x + 3, z - 3.
        const Vector2 offset = (corner * 2 - 1) * halfSize;
        vertices.push_back({.color = color, .pos = center + Vector3(offset.x, 0, offset.y), .tc = corner});
    }
    return vertices;
}

std::array<SharpQorGfx::VertexPositionTextureColor, 6> uprightSquare(Vector3 center, float halfSize) {
    std::array<SharpQorGfx::VertexPositionTextureColor, 6> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 offset = (SQUARE[i] * 2 - 1) * halfSize;
        // Texture v is 0 at the smallest y. No colour is given here, so it keeps the vertex type's
        // default.
        vertices[i] = {.pos = center + Vector3(offset.x, offset.y, 0), .tc = SQUARE[i]};
    }
    return vertices;
}

testing::Matcher<Vector3> IsAt(Vector3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

Bytes foreignFbx(const std::string& name) {
    std::ifstream file("/usr/share/assimp/models/FBX/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("assimp-testmodels is not installed");
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace Tavek::Testing
