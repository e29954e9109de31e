#pragma once

#include <memory>

#include "core/Geometry.h"
#include "platform/math/Matrix4.h"

namespace SharpQorGfx {
class Render;
}

namespace Tavek::Engine {

class MapData;
class ModifiedModelInstance;

/// A map's sky model, kept centred under the viewer. It draws nothing for a map with a plain background. MapData owns
/// it.
class SkyDrawer {
public:
    explicit SkyDrawer(const MapData& owner);
    SkyDrawer(const SkyDrawer&) = delete;
    SkyDrawer& operator=(const SkyDrawer&) = delete;
    ~SkyDrawer() { Reset(); }

    /// The sky's origin stands at height 0 under `p`.
    void setPlayerOffset(Vector3 p) { offset = {-p.x, 0, p.z}; }
    /// The sky has a projection of its own, since it lies beyond the map's far plane.
    void setProj(const SharpQorMath::Matrix4& m) { proj = m; }
    void Draw(SharpQorGfx::Render& scn);
    void Reset();

private:
    std::shared_ptr<ModifiedModelInstance> skyModel;
    SharpQorMath::Matrix4 proj;
    Vector3 offset; ///< In host coordinates.
};

} // namespace Tavek::Engine
