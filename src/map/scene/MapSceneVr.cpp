// The link to the VR camera rig.

#include "battle/engine/BattleSequenceManager.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/vr/VrCameraData.h"

namespace Tavek::Engine {
namespace {

// Sets up the VR camera rig for the map and keeps it at the hero's position. isIn3DBattle decides
// who answers: during a 3D battle setup and camera data come from the battle, and SyncCamera
// leaves the map's rig alone.
constexpr int RIG_STEPS = 8;
constexpr int RIG_MIDDLE_STEP = 2;
constexpr float RIG_STEP_LENGTH = 1.5f;
constexpr float RIG_MIN_DISTANCE = 6;
constexpr float MINIATURE_SCALE = 5;

} // namespace

// A 2D battle does not count, so the map's own rig stays in use there.
bool MapScene::isIn3DBattle() const {
    return isBattle && battleSequenceManager && !owner->IsBattle2D();
}

void MapScene::SetupVrCameraData(bool bUpdateInfo) {
    if (isIn3DBattle())
        return battleSequenceManager->SetupVrCameraData(bUpdateInfo);
    using enum VrCameraData::ParamType;
    m_VrCameraData->SetupParam(RotateY, 0, RIG_STEPS, true, 0, 0);
    m_VrCameraData->SetupParam(Distance, RIG_MIDDLE_STEP, RIG_STEPS, false, RIG_MIN_DISTANCE, RIG_STEP_LENGTH);
    m_VrCameraData->SetupParam(Height, RIG_MIDDLE_STEP, RIG_STEPS, false, 0, RIG_STEP_LENGTH);
    m_VrCameraData->SetHakoniwaScale(MINIATURE_SCALE);
    if (bUpdateInfo)
        m_VrCameraData->UpdateInfo(CameraMode::UNKNOWN);
}

// Only the NORMAL camera follows the hero.
void MapScene::SyncCamera() {
    if (isIn3DBattle() || cameraControlMode != CameraMode::NORMAL || !hero)
        return;
    m_VrCameraData->SetOutOffsetPos(hero->x, hero->y, hero->z);
    m_VrCameraData->UpdateInfo(cameraControlMode);
}

// The object changes when a 3D battle begins or ends, so ask again rather than keep the reference.
VrCameraData& MapScene::GetVrCameraData() {
    return isIn3DBattle() ? *battleSequenceManager->GetVrCameraData() : *m_VrCameraData;
}

// A 3D battle reports NORMAL whatever the map's mode is; the field keeps its value for afterwards.
MapScene::CameraMode MapScene::GetCameraControlMode() const {
    return isIn3DBattle() ? CameraMode::NORMAL : cameraControlMode;
}

} // namespace Tavek::Engine
