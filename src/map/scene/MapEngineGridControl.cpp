#include <algorithm>

#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/vr/Func.h"

namespace Tavek::Engine {

namespace {

using Key = Input::KeyStates;

/// Each is a left turn from the one before.
constexpr Key ARROWS[] = {Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT};
constexpr int QUARTER_TURN = 90;

bool isHeld(Key key) {
    return Input::KeyTest(Input::DIRECT, key);
}

bool isPressed(Key key) {
    return Input::KeyTest(Input::TRIGGER, key);
}

bool isSideways(Key key) {
    return key == Key::LEFT || key == Key::RIGHT;
}

/// The facing on the map that lies the arrow's way on the screen.
int facingOf(Key arrow, float yangle) {
    constexpr float diagonal = 0.7071f;
    const float sine = std::sin(toRadians(yangle)), cosine = std::cos(toRadians(yangle));
    const int cameraTurns = std::abs(cosine) > diagonal ? (cosine > 0 ? 0 : 2) : (sine > 0 ? 1 : 3);
    return Facing::afterLeftTurns(cameraTurns + static_cast<int>(std::ranges::find(ARROWS, arrow) - ARROWS));
}

} // namespace

void MapEngine::procPlayerForLegacy(const MapData& map, float yangle) {
    if (SharpQorVr::Func::IsReady())
        return walkByHeading(SharpQorVr::Func::GetHmdRotateY());

    const Vector2 centre = heroCellCentre();
    hero().x = centre.x;
    hero().z = centre.y;
    if (isControlSuspended()) {
        dirKey = Key::NONE;
        lastPlayerCell = centre;
        return;
    }
    const Arrival arrival = checkEncountAndRunNotCollidableEvent();
    if (arrival == Arrival::Encounter)
        return;

    // A key that has been let go of hands over to one that is still held, even the opposite one.
    if (dirKey == Key::NONE || !isHeld(dirKey)) {
        dirKey = Key::NONE;
        pendingDir = Facing::NONE;
    }
    if (isViewMode())
        steerFirstPerson(yangle);
    else
        steerThirdPerson(yangle);

    const bool isWalking = arrival != Arrival::Touch && std::ranges::any_of(ARROWS, isHeld);
    setGridMotion(isWalking);
    if (isWalking && pendingDir != Facing::NONE && !hero().IsMoving())
        stepHero(map);
    talkOnDecide();
}

// A new press wins. Held keys of both axes take turns, which makes a zig-zag. They change with each step and not with
// each frame, or a step of an even number of frames would always fall to the same key.
void MapEngine::steerThirdPerson(float yangle) {
    for (const Key key : {Key::RIGHT, Key::LEFT, Key::DOWN, Key::UP}) {
        const bool hasTurn = dirKey == Key::NONE || (isStepTried && isSideways(key) != isSideways(dirKey));
        if (isPressed(key) || (isHeld(key) && hasTurn)) {
            pendingDir = facingOf(key, yangle);
            isStepTried = false;
            dirKey = key;
            return;
        }
    }
}

// Left and right turn the view or, with DASH, step aside.
void MapEngine::steerFirstPerson(float yangle) {
    hero().setDirection(MapScene::DegreeToCharacterDirection(yangle), true);
    for (const Key key : {Key::LEFT, Key::RIGHT, Key::UP, Key::DOWN}) {
        const bool mayRepeat = isSideways(key) ? !owner.IsCameraScroll() : key != dirKey;
        if (!isPressed(key) && !(isHeld(key) && mayRepeat))
            continue;
        if (isSideways(key) && !isHeld(Key::DASH)) {
            owner.ScrollCameraY(key == Key::LEFT ? QUARTER_TURN : -QUARTER_TURN);
            pendingDir = Facing::NONE;
        } else if (key != dirKey) {
            pendingDir = facingOf(key, yangle);
        }
        dirKey = key;
        return;
    }
}

void MapEngine::setGridMotion(bool walking) {
    setHeroSpeed(walking && isDashing());
    if (walking)
        offerMotion(isDashing() ? "run" : "walk");
    else if (!hero().IsMoving() && (hero().currentMotion == "walk" || hero().currentMotion == "run"))
        offerMotion("wait");
}

void MapEngine::stepHero(const MapData& map) {
    isStepTried = true;
    const Point step = Facing::step(pendingDir);
    // In the first-person view the hero faces where the camera does, whichever way it steps.
    if (!isViewMode())
        hero().setDirection(pendingDir);

    if (const MapCharacter* other = findObstacle(step))
        return touch(*other);
    if (!hero().Walk(step.x, step.y, false, map, eventHeightMap, owner.owner->debugSettings.ignoreTerrainHeight, false))
        return touchAtAnyHeight(step);
    // The next frame's scripts run before the grid is rebuilt, and must not send an event into the same cell.
    applyCharacterMoveToEventHeightMap(hero(), pendingDir);
    applyPoisonStep();
}

} // namespace Tavek::Engine
