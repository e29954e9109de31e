/*
 * Turns a node's placement and a viewport into the matrices and conversions that link world
 * positions and screen pixels. Both directions, worldToScreenPoint and screenPointToRay, go
 * through viewMatrix, projectionMatrix and pixelViewport, so they stay in step with each other.
 * The matrices are worked out afresh on each call from the node and the public fields.
 */
#include "host/scene/Camera.h"

#include <cmath>

#include "host/scene/World.h"

namespace Tavek::Host {

Camera::Viewport Camera::pixelViewport() const {
    const Point size = node().world().screenSize();
    const Vector2 screen(size.x, size.y);
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::aspect() const {
    const Viewport area = pixelViewport();
    // An empty area gives 1, because projectionMatrix divides by the result.
    return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Matrix Camera::viewMatrix() const {
    // Flipping z takes the left-handed world into GL's right-handed eye space.
    return Matrix::from({.scale = {1, 1, -1}}) * Matrix::from({.rotation = node().rotation().inverse()}) *
           Matrix::translation(-node().position());
}

Matrix Camera::projectionMatrix() const {
    if (mProjection)
        return *mProjection;
    const float focal = 1 / std::tan(toRadians(fieldOfView) / 2);
    constexpr float depth = FAR_PLANE - NEAR_PLANE;
    constexpr float depthScale = -(FAR_PLANE + NEAR_PLANE) / depth, depthOffset = -2 * FAR_PLANE * NEAR_PLANE / depth;
    return {{focal / aspect(), 0, 0, 0, 0, focal, 0, 0, 0, 0, depthScale, -1, 0, 0, depthOffset, 0}};
}

Vector3 Camera::worldToScreenPoint(Vector3 point) const {
    const Vector3 inEyeSpace = viewMatrix().transformPoint(point);
    const Vector3 clip = projectionMatrix().project(inEyeSpace);
    const Viewport area = pixelViewport();
    // With area.x = 0 and a width of 800, clip.x = 0.5 lands on pixel 600. Points behind the
    // camera give a negative z.
    return {area.x + (clip.x + 1) / 2 * area.width, area.y + (clip.y + 1) / 2 * area.height, -inEyeSpace.z};
}

Ray Camera::screenPointToRay(Vector2 pixel) const {
    const Viewport area = pixelViewport();
    // z = -1 is the near plane in GL's clip space.
    const Vector3 clip{(pixel.x - area.x) / area.width * 2 - 1, (pixel.y - area.y) / area.height * 2 - 1, -1};
    const Vector3 onNearPlane = projectionMatrix().inverse().project(clip);
    return {node().position(), Vector3::normalize(viewMatrix().inverse().transformDirection(onNearPlane))};
}

} // namespace Tavek::Host
