/*
 * Reads a command's operands and finds the objects that commands work on. The operand readers go
 * through curCommand, so a command must be set before they are called. The accessors look
 * everything up from scene at each call and keep nothing, so they follow at once when the runner's
 * scene changes.
 */
#include <algorithm>

#include "database/rom/Event.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "script/commands/Timing.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

int32_t ScriptRunner::countAt(int32_t index) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 5 operands, a count of 7 at index 2 becomes 2.
    return std::clamp(intAt(index), 0, std::max(0, operandCount() - index - 1));
}

float ScriptRunner::framesAt(int32_t index) const {
    const bool isInMilliseconds = operand(index + 1).GetEnum<Command::WaitUnitType>() == Command::WaitUnitType::SECONDS;
    return isInMilliseconds ? toFrames(intAt(index)) : static_cast<float>(intAt(index));
}

int32_t ScriptRunner::amountAt(int32_t index, bool isLoss) const {
    // Negated in 64 bits, because the lowest int has no positive counterpart in 32.
    return isLoss ? clampToInt(-int64_t{intAt(index)}) : intAt(index);
}

Catalog& ScriptRunner::catalog() const {
    return *scene->owner->catalog;
}

GameData::Party& ScriptRunner::party() const {
    return scene->owner->data->party;
}

GameData::SystemData& ScriptRunner::system() const {
    return scene->owner->data->system;
}

SpriteManager& ScriptRunner::sprites() const {
    return *scene->spManager;
}

BattleEventController* ScriptRunner::battleHost() const {
    return scene->asBattleHost();
}

MapScene& ScriptRunner::fieldScene() const {
    return battleHost() ? *scene->owner->mapScene : *scene;
}

const std::shared_ptr<MapCharacter>& ScriptRunner::selfChr() const {
    return mapChr && mapChr->isCommonEvent ? followChr : mapChr;
}

std::shared_ptr<MapCharacter> ScriptRunner::heroChr() const {
    return scene->GetHeroForBattle(nullptr);
}

bool ScriptRunner::isFirstPerson() const {
    return scene->CurrentCameraMode() == MapScene::CameraMode::VIEW;
}

Guid ScriptRunner::eventGuid() const {
    // Without a character, or with one that has no rom, variables and switches are looked up under
    // the default GUID.
    return mapChr && mapChr->rom ? mapChr->rom->guId : Guid();
}

int32_t ScriptRunner::variable(int32_t index) const {
    return system().GetVariable(index, eventGuid());
}

bool ScriptRunner::isSwitchOn(int32_t index) const {
    return system().GetSwitch(index, eventGuid());
}

} // namespace Tavek::Engine
