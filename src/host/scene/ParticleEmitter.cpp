/*
 * Simulates particles and shows them as one mesh of quads. Each advance moves the living
 * particles, drops the dead and then, while playing, emits new ones that are already aged to fit
 * the moment of their birth. Positions and velocities are kept in the world or in the node's
 * space, as settings.worldSpace says, and spawn, gravity and draw must agree on which. The mesh is
 * rebuilt in world space for each picture.
 */
#include "host/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "host/scene/DrawList.h"
#include "host/scene/Node.h"

namespace Tavek::Host {
namespace {

constexpr float EARTH_GRAVITY = 9.81f;

bool isDead(const ParticleEmitter::Particle& particle) {
    // Written as a negation so that a lifetime or age that is not a number counts as dead. A
    // lifetime of 0 is dead at once, which keeps draw from dividing by it.
    return !(particle.age < particle.lifetime);
}

/// Where a particle's tile lies in the texture.
struct Tile {
    Vector2 corner;
    Vector2 size;
};

Tile tileAt(const ParticleSettings& settings, float fractionOfSheet) {
    const int across = std::max(settings.tilesAcross, 1), down = std::max(settings.tilesDown, 1);
    // Multiplied in 64 bits, as two large tile counts could overflow an int.
    const int count = clampToInt(int64_t{across} * down);
    // The start tile was divided by the count, which need not multiply back exactly.
    const int index = floorMod(toInt(double{fractionOfSheet} * count + 1e-3), count);
    const Vector2 size(1.0 / across, 1.0 / down);
    return {Vector2(index % across, down - 1 - index / across) * size, size};
}

} // namespace

void ParticleEmitter::play() {
    if (std::exchange(mPlaying, true))
        return;
    mOwed = 0;
    // Emits one longest lifetime's worth at once, so the effect looks as if it had been running.
    // The larger end is taken in case the range is reversed.
    if (settings.prewarm)
        emit(std::max(settings.lifetime.min, settings.lifetime.max));
}

void ParticleEmitter::advance(float seconds) {
    if (!node().activeInHierarchy())
        return;
    const Vector3 pull = gravity();
    // Must come before emit, which moves new particles by their own share of the frame.
    for (Particle& particle : mParticles)
        move(particle, seconds, pull);
    std::erase_if(mParticles, isDead);
    if (mPlaying)
        emit(seconds);
}

void ParticleEmitter::emit(float seconds) {
    const float due = mOwed + settings.rate * seconds;
    // Also turns away values that are not numbers.
    if (!(due > 0 && seconds > 0))
        return;
    // Keeps the fraction for the next call: at a rate of 10, a step of 0.25 s is due 2.5, so two
    // are born and 0.5 is carried over. Infinity has no fraction to keep.
    mOwed = std::isfinite(due) ? due - std::floor(due) : 0;

    // Births are spread evenly over the time that has passed.
    const int count = std::min(toInt(due), static_cast<int>(MAX_PARTICLES - mParticles.size()));
    const Vector3 pull = gravity();
    for (int i = 0; i < count; ++i) {
        Particle particle = spawn();
        // Two births in 0.25 s get ages of 0.1875 and 0.0625 s, the middles of their halves.
        move(particle, seconds * (static_cast<float>(count - i) - 0.5f) / static_cast<float>(count), pull);
        if (!isDead(particle))
            mParticles.push_back(particle);
    }
}

float ParticleEmitter::pick(Range range) {
    return mRandom.nextFloat(range.min, range.max);
}

Vector3 ParticleEmitter::pick(const std::array<Range, 3>& ranges) {
    return {pick(ranges[0]), pick(ranges[1]), pick(ranges[2])};
}

Vector3 ParticleEmitter::pickDirection() {
    if (!settings.scatter)
        return {0, 0, 1};
    // Equal bands of height on a sphere have equal area, so an even height and heading spread
    // directions evenly.
    const float height = pick(Range{-1, 1}), heading = pick(Range{0, 2 * PI});
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(heading), height, radius * std::sin(heading)};
}

ParticleEmitter::Particle ParticleEmitter::spawn() {
    constexpr Range unitSide{-0.5f, 0.5f};
    Particle particle{
        .position = pick(std::array{unitSide, unitSide, unitSide}) * settings.shapeSize,
        .velocity = pickDirection() * settings.startSpeed,
        .rotation = pick(settings.startRotation),
        .color = settings.startColor.at(pick(Range{0, 1})),
        .size = pick(settings.startSize),
        .startTile = pick(settings.startTile),
        .lifetime = pick(settings.lifetime),
    };
    particle.velocity += pick(settings.velocity);
    if (settings.worldSpace) {
        particle.position = node().localToWorld().transformPoint(particle.position);
        particle.velocity = node().localToWorld().transformDirection(particle.velocity);
    }
    return particle;
}

Vector3 ParticleEmitter::gravity() const {
    const Vector3 inWorld{0, -EARTH_GRAVITY * settings.gravityModifier, 0};
    // In the node's space the pull is turned back by its rotation, so that particles still fall
    // downwards in the world.
    return settings.worldSpace ? inWorld : node().rotation().inverse() * inWorld;
}

void ParticleEmitter::move(Particle& particle, float seconds, Vector3 gravity) const {
    // Uses the velocity from before the step plus half the gain, which is exact for a constant
    // pull. One long step, as in prewarming, therefore ends where many short ones would.
    particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
    particle.velocity += gravity * seconds;
    particle.rotation += settings.angularVelocity * seconds;
    particle.age += seconds;
}

void ParticleEmitter::draw(DrawList& list) {
    if (mParticles.empty())
        return;
    const Matrix toWorld = settings.worldSpace ? Matrix{} : node().localToWorld();
    const Quaternion facing = settings.billboard ? list.cameraRotation() : node().rotation();

    auto mesh = std::make_shared<Mesh>();
    mesh->transient = true;
    for (const Particle& particle : mParticles) {
        const Vector3 center = toWorld.transformPoint(particle.position);
        // Stays below 1, since particles that reach their lifetime are removed.
        const float life = particle.age / particle.lifetime;
        const Vector2 size =
            Vector2(settings.sizeOverLife[0].at(life), settings.sizeOverLife[1].at(life)) * particle.size;
        // Half the diagonal reaches every corner, however the quad is turned.
        if (list.sees(Bounds::around(center, Vector3(size.length() / 2))))
            appendQuad(particle, center, size, facing, *mesh);
    }
    mesh->recalculateBounds();
    // The vertices are in the world already, so no localToWorld is given. The whole cloud is
    // sorted as one item.
    if (!mesh->vertices.empty())
        list.add({.mesh = mesh, .material = &material, .bounds = mesh->bounds});
}

void ParticleEmitter::appendQuad(const Particle& particle, Vector3 center, Vector2 size, Quaternion facing,
                                 Mesh& mesh) const {
    const float life = particle.age / particle.lifetime;
    // The particle's own turn applies first, then the facing. Its rotation is in radians, while
    // euler is given degrees.
    const Quaternion turn = facing * Quaternion::euler(particle.rotation * toDegrees(1));
    const Vector3 right = turn * Vector3{size.x, 0, 0}, up = turn * Vector3{0, size.y, 0};
    // Cycling runs through the sheet once in a lifetime. Starting at 0.75, half a life later the
    // sum is 1.25, which tileAt wraps round to a quarter.
    const Tile tile = tileAt(settings, particle.startTile + (settings.cycleTiles ? life : 0));
    const Rgba tint = (particle.color * settings.colorOverLife.at(life)).premultiplied();

    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        mesh.vertices.push_back({.position = center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f),
                                 .texCoord = tile.corner + corner * tile.size,
                                 .color = Color::fromFloats(tint.r, tint.g, tint.b, tint.a)});
    }
    // Two triangles share the diagonal from the first corner to the third, offset by the vertices
    // already in the mesh.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace Tavek::Host
