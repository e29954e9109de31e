/*
 * Saves and loads the map camera through one shared layout, so both directions agree on the
 * fields.
 */
#include "shell/gamedata/CameraSettings.h"

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"

namespace Tavek::Common::GameData {
namespace {

// The order here is the stored format, and it puts xangle before yangle. Changing it would misread
// existing saves.
void layout(auto& io, auto& camera) {
    io(camera.cameraControlMode, camera.xangle, camera.yangle, camera.fovy, camera.dist, camera.eyeHeight);
    io(camera.lookAtTarget, camera.useLookAtTargetPos);
}

} // namespace

void CameraSettings::save(BinaryWriter& writer) const {
    layout(writer, *this);
}

void CameraSettings::load(Catalog&, BinaryReader& reader) {
    layout(reader, *this);
}

} // namespace Tavek::Common::GameData
