#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace Tavek::Host {
class ParticleEmitter;
}

/// Plays the emitters at and below its node, and keeps them around the player. For pre-built scenes; a map built from
/// its record has Tavek::Engine::EnvironmentEffect instead.
class EnvironmentEffect : public Tavek::Host::Component {
public:
    void start() override;
    void update() override;

    void Stop();
    void Play();
    void UpdatePos();

private:
    /// Emitters start full of particles, so they wait until the player has been placed.
    int mPrewarmWaitCounter = 2;
    std::vector<Tavek::Host::Ref<Tavek::Host::ParticleEmitter>> mParticleList;
};
