#pragma once

#include <array>
#include <memory>

#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/ParticleRoot.h"

namespace SharpQorGfx {

class Render;

/// Keeps the emitters below its node running in the frames in which their effect is drawn, and empty in all others.
class ParticleHandler : public Tavek::Host::Component {
public:
    /// Cleared every frame.
    bool visible = false;

    void update() override;
};

/// One playing copy of a particle effect. Whoever loaded it owns it.
class ParticleInstance {
public:
    const std::shared_ptr<ParticleRoot> basedef;

    explicit ParticleInstance(std::shared_ptr<ParticleRoot> def);
    ParticleInstance(const ParticleInstance&) = delete;
    ParticleInstance& operator=(const ParticleInstance&) = delete;
    ~ParticleInstance() { Release(); }

    /// The placement comes with `update`.
    void start(const SharpQorMath::Matrix4&) {}
    /// Places the effect by a matrix in map space. Particles run on the host's clock, not on `elapsed`.
    void update(float elapsed, const SharpQorMath::Matrix4& m);
    /// Shows the effect in this frame.
    void draw(Render& render);
    /// One record, which takes the fog and draws nothing itself.
    std::array<DrawInfo*, 1> getDrawInfo() { return {&dummy}; }
    void Release();

    /// Null once released.
    Tavek::Host::Node* GetHostObject() const { return instance.get(); }
    bool getUseDirection() const { return basedef->useDirection; }

private:
    bool mReleased = false;
    DrawInfo dummy;
    Tavek::Host::OwnedNode instance;
    Tavek::Host::Ref<ParticleHandler> handler;
};

} // namespace SharpQorGfx
