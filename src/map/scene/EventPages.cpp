/*
 * Decides which page of an event applies and exchanges the script runners that belong to the
 * pages. `choose` only tests conditions; a change of page then takes `leave` for the old page,
 * followed by `enter` for the new one. Both work on `scene.runnerDic`, where they look for a
 * page's runner under the guid of its script. `leave` reads `currentPage`, so it has to run before
 * that field changes.
 */
#include "map/scene/EventPages.h"

#include <algorithm>

#include "battle/engine/BattleEventController.h"
#include "database/Catalog.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine::EventPages {
namespace {

using Trigger = Rom::Script::Trigger;

bool startsByItself(MapScene& scene, Trigger trigger) {
    return trigger == Trigger::AUTO || trigger == Trigger::AUTO_REPEAT || trigger == Trigger::PARALLEL ||
           trigger == Trigger::PARALLEL_MV || (trigger == Trigger::BATTLE_PARALLEL && scene.asBattleHost());
}

bool conditionHolds(MapScene& scene, const Rom::Event::Condition& condition, const Guid& eventGuid) {
    const GameData::SystemData& system = scene.owner->data->system;
    const GameData::Party& party = scene.owner->data->party;
    const BattleEventController* battle = scene.asBattleHost();
    // Option 0 asks for true and any other option for false: a switch that is off meets option 1,
    // as false == (1 == 0).
    const auto is = [&](bool value) { return value == (condition.option == 0); };
    const auto compares = [&](int value) { return MapEngine::checkCondition(value, condition.option, condition.cond); };

    using enum Rom::Event::Condition::Type;
    switch (condition.type) {
    case COND_TYPE_SWITCH: return is(system.GetSwitch(condition.index, eventGuid));
    case COND_TYPE_VARIABLE: return compares(system.GetVariable(condition.index, eventGuid));
    case COND_TYPE_MONEY: return compares(party.GetMoney());
    case COND_TYPE_ITEM: return compares(party.GetItemNum(condition.refGuid, false));
    case COND_TYPE_HERO: return is(party.ExistMember(condition.refGuid));
    case COND_TYPE_ITEM_WITH_EQUIPMENT: return compares(party.GetItemNum(condition.refGuid, true));
    // Outside a battle this condition holds, and so does any type that the switch does not know.
    case COND_TYPE_BATTLE: return !battle || battle->getBattlePhaseForCondition() == condition.option;
    default: return true;
    }
}

} // namespace

int choose(MapScene& scene, const Rom::Event& event) {
    const auto holds = [&](const Rom::Event::Condition& condition) {
        return conditionHolds(scene, condition, event.guId);
    };
    // Later pages win: if pages 0 and 2 hold and page 1 does not, the result is 2. A page without
    // conditions always holds, so the pages before it are never reached.
    for (int index = countOf(event.sheetList) - 1; index >= 0; --index)
        if (std::ranges::all_of(event.sheetList[static_cast<size_t>(index)].condList, holds))
            return index;
    return MapCharacter::CURRENTPAGE_NONE;
}

void leave(MapScene& scene, const MapCharacter& mapChr, bool toAnotherPage) {
    if (!isIndexOf(mapChr.currentPage, mapChr.rom->sheetList))
        return;
    const Guid& key = mapChr.rom->sheetList[static_cast<size_t>(mapChr.currentPage)].script;
    const auto runner = scene.runnerDic.find(key);
    if (!runner || runner->state != ScriptRunner::ScriptState::Running)
        return dropRunner(scene, key);

    // PARALLEL is told to stop after its current line in either case, PARALLEL_MV only when no
    // other page follows. The rest may run to their exit.
    const bool isCutShort =
        runner->Trigger() == Trigger::PARALLEL || (runner->Trigger() == Trigger::PARALLEL_MV && !toAnotherPage);
    runner->removeTrigger =
        isCutShort ? ScriptRunner::RemoveTrigger::ON_COMPLETE_CURRENT_LINE : ScriptRunner::RemoveTrigger::ON_EXIT;
}

void enter(MapScene& scene, MapCharacter& mapChr, const Rom::Event::Sheet& page) {
    const auto* script = scene.owner->catalog->getItemFromGuid<Rom::Script>(page.script);
    if (!script)
        return;
    // Set before the check for commands, so a script without any still decides the reach, though
    // it gets no runner.
    mapChr.expand = script->expandArea;
    if (script->commands.empty())
        return;

    // A runner of the same script that is still finishing does so under another key.
    if (const auto older = scene.runnerDic.find(script->guId)) {
        // The entry goes out under its old key before `key` changes, so that the two always agree.
        // The script's guid is then free for the new runner, which is the one that a later `leave`
        // must find.
        scene.runnerDic.Remove(script->guId);
        older->key = Guid::newGuid();
        scene.runnerDic.Add(older->key, older);
    }
    const auto runner = std::make_shared<ScriptRunner>(scene, mapChr.shared_from_this(), script);
    scene.runnerDic.Add(runner->key, runner);
    if (startsByItself(scene, script->trigger))
        runner->Run();
}

void dropRunner(MapScene& scene, const Guid& key) {
    if (const auto runner = scene.runnerDic.find(key)) {
        runner->finalize();
        scene.runnerDic.Remove(key);
    }
}

} // namespace Tavek::Engine::EventPages
