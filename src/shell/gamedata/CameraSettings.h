/*
 * Holds the map camera's control mode, angles, distance and target as plain values for a saved
 * game.
 */
#pragma once

#include "core/Geometry.h"
#include "database/rom/Map.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// The saved state of the map camera.
struct CameraSettings final : IGameDataItem {
    void save(BinaryWriter& writer) const override;
    // The catalog goes unused, since no field refers to a record in it.
    void load(Catalog& catalog, BinaryReader& reader) override;

    Rom::Map::CameraControlMode cameraControlMode = Rom::Map::CameraControlMode::NORMAL;
    // Declared ahead of xangle but stored after it; the layout function, not this order, sets the
    // format.
    float yangle = 0;
    float xangle = 0;
    float fovy = 0;
    float dist = 0;
    float eyeHeight = 0;
    Vector3 lookAtTarget;
    bool useLookAtTargetPos = false;
};

} // namespace Tavek::Common::GameData
