// The camera's modes, its keys and its smooth turns.

#include <algorithm>
#include <array>
#include <cmath>

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/input/Input.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrCameraData.h"

namespace Tavek::Engine {
namespace {

constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;
/// The heading that looks along each facing.
constexpr std::array<float, 4> HEADINGS{0, 180, 90, 270};

// Speeds are for one frame.
constexpr float KEY_TURN_SPEED = 2;
constexpr float INPUT_SCROLL_SPEED = 3;
// With a frame factor of 1, a quarter turn takes 30 frames at the input speed of 3 and 23 at this
// one, the last step being cut short.
constexpr float EVENT_SCROLL_SPEED = 4;

/// A value that two keys move. Each key stops at its own limit, and also brings back a value that lies beyond it.
struct Dial {
    Input::KeyStates firstKey;
    Input::KeyStates secondKey;
    /// What the first key adds; the second takes it away.
    float speed;

    /// 0 when neither key is held; the first one wins.
    float change() const {
        // The frame factor stretches the step: at a factor of 2, a speed of 2 moves the value by
        // 4.
        const float amount = speed * GameMain::getRelativeParam60FPS();
        return Input::KeyTest(Input::DIRECT, firstKey)    ? amount
               : Input::KeyTest(Input::DIRECT, secondKey) ? -amount
                                                          : 0;
    }

    void move(float& value, float min, float max) const {
        // Only the limit ahead is applied. With limits of 5 and 45, a value of 50 snaps to 45 when
        // raised, but goes to 49.75 when lowered by 0.25. With no key held, a value beyond the
        // limits stays where it is.
        if (const float amount = change(); amount != 0)
            value = amount < 0 ? std::max(value + amount, min) : std::min(value + amount, max);
    }
};

constexpr Dial tiltDial(float speed) {
    return {Input::CAMERA_VERTICAL_ROT_UP, Input::CAMERA_VERTICAL_ROT_DOWN, speed};
}

constexpr Dial turnDial(float speed) {
    return {Input::CAMERA_HORIZONTAL_ROT_CLOCKWISE, Input::CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE, speed};
}

constexpr Dial zoomDial(float speed) {
    return {Input::CAMERA_ZOOM_IN, Input::CAMERA_ZOOM_OUT, speed};
}

namespace ThirdPerson {
// Tilt and turn have the opposite sign to those of the first person, so the same key moves the
// angle the other way. Zooming in is negative in both, as it narrows the field of view.
constexpr Dial TILT = tiltDial(-1), TURN = turnDial(-KEY_TURN_SPEED), ZOOM = zoomDial(-0.05f);
/// Straight down has no heading.
constexpr float STEEPEST = -89.999f;
// Tilts are negative here, so this is the upper limit and STEEPEST the lower one.
constexpr float FLATTEST = -35;
constexpr float MAX_MAGNIFICATION = 10;
} // namespace ThirdPerson

namespace FirstPerson {
constexpr Dial TILT = tiltDial(2), TURN = turnDial(KEY_TURN_SPEED), ZOOM = zoomDial(-0.25f);
constexpr float MAX_LOOK_OFFSET = 270;
constexpr float NARROWEST = 5;
constexpr float WIDEST = 45;
} // namespace FirstPerson

// The result is at least 0 and below 360: -90 becomes 270, and 725 becomes 5.
float wrapHeading(float degrees) {
    // The remainder of an infinity is not a number, and since yangle is fed back in here frame
    // after frame, it would never recover.
    if (!std::isfinite(degrees))
        return 0;
    const float rest = std::fmod(degrees, FULL_TURN);
    // A tiny negative rest would round up to a full turn.
    return rest < 0 ? std::fmod(rest + FULL_TURN, FULL_TURN) : rest;
}

} // namespace

// The map's own settings win as a whole; they are not mixed field by field with the game's.
Rom::ThirdPersonCameraSettings MapScene::getTpCamera() const {
    return map && map->tpCamera ? *map->tpCamera : owner->catalog->getGameSettings()->tpCamera;
}

Rom::FirstPersonCameraSettings MapScene::getFpCamera() const {
    return map && map->fpCamera ? *map->fpCamera : owner->catalog->getGameSettings()->fpCamera;
}

// Stopping the input turn matters: otherwise the next advanceCameraTurn() would overwrite the
// heading just taken from the settings. A turn begun by an event is left running.
void MapScene::resetCamera() {
    takeThirdPersonSettings();
    useLookAtTargetPos = false;
    isCameraScrollByInput = false;
}

// The settings give only the field of view and the eye height. The gaze is set level, and the
// heading comes from the way the hero faces.
void MapScene::resetViewCamera() {
    takeFirstPersonSettings();
    xangle = 0;
    yangle = heroHeading();
    isCameraScrollByInput = false;
}

void MapScene::takeThirdPersonSettings() {
    const Rom::ThirdPersonCameraSettings settings = getTpCamera();
    xangle = settings.xAngle;
    yangle = settings.yAngle;
    fovy = settings.fov;
    dist = settings.distance;
}

void MapScene::takeFirstPersonSettings() {
    const Rom::FirstPersonCameraSettings settings = getFpCamera();
    fovy = settings.fov;
    eyeHeight = settings.eyeHeight;
}

// A mode other than VIEW and NORMAL is still noted on the map and passed to the VR data, but
// cameraControlMode and the angles stay as they were.
void MapScene::changeCameraMode(CameraMode targetMode) {
    if (targetMode == CameraMode::VIEW || targetMode == CameraMode::NORMAL)
        enterCameraMode(targetMode);
    // This is written to the map record itself, where changeMapImpl() later reads it as the old
    // mode.
    if (map)
        map->cameraMode = targetMode;
    SyncCamera();
    m_VrCameraData->UpdateInfo(targetMode);
    m_VrCameraData->Calibration();
}

void MapScene::enterCameraMode(CameraMode mode) {
    const bool firstPerson = mode == CameraMode::VIEW;
    // Set before showHeroForCamera(), which reads it to decide whether the hero is hidden.
    cameraControlMode = mode;
    if (firstPerson)
        resetViewCamera();
    else
        resetCamera();
    showHeroForCamera();
    if (mapDrawer)
        mapDrawer->isExpandViewRange = firstPerson;
    if (mapEngine && !firstPerson)
        mapEngine->setCursorVisibility(true);
}

void MapScene::showHeroForCamera() {
    if (hero)
        hero->setHidden(MapCharacter::HideCauses::BY_CAMERA, cameraControlMode == CameraMode::VIEW);
}

/// A map without settings of its own leaves the camera as the player had it.
void MapScene::applyMapCamera(CameraMode oldMode) {
    // A new mode or either lock brings a full switch, which resets the angles. With the same mode
    // and no lock, the player's heading survives the change of map.
    if (oldMode != map->cameraMode || mapFixCameraMode || mapFixCamera)
        changeCameraMode(map->cameraMode);
    useLookAtTargetPos = false;
    showHeroForCamera();
    // The two can differ, because changeCameraMode() leaves cameraControlMode alone for some
    // modes. The map's settings then do not fit the camera in use.
    if (cameraControlMode != map->cameraMode)
        return;
    if (cameraControlMode == CameraMode::VIEW && map->fpCamera)
        takeFirstPersonSettings();
    if (cameraControlMode == CameraMode::NORMAL && map->tpCamera)
        takeThirdPersonSettings();
}

// The locks are independent: the first stops the steering keys, the second the key that changes
// the mode. Turns already under way go on under both.
void MapScene::setCamLockState(bool doLock, bool doModeLock) {
    mapFixCamera = doLock;
    mapFixCameraMode = doModeLock;
}

void MapScene::SetLookAtTarget(bool flag, Vector3 pos) {
    lookAtTarget = pos;
    useLookAtTargetPos = flag;
}

// A direction that is not valid counts as POS_Z, which keeps the index inside the table.
float MapScene::CharacterDirectionToDegree(const MapCharacter& chr) {
    return HEADINGS[Facing::isValid(chr.getDirection()) ? chr.getDirection() : Facing::POS_Z];
}

int MapScene::DegreeToCharacterDirection(float yAngle) {
    // The added eighth of a turn centres each quarter on its facing: 350 becomes 35, in the first
    // quarter, and 80 becomes 125, in the second. The added full turn keeps negative headings
    // above zero.
    const float shifted = std::fmod(std::fmod(yAngle, FULL_TURN) + (FULL_TURN + QUARTER_TURN / 2), FULL_TURN);
    return Facing::afterLeftTurns(toInt(shifted / QUARTER_TURN));
}

float MapScene::heroHeading() const {
    return hero ? CharacterDirectionToDegree(*hero) : 0;
}

// Keys come first, then a running turn, then the wrap. A turn sets yangle from its own start, so
// it overrides what the turn keys did in the same frame; tilt and zoom still count.
void MapScene::updateCamera() {
    if (takesCameraKeys()) {
        const bool firstPerson = cameraControlMode == CameraMode::VIEW;
        if (!mapFixCamera)
            firstPerson ? steerFirstPersonCamera() : steerThirdPersonCamera();
        if (!mapFixCameraMode && Input::KeyTest(Input::TRIGGER, Input::CAMERA_CONTROL_MODE_CHANGE))
            changeCameraMode(firstPerson ? CameraMode::NORMAL : CameraMode::VIEW);
    }
    // Both kinds of turn share the one turn record, so only one of them is advanced in a frame,
    // and the event's goes first.
    if (isCameraScrollByEvent)
        isCameraScrollByEvent = advanceCameraTurn(EVENT_SCROLL_SPEED);
    else if (isCameraScrollByInput)
        isCameraScrollByInput = advanceCameraTurn(INPUT_SCROLL_SPEED);
    yangle = wrapHeading(yangle);
}

bool MapScene::takesCameraKeys() const {
    return !isBattle && !isCameraScrollByEvent && isCameraMoveByCameraFunc == 0 &&
           !(cameraControlMode == CameraMode::VIEW && hero->IsRotating());
}

void MapScene::steerThirdPersonCamera() {
    using namespace ThirdPerson;
    const Rom::ThirdPersonCameraSettings settings = getTpCamera();
    // The limits widen to take in the configured angle: with an xAngle of -20 the flattest tilt is
    // -20, not -35, so the starting view can be reached again.
    TILT.move(xangle, std::min(STEEPEST, settings.xAngle), std::max(FLATTEST, settings.xAngle));
    yangle += TURN.change();
    // The configured field of view is also the widest: with 30, the keys move between 3 and 30.
    // With VR ready they leave it alone.
    if (!SharpQorVr::Func::IsReady())
        ZOOM.move(fovy, settings.fov / MAX_MAGNIFICATION, settings.fov);
    // Read last, so a reset wins over the steering of the same frame.
    if (Input::KeyTest(Input::TRIGGER, Input::CAMERA_POSITION_RESET))
        resetCamera();
}

void MapScene::steerFirstPersonCamera() {
    using namespace FirstPerson;
    const float fov = getFpCamera().fov;
    TILT.move(xangle, -MAX_LOOK_OFFSET, MAX_LOOK_OFFSET);
    yangle += TURN.change();
    // A configured value outside 5 to 45 moves the limit: with 60, the keys reach from 5 to 60.
    if (!SharpQorVr::Func::IsReady())
        ZOOM.move(fovy, std::min(NARROWEST, fov), std::max(WIDEST, fov));
    if (Input::KeyTest(Input::TRIGGER, Input::CAMERA_POSITION_RESET))
        resetViewCamera();
}

void MapScene::ScrollCameraY(int degree) {
    if (degree == 0)
        return;
    const auto amount = static_cast<float>(degree);
    const float facing = heroHeading();
    if (isCameraScrollByInput) {
        // A turn under way is lengthened, not restarted, so its start and its progress stay.
        turn.targetScrollAngleY += amount;
    } else {
        // A heading just short of 360 belongs to facing 0, and must not sweep back the long way round.
        const bool passesNorth = yangle + amount > FULL_TURN && amount > facing;
        // With a heading of 358, facing 0 and an amount of 90, the sweep is 90 + 360 - 358 = 92.
        // Without the correction it would be -268.
        const float sweep = amount + (passesNorth ? FULL_TURN - facing : facing) - yangle;
        turn = {.startAngleY = yangle, .targetScrollAngleY = std::fmod(sweep, FULL_TURN)};
    }
    // The final heading is worked out from the hero's facing, not from the sweep, so the camera
    // lands in line with the facing even if it started off it.
    turn.scrollAngleY = wrapHeading(facing + amount);
    isCameraScrollByInput = true;
}

void MapScene::EventScrollCameraY(int degree) {
    if (degree == 0)
        return;
    const auto amount = static_cast<float>(degree);
    const float shownHeading = yangle;
    // Called for the level gaze and the first-person settings, and because it puts the hero's
    // heading in yangle, which the next line takes as the start. It also ends an input turn.
    resetViewCamera();
    turn = {.startAngleY = yangle, .targetScrollAngleY = amount, .scrollAngleY = wrapHeading(yangle + amount)};
    // The shown heading holds until updateCamera() next advances the turn, which then counts from
    // the hero's heading.
    yangle = shownHeading;
    isCameraScrollByEvent = true;
}

/// False once the turn is complete.
bool MapScene::advanceCameraTurn(float degreesPerFrame) {
    const float step = degreesPerFrame * GameMain::getRelativeParam60FPS();
    const float rest = turn.targetScrollAngleY - turn.currentScrollAngleY;
    // With 90 degrees to go and a step of 3, 29 calls return true; the 30th finds a rest of 3,
    // which is not more than the step, and finishes.
    if (std::abs(rest) > step) {
        turn.currentScrollAngleY += std::copysign(step, rest);
        yangle = turn.startAngleY + turn.currentScrollAngleY;
        return true;
    }
    // Ends on the stored heading, so rounding in the many small steps leaves no trace.
    yangle = turn.scrollAngleY;
    return false;
}

} // namespace Tavek::Engine
