// The root task's share of the VR mode, which runs only with a head-mounted display.

#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Render.h"
#include "platform/input/Input.h"
#include "platform/vr/VrCameraData.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

// A pair of opposite keys and the VrCameraData method they share; less calls it with -1 and more
// with 1.
struct RigKeys {
    Input::KeyStates less;
    Input::KeyStates more;
    void (VrCameraData::*change)(int);
};

constexpr RigKeys RIG_KEYS[] = {
    {Input::CAMERA_HORIZONTAL_ROT_CLOCKWISE, Input::CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE,
     &VrCameraData::ChangeRotateY},
    {Input::CAMERA_VERTICAL_ROT_DOWN, Input::CAMERA_VERTICAL_ROT_UP, &VrCameraData::ChangeHeight},
    {Input::CAMERA_ZOOM_IN, Input::CAMERA_ZOOM_OUT, &VrCameraData::ChangeDistance},
};

bool pressed(Input::KeyStates key) {
    return Input::KeyTest(Input::TRIGGER, key);
}

} // namespace

// The rig belongs to the map scene, so the answer is null in every other scene and callers test it
// before use.
VrCameraData* GameMain::GetCurrentVrCameraData() const {
    return nowScene == Scenes::MAP ? &mapScene->GetVrCameraData() : nullptr;
}

// Outside the map scene there is no rig, and the early return then also guards the direct uses of
// mapScene below.
void GameMain::handleVrKeys() {
    VrCameraData* rig = GetCurrentVrCameraData();
    if (!rig)
        return;
    if (pressed(Input::CAMERA_POSITION_RESET))
        mapScene->SetupVrCameraData(true);
    if (pressed(Input::VR_CALIBRATION))
        rig->Calibration();
    if (pressed(Input::VR_SYNC_CAMERA))
        mapScene->SyncCamera();
    for (const RigKeys& keys : RIG_KEYS) {
        // If both keys of a pair are triggered in the same frame, less wins: zooming in and out
        // together calls ChangeDistance(-1).
        if (pressed(keys.less) || pressed(keys.more))
            (rig->*keys.change)(pressed(keys.less) ? -1 : 1);
    }
}

// Stretches the colour texture of the 2D render over the whole viewport.
void GameMain::drawVrImage() {
    Graphics::DrawImageVr(*SharpQorGfx::Render::getRender2D()->getColorTexture(), 0, 0, Graphics::ViewportWidth(),
                          Graphics::ViewportHeight());
}

} // namespace Tavek::Engine
