// Placing characters, and changing their looks and habits.

#include "database/Catalog.h"
#include "database/EventSearch.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Engine {
namespace {

/// A placing command stores the facing plus 1, and 0 for "as it is".
bool turnAtOnce(MapCharacter& chr, int32_t storedFacing) {
    if (storedFacing > 0)
        chr.setDirection(storedFacing - 1, true);
    return storedFacing > 0;
}

void putOnCell(MapCharacter& chr, int32_t x, int32_t z) {
    chr.setPosition(static_cast<float>(x), static_cast<float>(z));
}

} // namespace

void ScriptRunner::setEventSpeed() {
    if (selfChr())
        selfChr()->ChangeSpeed(intAt(0));
}

void ScriptRunner::setPlayerSpeed() {
    system().moveSpeed = intAt(0);
    if (const auto hero = heroChr())
        hero->ChangeSpeed(intAt(0));
}

void ScriptRunner::setEventPassable() {
    if (selfChr())
        selfChr()->collidable = !flagAt(0);
}

void ScriptRunner::setPlayerPassable() {
    if (scene->hero)
        scene->hero->collidable = !flagAt(0);
}

void ScriptRunner::hideEvent() {
    if (selfChr())
        selfChr()->setHidden(MapCharacter::HideCauses::BY_EVENT, intAt(0) == 1);
}

void ScriptRunner::hidePlayer() {
    if (const auto hero = heroChr())
        hero->setHidden(MapCharacter::HideCauses::BY_EVENT, intAt(0) == 1);
}

/// GRAPHIC: graphic, [motion].
void ScriptRunner::changeEventGraphic() {
    if (!selfChr())
        return;
    scene->ChangeGraphic(*selfChr(), guidAt(0));
    if (hasOperand(1))
        selfChr()->playMotion(textAt(1));
}

/// MOVE: x, z, [another event to place, [facing]].
void ScriptRunner::placeEvent() {
    const auto named = scene->mapEngine && guidAt(2) != Guid() ? scene->mapEngine->GetMapChr(guidAt(2)) : nullptr;
    if (const std::shared_ptr<MapCharacter>& chr = named ? named : selfChr()) {
        putOnCell(*chr, intAt(0), intAt(1));
        turnAtOnce(*chr, intAt(3));
    }
}

/// PLMOVE: map or none for the event's own, x, z, [facing].
Routine ScriptRunner::placePlayer() {
    if (const Rom::Map* destination = otherMap()) {
        ScriptMutexLock(scene->excludedScript);
        scene->ExclusionAllEvents(shared_from_this(), true);
        scene->ReservationChangeMap(destination->guId, intAt(1), intAt(2));
        // The change frees the slot and lets this runner take its next step.
        co_await Routine::nextFrame();
    } else if (const auto hero = heroChr()) {
        if (scene->mapEngine)
            scene->mapEngine->clearPosLogList();
        putOnCell(*hero, intAt(1), intAt(2));
    }
    if (const auto hero = heroChr(); hero && turnAtOnce(*hero, intAt(3)) && isFirstPerson())
        scene->resetViewCamera();
}

const Rom::Map* ScriptRunner::otherMap() const {
    if (scene->isBattle || !scene->map)
        return nullptr;
    const Rom::Map* map = catalog().getItemFromGuid<Rom::Map>(guidAt(0));
    if (!map && mapChr && mapChr->rom)
        map = Util::searchEventContainsMap(catalog(), eventGuid());
    return map && map->guId != scene->map->guId ? map : nullptr;
}

} // namespace Tavek::Engine
