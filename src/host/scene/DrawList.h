#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/scene/Material.h"
#include "host/scene/Mesh.h"

namespace Tavek::Host {

class Camera;

/// What one camera sees, in drawing order: the background, opaque things, then transparent ones back to front.
/// It points into the world's components, so it lives for one picture only.
class DrawList {
public:
    enum class Pass { Background, Opaque, Transparent };

    /// One draw call.
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        const Material* material = nullptr;
        Matrix localToWorld;
        /// For a skinned mesh, from its space to the world's by each joint.
        std::vector<Matrix> palette;
        /// In the world.
        Bounds bounds;
        bool background = false;

        Pass pass() const;
    };

    explicit DrawList(const Camera& camera);

    const Matrix& worldToClip() const { return mWorldToClip; }
    Quaternion cameraRotation() const { return mCameraRotation; }
    std::span<const Item> items() const { return mItems; }

    /// For components: whether something is worth adding.
    bool sees(const Bounds& bounds) const { return mFrustum.touches(bounds); }
    void add(Item item) { mItems.push_back(std::move(item)); }

private:
    void sort(Vector3 viewDirection);

    Matrix mWorldToClip;
    Frustum mFrustum;
    Quaternion mCameraRotation;
    std::vector<Item> mItems;
};

} // namespace Tavek::Host
