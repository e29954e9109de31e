#pragma once

#include <optional>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"

namespace Tavek::Host {

/// A perspective camera that looks along its node's +z. Screen positions are pixels from the bottom left.
class Camera : public Component {
public:
    static constexpr float NEAR_PLANE = 0.1f;
    static constexpr float FAR_PLANE = 1000;

    /// A part of the screen, in fractions of its size from the bottom left.
    struct Viewport {
        float x = 0, y = 0, width = 1, height = 1;
    };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    Viewport viewport;

    /// The viewport in pixels.
    Viewport pixelViewport() const;
    float aspect() const;
    /// From the world to GL's eye space, which looks along -z.
    Matrix viewMatrix() const;
    Matrix projectionMatrix() const;
    /// Replaces the projection that follows the field of view and the viewport, until it is reset.
    void setProjectionMatrix(const Matrix& projection) { mProjection = projection; }
    void resetProjectionMatrix() { mProjection.reset(); }

    /// The result's z is the distance ahead of the camera.
    Vector3 worldToScreenPoint(Vector3 point) const;
    Ray screenPointToRay(Vector2 pixel) const;

private:
    std::optional<Matrix> mProjection;
};

} // namespace Tavek::Host
