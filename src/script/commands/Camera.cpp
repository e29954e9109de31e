// Moving and locking the camera.

#include <cmath>

#include "database/rom/GameSettings.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "script/commands/Timing.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using TweenType = Rom::GameSettings::BattleCamera::TweenType;

/// The operands that follow it:
/// - AroundHero, FirstPerson: pitch, heading, field of view, distance or eye height, time, [turn, [easing]];
/// - FirstPersonLens: field of view, eye height, time, [unused, easing];
/// - AroundPoint: x, y, z, and then as AroundHero.
/// An unknown form is FirstPerson.
enum class Form : int32_t { AroundHero, FirstPerson, FirstPersonLens, AroundPoint };
enum class Turn : int32_t { Shorter, Decreasing, Increasing };

constexpr float FULL_TURN = 360;

float reduceAngle(float degrees) {
    return std::fmod(degrees, FULL_TURN);
}

/// The angle that equals `to` and is reached from `from` in the given way.
float headingAfterTurn(float from, float to, Turn turn) {
    if (turn == Turn::Shorter && std::abs(from - to) > FULL_TURN / 2)
        turn = from > to ? Turn::Increasing : Turn::Decreasing;
    if (turn == Turn::Decreasing && to > from)
        return to - FULL_TURN;
    if (turn == Turn::Increasing && to < from)
        return to + FULL_TURN;
    return to;
}

float ease(TweenType type, float t) {
    switch (type) {
    case TweenType::EASE_IN: return t * t;
    case TweenType::EASE_OUT: return 1 - (1 - t) * (1 - t);
    case TweenType::EASE_IN_OUT: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    default: return t;
    }
}

MapScene::CameraMode modeOf(Form form) {
    const bool isThirdPerson = form == Form::AroundHero || form == Form::AroundPoint;
    return isThirdPerson ? MapScene::CameraMode::NORMAL : MapScene::CameraMode::VIEW;
}

/// The way from where a scene's camera stands to where a line wants it.
class CameraMove {
public:
    CameraMove(MapScene& ownerScene, const Command& line)
        : scene(ownerScene),
          form(line.attr(0).GetEnum<Form>()),
          from{reduceAngle(scene.xangle), reduceAngle(scene.yangle), scene.fovy, reach(), scene.GetLookAtTarget()},
          startedOnHero(from.lookAt == scene.GetHeroPos()) {
        int32_t position = 1;
        const auto next = [&]() -> const Rom::Script::Attr& { return line.attr(position++); };
        to.lookAt = scene.GetHeroPos();
        if (form == Form::AroundPoint)
            to.lookAt = {next().GetFloat(), next().GetFloat(), next().GetFloat()};
        if (form != Form::FirstPersonLens) {
            to.pitch = reduceAngle(next().GetFloat());
            to.heading = reduceAngle(next().GetFloat());
        }
        to.fov = next().GetFloat();
        to.reach = next().GetFloat();
        frames = toFrames(next().GetInt());
        to.heading = headingAfterTurn(from.heading, to.heading, next().GetEnum<Turn>());
        easing = next().GetEnum<TweenType>();
    }

    bool isInstant() const { return frames <= 0; }

    /// False when the time is up.
    bool step() {
        elapsed += GameMain::getRelativeParam60FPS();
        if (elapsed / frames >= 1)
            return false;
        if (form != Form::AroundPoint) {
            to.lookAt = scene.GetHeroPos();
            if (startedOnHero)
                from.lookAt = to.lookAt;
        }
        const float t = ease(easing, elapsed / frames);
        const Vector3 lookAt{blend(from.lookAt.x, to.lookAt.x, t), blend(from.lookAt.y, to.lookAt.y, t),
                             blend(from.lookAt.z, to.lookAt.z, t)};
        show({blend(from.pitch, to.pitch, t), blend(from.heading, to.heading, t), blend(from.fov, to.fov, t),
              blend(from.reach, to.reach, t), lookAt},
             true);
        return true;
    }

    void finish() const {
        show({to.pitch, reduceAngle(to.heading), to.fov, to.reach, to.lookAt}, form == Form::AroundPoint);
    }

private:
    struct View {
        float pitch = 0;
        float heading = 0;
        float fov = 0;
        /// The distance in the third person, the eye height in the first.
        float reach = 0;
        Vector3 lookAt;
    };

    bool isThirdPerson() const { return modeOf(form) == MapScene::CameraMode::NORMAL; }
    float& reach() const { return isThirdPerson() ? scene.dist : scene.eyeHeight; }

    /// Unless it `holdsLookAt`, the camera follows the hero.
    void show(const View& view, bool holdsLookAt) const {
        scene.fovy = view.fov;
        reach() = view.reach;
        if (form == Form::FirstPersonLens)
            return;
        scene.xangle = view.pitch;
        scene.yangle = view.heading;
        if (isThirdPerson())
            scene.SetLookAtTarget(holdsLookAt, view.lookAt);
        scene.applyCameraToBattle();
    }

    MapScene& scene;
    Form form;
    View from, to;
    bool startedOnHero;
    TweenType easing = TweenType::LINEAR;
    float frames = 0;
    float elapsed = 0;
};

} // namespace

/// CAMERA: form, and its operands.
Routine ScriptRunner::FuncCamera() {
    const MapScene::CameraMode mode = modeOf(operand(0).GetEnum<Form>());
    if (battleHost() && mode == MapScene::CameraMode::VIEW)
        co_return;
    if (mode != scene->CurrentCameraMode())
        scene->changeCameraMode(mode);

    const auto move = std::make_shared<CameraMove>(*scene, *curCommand);
    ++scene->isCameraMoveByCameraFunc;
    ScriptMutexLock(scene->cameraControlledScript);
    const FinalizerId arrive = addFinalizer([this, move] {
        --scene->isCameraMoveByCameraFunc;
        move->finish();
        ScriptMutexUnlock(scene->cameraControlledScript);
    });
    if (!move->isInstant())
        co_await waitWhile([&] { return move->step(); });
    executeFinalizer(arrive);
}

/// SW_CAMLOCK: [0 to free the camera, [0 to free the choice of view]].
void ScriptRunner::lockCamera() {
    scene->setCamLockState(!hasOperand(0) || flagAt(0), !hasOperand(1) || flagAt(1));
}

} // namespace Tavek::Engine
