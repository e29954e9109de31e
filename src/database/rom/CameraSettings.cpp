/*
 * Compares, saves and loads the two kinds of camera settings. Each kind has one field list for
 * both writer and reader, which keeps the stored order the same in both directions.
 */
#include "database/rom/CameraSettings.h"

namespace Tavek::Common::Rom {
namespace {

void thirdPersonFields(auto& io, auto& camera) {
    io(camera.xAngle, camera.yAngle, camera.zAngle, camera.distance, camera.fov, camera.x, camera.y, camera.height);
}

void firstPersonFields(auto& io, auto& camera) {
    io(camera.fov, camera.eyeHeight);
}

} // namespace

// The floats are compared exactly, with no tolerance: fields of view of 3.5 and 3.51 count as
// different.
bool ThirdPersonCameraSettings::compare(const ThirdPersonCameraSettings& other) const {
    return xAngle == other.xAngle && yAngle == other.yAngle && distance == other.distance && fov == other.fov;
}

void ThirdPersonCameraSettings::save(BinaryWriter& writer) const {
    thirdPersonFields(writer, *this);
}

void ThirdPersonCameraSettings::load(BinaryReader& reader) {
    thirdPersonFields(reader, *this);
}

bool FirstPersonCameraSettings::compare(const FirstPersonCameraSettings& other) const {
    return eyeHeight == other.eyeHeight && fov == other.fov;
}

void FirstPersonCameraSettings::save(BinaryWriter& writer) const {
    firstPersonFields(writer, *this);
}

void FirstPersonCameraSettings::load(BinaryReader& reader) {
    firstPersonFields(reader, *this);
}

} // namespace Tavek::Common::Rom
