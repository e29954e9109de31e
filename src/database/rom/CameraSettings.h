#pragma once

#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// An orbiting camera, with its angles in degrees. Held by value in the settings, in maps and by the battle camera.
class ThirdPersonCameraSettings : public IChunk {
public:
    /// Pitch; negative looks down.
    float xAngle = -48;
    float yAngle = 0;
    float zAngle = 0;
    float distance = 70;
    /// Vertical field of view.
    float fov = 3.5f;
    /// The point looked at: two ground axes and the height above the ground.
    float x = -1;
    float y = 0;
    float height = 0;

    /// True when pitch, yaw, distance and field of view agree; the point looked at does not count.
    bool compare(const ThirdPersonCameraSettings& other) const;
    void copyFrom(const ThirdPersonCameraSettings& other) { *this = other; }

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

/// The first-person view. Held by value in the settings and in maps.
class FirstPersonCameraSettings : public IChunk {
public:
    /// Vertical field of view in degrees.
    float fov = 30;
    float eyeHeight = 0.9f;

    bool compare(const FirstPersonCameraSettings& other) const;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
