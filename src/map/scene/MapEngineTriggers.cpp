/*
 * Starts the scripts of events that the hero touches, stands on or talks to, and moves events
 * about, which can touch the hero in turn. Both directions of touch end in runEvent, which picks
 * the runners by trigger and reach. Its result tells the caller whether the hero should stop.
 * MoveCharacter keeps the grid up to date, because the search for events reads it.
 */
#include <algorithm>

#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {

namespace {

using Trigger = Rom::Script::Trigger;

/// The difference in height from which the hero no longer reaches an event.
constexpr float REACH = 0.95f;

/// The runners of an event that one of `triggers` starts, if the hero can reach them.
ScriptRunnerDictionary::List runnersInReach(const MapScene& scene, const MapCharacter& event,
                                            std::initializer_list<Trigger> triggers) {
    // The matches are gathered before any of them runs, so a script that changes the dictionary
    // does not disturb this loop.
    ScriptRunnerDictionary::List found;
    for (const auto& runner : scene.runnerDic.getList())
        if (runner->mapChr.get() == &event && std::ranges::count(triggers, runner->Trigger()) > 0 &&
            (runner->script->ignoreHeight || MapEngine::checkHeightDiff(*scene.hero, event)))
            found.push_back(runner);
    return found;
}

} // namespace

bool MapEngine::checkHeightDiff(const MapCharacter& a, const MapCharacter& b) {
    // A difference of 0.9 is within reach, one of 0.95 is not.
    return std::abs(a.y - b.y) < REACH;
}

bool MapEngine::runEvent(const MapCharacter* tgt) {
    if (!tgt)
        return false;
    const auto runners = runnersInReach(owner, *tgt, {Trigger::HIT, Trigger::HIT_FROM_EV});
    if (runners.empty())
        return false;
    // A touch starts the first runner alone and steps it in the same frame. If Update gives true,
    // the hero is stopped only when control is locked afterwards.
    runners.front()->Run();
    if (!runners.front()->Update())
        return true;
    checkAllEvent();
    return owner.playerLocked > 0;
}

bool MapEngine::checkAndRunTalkableScript() {
    // The hero's own cell goes before the one it faces. The first event with a talk script in
    // reach starts all of those, and the search ends.
    for (const int direction : {Facing::NONE, hero().getDirection()}) {
        for (const MapCharacter* event : findEventCharacter(direction)) {
            const auto runners = runnersInReach(owner, *event, {Trigger::TALK});
            for (const auto& runner : runners)
                runner->Run();
            if (!runners.empty())
                return true;
        }
    }
    return false;
}

bool MapEngine::checkAndRunCollisionScript() {
    const std::vector<MapCharacter*> events = findEventCharacter(Facing::NONE);
    if (events.empty())
        return false;
    const auto underfoot = std::ranges::find_if(events, [&](const MapCharacter* event) {
        return checkHeightDiff(hero(), *event) && (!event->collidable || event->expand);
    });
    // An event that can be stood on, at the hero's height, goes before others in the cell. Failing
    // that, the first is tried, and runEvent still tests its reach.
    return runEvent(underfoot != events.end() ? *underfoot : events.front());
}

bool MapEngine::checkAndRunCollisionScriptFromEvent(const MapCharacter& self, int selfDir) {
    return std::ranges::count(findEventCharacter(selfDir), &self) > 0 && runEvent(&self);
}

bool MapEngine::MoveCharacter(MapCharacter& chr, int dir, const MapData& map, bool runHit2Script, bool ignoreHeight) {
    if (!Facing::isValid(dir) || chr.IsMoving())
        return false;
    const Point step = Facing::step(dir);
    const bool mayTouch = runHit2Script && !owner.owner->debugSettings.ignoreEvent;

    if (const MapCharacter* other = checkCharCollision(chr, step.x, step.y)) {
        chr.setDirection(dir);
        // The search starts from the hero, so the direction is turned round: an event stepping
        // right into the hero lies to the hero's left.
        if (mayTouch && other == owner.hero.get())
            checkAndRunCollisionScriptFromEvent(chr, Facing::reverse(dir));
        return false;
    }
    if (!chr.Walk(step.x, step.y, !chr.fixDirection, map, eventHeightMap, ignoreHeight, chr.collidable))
        return false;
    // Must come before the touch below, which finds the event in the hero's cell only once the
    // grid has it there.
    applyCharacterMoveToEventHeightMap(chr, dir);
    if (mayTouch)
        checkAndRunCollisionScriptFromEvent(chr, Facing::NONE);
    return true;
}

} // namespace Tavek::Engine
