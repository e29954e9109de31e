#pragma once

#include <vector>

#include "core/Random.h"
#include "host/scene/Component.h"
#include "host/scene/Mesh.h"
#include "host/scene/ParticleSettings.h"

namespace Tavek::Host {

/// Emits particles at its node, moves them and draws them, the youngest in front. It starts stopped.
class ParticleEmitter : public Component {
public:
    static constexpr size_t MAX_PARTICLES = 1000;

    struct Particle {
        /// In the world, or in the node's space when the particles follow the emitter.
        Vector3 position;
        Vector3 velocity;
        Vector3 rotation;
        Rgba color;
        float size = 1;
        float startTile = 0;
        float age = 0;
        float lifetime = 0;
    };

    ParticleSettings settings;
    Material material{.blend = Material::Blend::Premultiplied, .lit = false, .twoSided = true, .depthWrite = false};

    explicit ParticleEmitter(Random random) : mRandom(random) {}

    bool isPlaying() const { return mPlaying; }
    void play();
    /// Ends the emission; the particles live on until they die or are cleared.
    void stop() { mPlaying = false; }
    void clear() { mParticles.clear(); }
    /// Oldest first.
    const std::vector<Particle>& particles() const { return mParticles; }

    void advance(float seconds) override;
    void draw(DrawList& list) override;

private:
    float pick(Range range);
    Vector3 pick(const std::array<Range, 3>& ranges);
    Vector3 pickDirection();
    Particle spawn();
    void emit(float seconds);
    void move(Particle& particle, float seconds, Vector3 gravity) const;
    Vector3 gravity() const;
    void appendQuad(const Particle& particle, Vector3 center, Vector2 size, Quaternion facing, Mesh& mesh) const;

    Random mRandom;
    std::vector<Particle> mParticles;
    /// The part of a particle that the emission still owes.
    float mOwed = 0;
    bool mPlaying = false;
};

} // namespace Tavek::Host
