// Which battle events run and when, and how they hold the battle.

#include "battle/engine/BattleEventController.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "map/scene/EventPages.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "script/SpriteManager.h"
#include "ui/event/InputStringWindow.h"
#include "ui/event/ItemTrashController.h"
#include "ui/event/ToastWindow.h"

namespace Tavek::Engine {
namespace {

// What scripts read as the last battle's result.
constexpr int RESULT_WIN = 1, RESULT_LOSS = 2, RESULT_ESCAPE = 3;

// These two statics outlive every controller, so a new game has to clear them here. The 0 differs
// from all three result codes above, so a script can tell that no battle has left a result yet.
const RunReset reset(RunReset::Layer::Game, [] {
    BattleEventController::lastBattleResult = 0;
    BattleEventController::lastSkillTargetIndex = 0;
});

bool isRunning(const ScriptRunner& runner) {
    return runner.state == ScriptRunner::ScriptState::Running;
}

bool contains(const ScriptRunnerDictionary::List& runners, const std::shared_ptr<ScriptRunner>& runner) {
    return std::ranges::find(runners, runner) != runners.end();
}

// Only the front target counts. With targets {B, C} and side {A, B, C} the place is 1. An empty
// target list, or a front target that stands on the other side, gives no place.
template <class Side>
std::optional<int> placeOfFirst(const BattleCharacters& targets, const Side& side) {
    for (int place = 0; const auto& combatant : side) {
        if (!targets.empty() && combatant == targets.front())
            return place;
        ++place;
    }
    return std::nullopt;
}

} // namespace

BattleEventController::BattleEventController() {
    // This character belongs to no combatant: followBattleCamera keeps it at the middle of the
    // field, and GetHeroForBattle falls back on it when there is no actor to give.
    hero = std::make_shared<MapCharacter>();
    isBattle = true;
}

// Needs `owner` and its map scene to be set beforehand. The pointers are stored before the loop
// because checkAllSheet passes this scene on to the page choice, and members such as
// getBattlePhaseForCondition dereference `battle`.
void BattleEventController::init(BattleSequenceManager& served, Common::GameDataManager& gameData,
                                 Catalog& gameCatalog) {
    battle = &served;
    field = owner->mapScene.get();
    data = &gameData;
    catalog = &gameCatalog;
    for (const Guid& guid : catalog->getGameSettings()->battleEvents) {
        // A guid in the settings that no longer leads to an event is passed over.
        if (auto* event = catalog->getItemFromGuid<Rom::Event>(guid)) {
            MapCharacter& chr = *dummyChrs.emplace_back(std::make_shared<MapCharacter>(event));
            chr.isCommonEvent = true;
            checkAllSheet(chr);
        }
    }
}

void BattleEventController::term() {
    // Walks a copy, so the loop stays valid even if finalizing a runner alters the dictionary's
    // list.
    for (const auto& runner : std::vector(runnerDic.getList()))
        runner->finalize();
    runnerDic.Clear();
    for (const auto& chr : std::exchange(dummyChrs, {}))
        chr->Reset(false);
    // Borrowed runners belong to the map and are neither finalized nor cleared here. They only get
    // their old owner back, so that they stop acting on this battle.
    for (const auto& runner : std::exchange(mapRunnerBorrowed, {}))
        runner->setOwner(*field);
}

void BattleEventController::update() {
    // The battle's camera is copied in before any script runs, so a camera command in this frame
    // starts from current values.
    followBattleCamera();
    updateTalkWindows();
    toastWindow->Update();
    inputStringWindow->Update();
    trashWindow->update();
    spManager->Update();
    // Pages stay as they are while a serial script runs, so a condition that it changes midway
    // takes effect only once it has ended.
    if (procScript())
        return;
    for (const auto& chr : dummyChrs)
        checkAllSheet(*chr);
}

void BattleEventController::Draw() {
    drawPictureLayer();
    drawWindowLayer();
}

/// True when a serial script is still running, and holds the others and the pages back.
bool BattleEventController::procScript() {
    // A combined copy, so scripts that start others during the updates cannot upset the loop.
    // Parallel runners are updated even when a serial one blocks; only the page checks wait.
    ScriptRunnerDictionary::List runners = runnerDic.getList();
    runners.insert(runners.end(), mapRunnerBorrowed.begin(), mapRunnerBorrowed.end());
    const bool blocked = procSerialScripts(runners, true);
    for (const auto& runner : runners) {
        if (runner->isParallelTriggers())
            runner->Update();
    }
    return blocked;
}

// The old page is left before the new one is entered, and `currentPage` changes last. Going from
// page 0 to 2 leaves with true, enters sheet 2 and stores 2. When no page fits, it leaves with
// false and enters nothing, which also keeps the "none" value from being used as an index.
void BattleEventController::checkAllSheet(MapCharacter& mapChr) {
    const int chosen = EventPages::choose(*this, *mapChr.rom);
    if (chosen == mapChr.currentPage)
        return;
    const bool hasPage = chosen != MapCharacter::CURRENTPAGE_NONE;
    EventPages::leave(*this, mapChr, hasPage);
    if (hasPage)
        EventPages::enter(*this, mapChr, mapChr.rom->sheetList[static_cast<size_t>(chosen)]);
    mapChr.currentPage = chosen;
}

int BattleEventController::getBattlePhaseForCondition() const {
    // Relies on the order of the BattleState enumerators: moving a state across Wait or
    // StartBattleFinishEvent changes the phase that conditions see.
    if (battle->battleState < BattleState::Wait)
        return 0;
    return battle->battleState < BattleState::StartBattleFinishEvent ? 1 : 2;
}

void BattleEventController::start(Rom::Script::Trigger trigger) {
    // A copy again, because bringToFront reorders the list being walked. Runners already under way
    // move to the front whatever their trigger. The test comes before Run, so those started in
    // this pass keep their place.
    for (const auto& runner : std::vector(runnerDic.getList())) {
        if (isRunning(*runner))
            runnerDic.bringToFront(*runner);
        if (runner->Trigger() == trigger)
            runner->Run();
    }
}

void BattleEventController::start(const Guid& commonExec) {
    const std::shared_ptr<ScriptRunner> runner = GetScriptRunner(commonExec);
    // The event that began this battle has to go on waiting for its end.
    if (!runner || runner == field->exclusiveRunner.lock())
        return;
    runner->Run();
    // A runner is borrowed once however often it is started, so term hands it back once. The
    // change of owner makes its commands act on the battle instead of the map.
    if (!contains(mapRunnerBorrowed, runner)) {
        mapRunnerBorrowed.push_back(runner);
        runner->setOwner(*this);
    }
}

void BattleEventController::startFromAction(const Guid& commonExec) {
    field->mapEngine->checkAllSheet(commonExec);
    start(commonExec);
}

// Both steps are stored in locals first. Written directly into the last condition, they would be
// skipped whenever a script is running, and a script waiting for its member change would then
// never go on.
bool BattleEventController::isBusy() {
    const bool arePanelsRolling = battle->rollStatusNumbers();
    const bool areMembersChanging = procMemberChange();
    // Queued actions wait for the Wait state. The queue is emptied before the lines are carried
    // out, so none is applied twice.
    if (battle->battleState == BattleState::Wait) {
        for (const Command& line : std::exchange(actionQueue, {}))
            procSetAction(line);
    }
    return isScriptRunning() || arePanelsRolling || areMembersChanging;
}

// The two lists follow different rules. A battle event holds the battle only if it is serial. A
// borrowed event holds it unless its trigger is PARALLEL itself, so the battle waits for a common
// event that a skill has started.
bool BattleEventController::isScriptRunning() const {
    const auto isSerial = [](const auto& runner) { return isRunning(*runner) && !runner->isParallelTriggers(); };
    // A parallel event starts over whenever it ends, and would hold the battle for ever.
    const auto willEnd = [](const auto& runner) {
        return isRunning(*runner) && runner->Trigger() != Rom::Script::Trigger::PARALLEL;
    };
    return std::ranges::any_of(runnerDic.getList(), isSerial) || std::ranges::any_of(mapRunnerBorrowed, willEnd);
}

void BattleEventController::checkForceBattleFinish(BattleResultState& resultState) const {
    if (reservedResult != BattleResultState::NonFinish)
        resultState = reservedResult;
}

void BattleEventController::setBattleResult(BattleResultState battleResult) {
    using enum BattleResultState;
    // Standby and NonFinish leave the previous battle's result standing.
    switch (battleResult) {
    case Win: lastBattleResult = RESULT_WIN; break;
    case Lose_GameOver:
    case Lose_Continue:
    case Lose_Advanced_GameOver: lastBattleResult = RESULT_LOSS; break;
    case Escape:
    case Escape_ToTitle: lastBattleResult = RESULT_ESCAPE; break;
    case Standby:
    case NonFinish: break;
    }
}

// Friendly targets are tried before hostile ones, and the party before the monsters; the first
// place found wins. With no friendly targets and the second monster as first hostile target, the
// first three searches fail and the last stores 1. If nothing is found the old index stays. The
// index alone does not tell which side it refers to.
void BattleEventController::setLastSkillTargetIndex(const BattleCharacters& friendEffectTargets,
                                                    const BattleCharacters& enemyEffectTargets) const {
    for (const std::optional<int> place : {placeOfFirst(friendEffectTargets, battle->playerData),
                                           placeOfFirst(friendEffectTargets, battle->enemyMonsterData),
                                           placeOfFirst(enemyEffectTargets, battle->playerData),
                                           placeOfFirst(enemyEffectTargets, battle->enemyMonsterData)}) {
        if (place) {
            lastSkillTargetIndex = *place;
            return;
        }
    }
}

} // namespace Tavek::Engine
