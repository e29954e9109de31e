// Leaving one map for another.

#include <algorithm>

#include "battle/engine/BattleSequenceManager.h"
#include "core/Log.h"
#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "host/Engine.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "map/scene/TimeSlicer.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/HostUtil.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"
#include "shell/HostEntry.h"

namespace Tavek::Engine {
namespace {

// A runner without a character does not count as a common event, so dropMapRunners() may remove
// it.
bool isCommonEventRunner(const ScriptRunner& runner) {
    return runner.mapChr && runner.mapChr->isCommonEvent;
}

} // namespace

// Only notes the wish; nothing is loaded here. changeMapImpl() clears the reserved map when it
// starts.
void MapScene::ReservationChangeMap(const Guid& guid, int x, int y) {
    reservedMap = guid;
    reservedX = x;
    reservedY = y;
    IsMapChangedFrame = true;
}

// The parameters are moved into the coroutine, which takes them by value: it pauses and resumes
// after this call has returned, so a reference to them would dangle.
void MapScene::ChangeMap(ChangeMapParams params) {
    HostEntry::startCoroutine(changeMapImpl(std::move(params)), &routines);
}

Routine MapScene::changeMapImpl(ChangeMapParams params) {
    reservedMap = {};
    Rom::Map* next = findMap(params.guid);
    // findMap() falls back on the first map, so null means that the catalog has none. Nothing of
    // the current map has been touched yet.
    if (!next) {
        Log::write("the game has no map");
        reservedScene = GameMain::Scenes::TITLE;
        co_return;
    }

    TimeSlicer slicer;
    isLoading = true;
    IsMapChangedFrame = true;
    if (!HostEntry::isFBCaptured())
        HostEntry::blackout();
    HostUtil::changeScene(HostUtil::SceneType::MAP, true);
    // Read before enterMap(), which points map at the new one.
    const CameraMode oldMode = map ? map->cameraMode : CameraMode::NORMAL;
    // A hero already on the map keeps its direction, whatever the caller asked for; params.dir
    // counts only when there is no hero yet.
    if (hero)
        params.dir = hero->getDirection();
    enterMap(*next, params);
    co_await slicer.run(mapDrawer->setRomImpl(*map, true));

    // Loaded while the characters of the last map still hold theirs, the party's figures are then taken from them.
    std::vector<std::shared_ptr<MapCharacter>> figures;
    if (params.createHero)
        co_await slicer.run(mapEngine->loadPartyFigures(figures));
    dropMapCharacters();
    dropMapRunners();
    spManager->Clear();
    if (params.createHero)
        placeHero(params);
    for (const auto& figure : figures)
        figure->Reset(false);
    co_await slicer.run(mapEngine->LoadMapCharacter());

    loadEventState(params.eventStates);
    co_await slicer.pauseIfDue();
    playMapBgm();
    applyMapCamera(oldMode);
    // Given settings come after those of the map, so they have the last word.
    if (params.camera)
        loadCameraSettings(*params.camera);
    SyncCamera();
    spManager->load(params.spriteStates);
    co_await battleSequenceManager->prepare();

    runOpeningScripts();
    mapEngine->checkAllEvent();
    // Cleared only after the opening scripts and the first event check, so both still run with
    // isLoading set.
    isLoading = false;
    HostEntry::reserveClearFB();
}

// A guid that finds nothing leads to the first map in the catalog, and null is returned only when
// there are no maps.
Rom::Map* MapScene::findMap(const Guid& guid) const {
    if (Rom::Map* named = owner->catalog->getItemFromGuid<Rom::Map>(guid))
        return named;
    const std::vector<Rom::Map*> maps = owner->catalog->getFilteredItemList<Rom::Map>();
    return maps.empty() ? nullptr : maps.front();
}

void MapScene::enterMap(Rom::Map& next, const ChangeMapParams& params) {
    map = &next;
    // Points into the map, so it must change together with it; the battle music is looked up
    // through it.
    battleSetting = &next.mapBattleSetting;
    // A lock set by an event replaces the map's own two locks, even where it unlocks. This has to
    // be settled before applyMapCamera(), which reads them.
    if (params.cameraLockByEvent)
        setCamLockState(params.cameraLock, params.cameraModeLock);
    else
        setCamLockState(next.fixCamera, next.fixCameraMode);
    // Added as a bit, so other reasons for locking the player stay in force. Without the flag, an
    // event's lock is left as it was.
    if (params.playerLock)
        playerLocked |= PLAYER_LOCK_BY_EVENT;
}

// Characters of common events live on across maps. The others are reset before they are erased
// from the list.
void MapScene::dropMapCharacters() {
    for (const auto& character : mapCharList) {
        if (!character->isCommonEvent)
            character->Reset(false);
    }
    std::erase_if(mapCharList, [](const auto& character) { return !character->isCommonEvent; });
}

void MapScene::dropMapRunners() {
    // Looked up before the loop, while the asking runner's caller is still in the list.
    const std::shared_ptr<ScriptRunner> kept = findRunnerToKeep();
    // The loop goes over a copy, because Remove() changes the dictionary's own list.
    for (const auto& runner : std::vector(runnerDic.getList())) {
        if (runner == kept || isCommonEventRunner(*runner))
            continue;
        runner->finalize();
        runnerDic.Remove(runner->key);
    }
    // The kept runner has outlived its map, so it is marked to be removed once it exits.
    if (kept && kept->script)
        kept->removeTrigger = ScriptRunner::RemoveTrigger::ON_EXIT;
    excludedScript.reset();
    cameraControlledScript.reset();
    clearExclusion();
}

/// The one that asked for the change runs on to its end. A common event does so anyway: then it is its caller.
std::shared_ptr<ScriptRunner> MapScene::findRunnerToKeep() const {
    // Null when no runner holds the exclusion or it is already gone; then only the runners of
    // common events survive.
    const std::shared_ptr<ScriptRunner> asking = exclusiveRunner.lock();
    if (!asking || !isCommonEventRunner(*asking))
        return asking;
    const ScriptRunnerDictionary::List& runners = runnerDic.getList();
    // The caller is the runner whose character the common event follows. If none matches, nothing
    // more is kept.
    const auto caller = std::ranges::find(runners, asking->followChr, &ScriptRunner::mapChr);
    return caller == runners.end() ? nullptr : *caller;
}

// A negative direction or height means that none was given, and what CreateHeroChr() set up then
// stands.
void MapScene::placeHero(const ChangeMapParams& params) {
    mapEngine->clearPosLogList();
    mapEngine->CreateHeroChr(static_cast<float>(params.x), static_cast<float>(params.y), mapDrawer.get(),
                             params.height);
    if (params.dir >= 0)
        hero->setDirection(params.dir, true, false);
    if (params.height >= 0)
        hero->y = params.height;
    hero->Update(mapDrawer.get(), yangle, false);
}

// A guid that finds nothing stops the sound, so the last map's music does not play on in a map
// that has none.
void MapScene::playMapBgm() {
    owner->clearTask(GameMain::FANFARE_TASK);
    if (const auto* bgm = owner->catalog->getItemFromGuid<Resource::Bgm>(map->mapBgm))
        Audio::PlayBgm(bgm);
    else
        Audio::StopBgm();
    if (const auto* bgs = owner->catalog->getItemFromGuid<Resource::Bgs>(map->mapBgs))
        Audio::PlayBgs(bgs);
    else
        Audio::StopBgs();
}

/// A script that sets the stage gets as far as it can before the first frame is seen.
void MapScene::runOpeningScripts() {
    // The limit is static and so shared by the runners; it must be put back after the one pass, or
    // later frames would run under the opening limit too.
    ScriptRunner::sTimeoutTick = ScriptRunner::INITIAL_TIMEOUT;
    ProcScript(true);
    ScriptRunner::sTimeoutTick = ScriptRunner::DEFAULT_TIMEOUT;
}

} // namespace Tavek::Engine
