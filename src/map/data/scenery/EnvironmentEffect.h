#pragma once

#include <memory>

#include "core/Geometry.h"

namespace SharpQorGfx {
class ParticleInstance;
class Render;
} // namespace SharpQorGfx

namespace Tavek::Engine {

class MapData;

/// A map's weather: one particle effect that follows the player. MapData owns it.
class EnvironmentEffect {
public:
    explicit EnvironmentEffect(const MapData& owner);
    EnvironmentEffect(const EnvironmentEffect&) = delete;
    EnvironmentEffect& operator=(const EnvironmentEffect&) = delete;
    ~EnvironmentEffect() { Reset(); }

    void Draw(SharpQorGfx::Render& scn, Vector3 pos);
    void Reset();

private:
    std::shared_ptr<SharpQorGfx::ParticleInstance> env; ///< Null without weather, or when its file is missing.
};

} // namespace Tavek::Engine
