// Turning and walking, a cell at a time. With `isCameraRotate`, the first-person camera turns along.

#include <array>
#include <cmath>

#include "battle/engine/BattleEventController.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using MoveType = Command::MoveType;

constexpr int FACING_COUNT = 4;
/// A turn waits no longer than this for its character, in steps of the runner.
constexpr int MAX_TURN_POLLS = 20;
constexpr int SPIN_DEGREES = -360;

/// A facing that is none counts as the default one.
size_t indexOfFacing(int facing) {
    return static_cast<size_t>(Facing::isValid(facing) ? facing : Facing::POS_Z);
}

int nextClockwise(int facing) {
    constexpr std::array SUCCESSORS{Facing::POS_X, Facing::NEG_X, Facing::NEG_Z, Facing::POS_Z};
    return SUCCESSORS[indexOfFacing(facing)];
}

/// The shorter way round, in degrees.
int GetCameraRotateAngleY(int from, int to) {
    constexpr std::array HEADINGS{0, 180, 90, 270};
    const int direct = HEADINGS[indexOfFacing(to)] - HEADINGS[indexOfFacing(from)];
    const int around = direct > 0 ? direct - 360 : direct + 360;
    return std::abs(direct) < std::abs(around) ? direct : around;
}

/// Toward the target along the other axis.
int calcSecondDir(int firstDir, const MapCharacter& target, const MapCharacter& chr) {
    if (firstDir == Facing::NEG_Z || firstDir == Facing::POS_Z)
        return chr.x < target.x ? Facing::POS_X : Facing::NEG_X;
    return chr.z < target.z ? Facing::POS_Z : Facing::NEG_Z;
}

bool isRelativeToTarget(MoveType move) {
    return move == MoveType::FOLLOW || move == MoveType::ESCAPE;
}

/// From `position`, a route gives the last cell that it may enter to the right, left, top and bottom.
bool staysOnRoute(const MapCharacter& chr, int dir, const Command& line, int32_t position) {
    const auto limit = [&](int32_t index) { return static_cast<float>(line.attr(position + index).GetInt()) + 0.5f; };
    switch (dir) {
    case Facing::POS_X: return chr.x + 1 <= limit(0);
    case Facing::NEG_X: return chr.x - 1 >= limit(1);
    case Facing::NEG_Z: return chr.z - 1 >= limit(2);
    case Facing::POS_Z: return chr.z + 1 <= limit(3);
    default: return true;
    }
}

void playWalkingMotion(MapCharacter& chr, const char* name) {
    chr.playMotion(name, MapCharacter::MOTION_BLEND_TIME, true);
}

} // namespace

/// How the steps of one command are taken.
struct ScriptRunner::Walk {
    int32_t steps = 1;
    bool turnsCamera = false;
    bool runsTouchScripts = false;
    bool keepsFacing = false;
    bool stopsWhenBlocked = true;
    bool passesThrough = false;
    bool ignoresHeight = false;

    /// After the direction: nothing; or 1 to run touch scripts; or steps, keep the facing, stop when blocked, pass
    /// through, [ignore heights].
    static Walk of(const Command& line) {
        if (line.attrCount() < 5)
            return {.runsTouchScripts = line.attrCount() == 2 && line.attr(1).GetInt() == 1};
        return {.steps = line.attr(1).GetInt(),
                .keepsFacing = line.attr(2).GetBool(),
                .stopsWhenBlocked = line.attr(3).GetBool(),
                .passesThrough = line.attr(4).GetBool(),
                .ignoresHeight = line.attr(5).GetBool()};
    }
};

int ScriptRunner::calcDir(const MapCharacter& tgt, const MapCharacter& chr, bool reverse) {
    const float dx = reverse ? tgt.x - chr.x : chr.x - tgt.x;
    const float dz = reverse ? tgt.z - chr.z : chr.z - tgt.z;
    if (std::abs(dx) > std::abs(dz))
        return dx < 0 ? Facing::POS_X : Facing::NEG_X;
    return dz < 0 ? Facing::POS_Z : Facing::NEG_Z;
}

/// Whom a character follows or flees: the hero or, for the hero, this event.
const MapCharacter& ScriptRunner::targetOf(const MapCharacter& chr) const {
    const MapCharacter* target = &chr == heroChr().get() ? mapChr.get() : heroChr().get();
    return target ? *target : chr;
}

int ScriptRunner::directionFor(MoveType move, const MapCharacter& chr) const {
    if (move == MoveType::RANDOM)
        return MapScene::GetRandom(FACING_COUNT);
    return isRelativeToTarget(move) ? calcDir(targetOf(chr), chr, move == MoveType::ESCAPE) : numberOf(move);
}

/// ROTATE, PLROTATE: direction.
Routine ScriptRunner::FuncRotate(std::shared_ptr<MapCharacter> chr, bool isCameraRotate) {
    if (!chr)
        co_return;
    const auto move = operand(0).GetEnum<MoveType>();
    const bool spins = move == MoveType::SPIN;
    int dir = spins ? nextClockwise(chr->getDirection()) : directionFor(move, *chr);
    if (isCameraRotate)
        scene->EventScrollCameraY(spins ? SPIN_DEGREES : GetCameraRotateAngleY(chr->getDirection(), dir));

    ++scene->isCameraMoveByCameraFunc;
    const FinalizerId restore = addFinalizer([this, chr, wasFixed = std::exchange(chr->fixDirection, false)] {
        chr->fixDirection = wasFixed;
        --scene->isCameraMoveByCameraFunc;
    });

    int polls = 0;
    for (int turns = spins ? FACING_COUNT : 1; turns > 0; --turns, dir = nextClockwise(dir)) {
        chr->setDirection(dir);
        co_await waitWhile([&] { return chr->IsRotating() && polls++ < MAX_TURN_POLLS; });
    }
    while (scene->IsCameraScroll())
        co_await Routine::nextFrame();
    executeFinalizer(restore);
}

/// WALK, PLWALK: direction, then the operands of Walk.
Routine ScriptRunner::FuncMove(std::shared_ptr<MapCharacter> chr, bool isCameraRotate) {
    if (!chr)
        co_return;
    Walk walk = Walk::of(*curCommand);
    walk.turnsCamera = isCameraRotate;

    co_await awaitStandstill(*chr, isCameraRotate);
    while (walk.steps > 0 && !chr->isDestroyed) {
        const int dir = directionFor(operand(0).GetEnum<MoveType>(), *chr);
        if (Facing::isValid(dir) && takeStep(*chr, dir, walk)) {
            playWalkingMotion(*chr, "walk");
            --walk.steps;
        } else if (walk.stopsWhenBlocked || !Facing::isValid(dir)) {
            chr->playMotion("wait");
            walk.steps = 0;
        }
        co_await awaitStandstill(*chr, isCameraRotate);
    }
    endWalk(*chr);
}

/// ROUTE_MOVE: direction, [1 to run touch scripts], four limits, motion. One step of an event that moves by itself.
Routine ScriptRunner::FuncRouteMove() {
    const std::shared_ptr<MapCharacter> chr = selfChr();
    if (!chr || !scene->mapEngine)
        co_return;
    const bool hasTouchFlag = operandCount() == 7;
    const int32_t limitsAt = hasTouchFlag ? 2 : 1;
    const bool runs = textAt(limitsAt + 4) == "run";
    const Walk walk{.runsTouchScripts = hasTouchFlag && intAt(1) == 1};
    const auto move = operand(0).GetEnum<MoveType>();

    co_await awaitStandstill(*chr, false);
    const int dir = directionFor(move, *chr);
    if (chr->isDestroyed || !staysOnRoute(*chr, dir, *curCommand, limitsAt))
        co_return;
    const bool stepped = (Facing::isValid(dir) && takeStep(*chr, dir, walk)) ||
                         (isRelativeToTarget(move) && takeStep(*chr, calcSecondDir(dir, targetOf(*chr), *chr), walk));
    if (stepped)
        playWalkingMotion(*chr, runs ? "run" : "walk");
    else if (!runs)
        chr->playMotion("wait");

    co_await awaitStandstill(*chr, false);
    if (!runs || chr == scene->hero)
        endWalk(*chr);
}

Routine ScriptRunner::awaitStandstill(const MapCharacter& chr, bool isCameraRotate) const {
    // A character that has left the map is no longer updated, and would never arrive.
    do {
        co_await Routine::nextFrame();
    } while (!chr.isDestroyed && (chr.IsMoving() || (isCameraRotate && scene->IsCameraScroll())));
}

bool ScriptRunner::takeStep(MapCharacter& chr, int dir, const Walk& walk) {
    if (walk.turnsCamera && !walk.keepsFacing)
        scene->EventScrollCameraY(GetCameraRotateAngleY(chr.getDirection(), dir));

    const bool wasCollidable = std::exchange(chr.collidable, chr.collidable && !walk.passesThrough);
    const bool wasFixed = std::exchange(chr.fixDirection, chr.fixDirection || walk.keepsFacing);
    BattleEventController* host = battleHost();
    const bool stepped =
        host ? host->MoveCharacter(chr, dir, walk.ignoresHeight)
             : scene->mapEngine->MoveCharacter(chr, dir, *scene->mapDrawer, walk.runsTouchScripts, walk.ignoresHeight);
    chr.collidable = wasCollidable;
    chr.fixDirection = wasFixed;
    return stepped;
}

void ScriptRunner::endWalk(MapCharacter& chr) const {
    const auto sameWalk = &chr == scene->hero.get() ? Command::FuncType::PLWALK : Command::FuncType::WALK;
    const bool walksOn = cur >= 0 && cur < lineCount() && lineAt(cur).type == sameWalk;
    if (!walksOn && !chr.isDestroyed)
        chr.playMotion("wait");
}

} // namespace Tavek::Engine
