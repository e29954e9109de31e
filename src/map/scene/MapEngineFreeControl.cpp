/*
 * Turns the pad or the arrow keys into a move of the hero that is not bound to whole cells. A tilt
 * and a heading go to walkFreely, which first lets the cell just entered start its event or an
 * encounter, and then makes a move on x and z. That move ends in a touch when a character stands
 * in the cell it leads into. Otherwise it goes to Walk, and an axis that comes back blocked is
 * tried for a touch as well.
 */
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/Entry.h"
#include "platform/vr/Func.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {

namespace {

/// What rounding leaves of a move along the other axis.
constexpr float NEGLIGIBLE_MOVE = 1e-10f;

// Tilts count to the right and up the screen.

Vector2 arrowTilt() {
    const auto held = [](Input::KeyStates key) { return Input::KeyTest(Input::DIRECT, key) ? 1 : 0; };
    return {held(Input::RIGHT) - held(Input::LEFT), held(Input::UP) - held(Input::DOWN)};
}

Vector2 padOrArrowTilt() {
    const Vector2 pad{Input::GetAxis("PAD_X"), Input::GetAxis("PAD_Y")};
    return pad.lengthSquared() < MapEngine::DEAD_ZONE ? arrowTilt() : pad;
}

/// This frame's move on x and z. Every tilt is as fast as any other.
Vector2 groundMove(Vector2 tilt, float heading, float moveStep) {
    if (tilt == Vector2{})
        return {};
    const Vector2 v = Vector2::normalize(tilt) * (moveStep * GameMain::getRelativeParam60FPS());
    const float sine = std::sin(heading), cosine = std::cos(heading);
    // moveHero takes a part that is not 0 but was not made for a blocked axis. A remnant of
    // rounding must become exactly 0, or it would touch a neighbour beside the path.
    const auto significant = [](float value) { return std::abs(value) < NEGLIGIBLE_MOVE ? 0 : value; };
    // At heading 0, a v of (0, 0.1) gives (0, -0.1): up the screen is towards smaller z.
    return {significant(v.x * cosine - v.y * sine), significant(-v.x * sine - v.y * cosine)};
}

/// The neighbouring cell that a move leads into; across a corner, the one along its larger part.
Point crossing(const MapCharacter& chr, Vector2 move) {
    // From (3.9, 5.9) in cell (3, 5), a move of (0.2, 0.15) ends in cell (4, 6). The step of (1,
    // 1) is cut to (1, 0); with equal parts it would go along z.
    const Point step = truncated(Vector2(chr.x, chr.z) + move) - chr.getCell();
    if (step.x == 0 || step.y == 0)
        return step;
    return std::abs(move.x) > std::abs(move.y) ? Point{step.x, 0} : Point{0, step.y};
}

} // namespace

void MapEngine::procPlayerForFreeMove() {
    walkFreely(padOrArrowTilt(), toRadians(owner.yangle), true);
}

void MapEngine::procPlayerForFirstPerson() {
    const bool needsCursor =
        !SharpQor::Entry::isWindowActive() || owner.menuWindow->isVisible() || GameMain::isDebugWindowFocused();
    const bool isViewHeld = owner.mapFixCamera || owner.isBattle || SharpQorVr::Func::IsReady();
    if (needsCursor)
        setCursorVisibility(true);
    else if (!isViewHeld && owner.playerLocked == 0)
        hero().setDirection(MapScene::DegreeToCharacterDirection(owner.yangle), true);
    walkByHeading(toRadians(owner.yangle));
}

void MapEngine::walkByHeading(float heading) {
    walkFreely(arrowTilt(), heading, false);
}

void MapEngine::walkFreely(Vector2 tilt, float heading, bool facesMove) {
    if (isControlSuspended())
        return;
    const Arrival arrival = checkEncountAndRunNotCollidableEvent();
    if (arrival == Arrival::Encounter)
        return;

    const Vector2 move = groundMove(tilt, heading, hero().mMoveStep);
    setHeroSpeed(isDashing());
    if (move == Vector2{} || arrival == Arrival::Touch || hero().IsMoving()) {
        offerMotion("wait");
    } else {
        hero().playMotion(facesMove && isDashing() ? "run" : "walk");
        if (facesMove)
            hero().setDirectionFromRadian(std::atan2(move.x, move.y));
        moveHero(move);
    }
    talkOnDecide();
}

void MapEngine::moveHero(Vector2 move) {
    const Point step = crossing(hero(), move);
    if (const MapCharacter* other = step != Point{} ? findObstacle(step) : nullptr)
        return touch(*other);

    const Point before = hero().getCell();
    const Vector2 made = hero().Walk(move.x, move.y, false, *owner.mapDrawer, eventHeightMap,
                                     owner.owner->debugSettings.ignoreTerrainHeight, true, this);
    // A free walk can spend many frames in one cell, so poison is counted by cells and not by
    // frames.
    if (hero().getCell() != before) {
        updateEventHeightMap();
        applyPoisonStep();
    }
    // A move of (0.05, 0.05) that comes back as (0, 0.05) has slid along something and touches the
    // neighbour at (1, 0).
    if (made.x == 0 && move.x != 0)
        touchAtAnyHeight({move.x > 0 ? 1 : -1, 0});
    if (made.y == 0 && move.y != 0)
        touchAtAnyHeight({0, move.y > 0 ? 1 : -1});
}

} // namespace Tavek::Engine
