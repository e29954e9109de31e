// Saving and ending the game, what the player is allowed to do, and the hooks for adverts and plug-ins.

#include "map/scene/MapScene.h"
#include "script/ScriptPlugin.h"
#include "script/ScriptRunner.h"
#include "shell/behaviours/HostAdsManager.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {
namespace {

enum class Exit : int32_t { Title, GameOver };

// The switches that tell a script how the advert went.
constexpr int VIDEO_REWARDED = 900;
constexpr int VIDEO_SKIPPED = 901;
constexpr int VIDEO_FAILED = 902;

} // namespace

Routine ScriptRunner::showSaveScreen() {
    if (scene->isBattle)
        co_return;
    ScriptMutexLock(scene->excludedScript);
    const FinalizerId unlock = lockControl();
    scene->menuWindow->ShowSaveScreen();
    co_await waitWhile([&] { return scene->menuWindow->IsClosing(); });
    ScriptMutexUnlock(scene->excludedScript);
    executeFinalizer(unlock);
}

/// EXIT: where to. On the map the modal slot is kept, so that nothing opens any more. A battle still has its closing
/// events to run, which would wait for the slot for ever.
void ScriptRunner::exitGame() {
    const auto exit = operand(0).GetEnum<Exit>();
    if (exit == Exit::GameOver) {
        startGameOver();
    } else if (exit == Exit::Title) {
        scene->ReservationChangeScene(GameMain::Scenes::TITLE);
        if (!battleHost())
            ScriptMutexLock(scene->excludedScript);
    }
}

void ScriptRunner::startGameOver() {
    scene->DoGameOver();
    if (scene->isGameOver)
        ScriptMutexLock(scene->excludedScript);
}

/// CHANGE_GAMEOVER_ACTION: the settings, in the order below.
void ScriptRunner::ChangeGameOverAction() {
    using Settings = GameData::GameOverSettings;
    Settings& settings = scene->owner->data->start.gameOverSettings;
    settings.gameOverType = operand(0).GetEnum<Settings::GameOverType>();
    settings.mapGuid = guidAt(1);
    settings.x = intAt(2);
    settings.y = intAt(3);
    settings.rivivalType = operand(4).GetEnum<Settings::RivivalType>();
    settings.rivivalHp = intAt(5);
    settings.rivivalMp = intAt(6);
    settings.eventGuid = guidAt(7);
}

/// SW_PLLOCK: [0 to unlock].
void ScriptRunner::lockPlayer() {
    if (hasOperand(0) && !flagAt(0))
        unlockPlayer();
    else
        scene->playerLocked |= MapScene::PLAYER_LOCK_BY_EVENT;
}

void ScriptRunner::unlockPlayer() {
    scene->playerLocked &= ~MapScene::PLAYER_LOCK_BY_EVENT;
}

// In these four, 0 allows and anything else forbids.

void ScriptRunner::allowEncounters() {
    scene->setEncountFlag(!flagAt(0));
}

void ScriptRunner::allowSaving() {
    scene->setSaveAvailable(!flagAt(0));
}

void ScriptRunner::allowMenu() {
    scene->setMenuAvailable(!flagAt(0));
}

void ScriptRunner::allowDash() {
    system().dashAvailable = !flagAt(0);
}

/// DEBUGFUNC: 0, the only function that there is.
Routine ScriptRunner::showRewardedVideo() {
    if (flagAt(0))
        co_return;
    for (const int outcome : {VIDEO_FAILED, VIDEO_SKIPPED, VIDEO_REWARDED})
        system().SetSwitch(outcome, false);

    AdsInterface* video = HostAdsManager::GetVideo();
    if (video) {
        if (video->IsError())
            video->Load();
        video->Show();
        co_await waitWhile([video] { return video->IsShow(); });
    }
    const bool failed = !video || video->IsError();
    system().SetSwitch(failed ? VIDEO_FAILED : video->IsReward() ? VIDEO_REWARDED : VIDEO_SKIPPED, true);
}

/// SCRIPT_CS: file name.
Routine ScriptRunner::ProcScriptCS() {
    const ScriptPlugin* plugin = ScriptPlugin::find(textAt(0));
    if (!plugin || !plugin->start)
        return {};
    plugin->start(*scene);
    return plugin->update ? waitWhile(plugin->update) : Routine();
}

} // namespace Tavek::Engine
