// From the camera's fields to its matrices, and from the map to the screen.

#include <algorithm>
#include <cmath>

#include "host/Engine.h"
#include "host/render/Display.h"
#include "map/data/MapData.h"
#include "map/data/scenery/SkyDrawer.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "map/scene/Viewpoint.h"
#include "platform/gfx/Graphics.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrCameraData.h"

namespace Tavek::Engine {
namespace {

using SharpQorMath::Matrix4;

constexpr Vector3 UP{0, 1, 0};
// Above a character's feet.
constexpr float BODY_HEIGHT = 1;
constexpr float HEAD_HEIGHT = 2;

constexpr DepthRange FIRST_PERSON_DEPTH{0.1f, 100};
constexpr float VR_FOV = 25;

// In map coordinates; callers that build a view must still convert to render space.
Vector3 pointAbove(const MapCharacter& chr, float height) {
    return chr.getPosition() + UP * height;
}

Vector3 pointOf(const MapCharacter& chr, MapScene::EffectPosType pos) {
    switch (pos) {
    case MapScene::EffectPosType::Head: return pointAbove(chr, HEAD_HEIGHT);
    case MapScene::EffectPosType::Body: return pointAbove(chr, BODY_HEIGHT);
    case MapScene::EffectPosType::Ground: return pointAbove(chr, 0);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Needs a hero. The eye stands eyeHeight above the feet, while the shadows centre on the feet.
Viewpoint firstPersonView(const MapScene& scene) {
    constexpr float SIGHT = 100;
    const float heading = toRadians(scene.yangle);
    const Vector3 eye = toRenderSpace(pointAbove(*scene.hero, scene.eyeHeight));
    // At a yangle of 0 the view runs along -z, at 90 along -x. xangle serves as a drop over the
    // distance of 100 and not as an angle: 10 looks down by about 5.7 degrees.
    const Vector3 ahead(-SIGHT * std::sin(heading), -scene.xangle, -SIGHT * std::cos(heading));
    return {eye, eye + ahead, toRenderSpace(pointAbove(*scene.hero, 0)), FIRST_PERSON_DEPTH};
}

// The shake is applied after the projection, so it shifts near and far points by the same amount
// on the screen.
Matrix4 projectionOf(const MapScene& scene, DepthRange depth) {
    return Matrix4::translate(scene.mShakeVal.x, scene.mShakeVal.y, 0) *
           depth.projection(scene.fovy, GameMain::getScreenAspect());
}

} // namespace

Vector3 MapScene::GetHeroPos() const {
    return hero ? pointAbove(*hero, BODY_HEIGHT) : Vector3{};
}

void MapScene::createCameraMatrix(Matrix4& p, Matrix4& v) {
    // Written to the field itself, because projectionOf reads it there; the value stays after the
    // frame.
    if (SharpQorVr::Func::IsReady())
        fovy = VR_FOV;
    const Viewpoint view = cameraControlMode == CameraMode::VIEW
                               ? firstPersonView(*this)
                               : Viewpoint::orbiting(GetLookAtTarget(), xangle, yangle, dist);
    v = view.viewMatrix();
    // Comes after the view has been chosen, since each kind of view brings its own depth range.
    p = projectionOf(*this, view.depth);

    mapDrawer->setShadowCenter(view.shadowCenter);
    // The sky has its own depth range but shares the field of view and the shake, so it moves
    // together with the map.
    if (SkyDrawer* sky = mapDrawer->GetSkyDrawer()) {
        sky->setPlayerOffset(GetLookAtTarget());
        sky->setProj(projectionOf(*this, SKY_DEPTH));
    }
    m_VrCameraData->m_CameraPos = view.eye;
    m_VrCameraData->m_UpVec = UP;
}

// Uses the matrices of the last drawn field, so the result belongs to that camera even if its
// fields have changed since.
void MapScene::GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y, EffectPosType pos) const {
    GetCharacterScreenPos(chr, x, y, pp, vv, pos);
}

void MapScene::GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y, const Matrix4& projection,
                                     const Matrix4& view, EffectPosType pos) {
    // The host camera shows twice the projection's field of view, so the screen spans -2..2 and not -1..1.
    constexpr float SCREEN_SHARE = 0.25f;
    const Vector4 clip = projection * view * toRenderSpace(pointOf(chr, pos));
    // After the division the point no longer depends on its distance, and x and y can be compared
    // with the screen's span.
    const Vector4 point = clip / clip.w;

    // The projection has the device's aspect, the canvas its own.
    const Vector2 canvas(Graphics::ViewportWidth(), Graphics::ViewportHeight());
    const Host::Display& display = Host::engine().display();
    const Vector2 device(display.screenWidth(), display.screenHeight());
    // With a canvas of 960 by 720 on a device of 1920 by 1080 this is 4/3, so a point.x of 1.5
    // lands at 960, the right edge. With equal aspects it is 1 and the edge lies at 2.
    const float aspectRatio = (canvas.y / canvas.x) / (device.y / device.x);
    x = toInt(canvas.x * (aspectRatio * point.x * SCREEN_SHARE + 0.5f));
    // Negated because the canvas counts downward: a point.y of 2 gives 0, the top edge.
    y = toInt(canvas.y * (-SCREEN_SHARE * point.y + 0.5f));

    // The view looks along +z, so what is in front of the camera lies beyond the projection's far plane.
    if (point.z < 1)
        x = y = OFF_SCREEN;
    // Also shifts the y of a point that is off the screen, so the sum is made in 64 bits and
    // clamped.
    if (pos == EffectPosType::Ground)
        y = clampToInt(int64_t{y} + EFFECT_2D_GROUND_OFFSET);
}

} // namespace Tavek::Engine
