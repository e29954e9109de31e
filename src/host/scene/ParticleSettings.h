#pragma once

#include <array>
#include <vector>

#include "host/scene/Material.h"

namespace Tavek::Host {

/// Each particle draws its own value between the two.
struct Range {
    float min = 0, max = 0;

    bool operator==(const Range&) const = default;
};

/// A value that runs in straight lines from key to key, and is level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0, value = 0;

        bool operator==(const Key&) const = default;
    };

    /// In order of time. Without keys the value is 1.
    std::vector<Key> keys;

    /// Keeps the order; a key at the time of another comes after it.
    void add(float time, float value);
    float at(float time) const;
};

/// A colour over time. White without keys.
struct Gradient {
    Curve red, green, blue, alpha;

    /// Keys the red, green and blue of `color`.
    void addColor(float time, Rgba color);
    Rgba at(float time) const { return {red.at(time), green.at(time), blue.at(time), alpha.at(time)}; }
};

/// Everything that describes an emitter. Curves "over life" run from 0 at a particle's birth to 1 at its death.
struct ParticleSettings {
    /// Particles a second.
    float rate = 10;
    /// The box in which particles are born.
    Vector3 shapeSize{1, 1, 1};
    /// Whether particles set off in any direction, instead of along the emitter's +z.
    bool scatter = false;
    /// Whether particles stay behind when the emitter moves.
    bool worldSpace = false;
    /// Whether the emitter starts as if it had long been running.
    bool prewarm = false;
    /// Whether particles face the camera, instead of lying in the emitter's x and y.
    bool billboard = true;

    Range lifetime{5, 5};
    float startSpeed = 5;
    Range startSize{1, 1};
    /// Radians about x, y and z.
    std::array<Range, 3> startRotation{};
    /// Each particle takes the colour at a random time in 0..1.
    Gradient startColor;

    /// In multiples of the earth's gravity, downwards.
    float gravityModifier = 0;
    /// Along the emitter's x, y and z, on top of the start speed.
    std::array<Range, 3> velocity{};
    /// Radians a second.
    Vector3 angularVelocity{0, 0, 0};
    Gradient colorOverLife;
    std::array<Curve, 3> sizeOverLife;

    /// The texture is a sheet of tiles, counted row by row from the top left.
    int tilesAcross = 1, tilesDown = 1;
    /// As a fraction of the sheet.
    Range startTile;
    /// Whether a particle runs through the whole sheet in its life.
    bool cycleTiles = true;
};

} // namespace Tavek::Host
