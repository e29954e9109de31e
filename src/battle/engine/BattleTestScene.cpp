/*
 * Plays battles one after another inside the map scene. Update() steps the running battle, and
 * when its result is in and it is no longer drawn, it launches startNextBattle(), a coroutine that
 * readies the background, heals the party and starts the next fight. A defeat holds that launch
 * back until the decide key is pressed. Both Update() and Draw() stop short while the map or the
 * battle is loading.
 */
#include "battle/engine/BattleTestScene.h"

#include "battle/engine/BattleSequenceManager.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "shell/HostEntry.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/event/ToastWindow.h"

namespace Tavek::Engine {
namespace {

bool isDefeat(BattleResultState result) {
    return result == BattleResultState::Lose_GameOver || result == BattleResultState::Lose_Continue ||
           result == BattleResultState::Lose_Advanced_GameOver;
}

void heal(GameData::Party& party) {
    for (const auto& member : party.members) {
        member->hitpoint = member->maxHitpoint;
        member->magicpoint = member->maxMagicpoint;
        member->statusAilments = GameData::Hero::StatusAilments::NONE;
    }
}

} // namespace

bool BattleTestScene::IsBattleScene() const {
    return battle().IsDrawingBattleScene || battle().IsPlayingBattleEffect;
}

void BattleTestScene::Update() {
    if (!isReady())
        return;
    MapScene& mapScene = *owner.mapScene;
    // The map must not act on the battle's end.
    mapScene.isBattle = false;
    mapScene.toastWindow->Update();
    if (IsBattleScene())
        stepBattle();

    // A finished battle stays under way until it is off the screen, so the next one cannot start
    // over its closing effects.
    const bool isUnderWay = battle().BattleResult == BattleResultState::NonFinish || battle().IsDrawingBattleScene;
    if (!isUnderWay && (!isGameover || Input::KeyTest(Input::TRIGGER, Input::DECIDE)))
        HostEntry::startCoroutine(startNextBattle(), &mapScene.routines);
}

void BattleTestScene::Draw() {
    if (!isReady())
        return owner.DrawLoadingText();
    // Between two 3D battles there is no map to show.
    if (owner.IsBattle2D() || !battle().IsDrawingBattleScene)
        Graphics::DrawFillRect(0, 0, Graphics::ScreenWidth(), Graphics::ScreenHeight(), Colors::Black);
    if (IsBattleScene() || isGameover)
        battle().Draw();
    owner.mapScene->toastWindow->Draw();
    if (isGameover)
        owner.mapScene->DrawGameOver();
}

bool BattleTestScene::isReady() const {
    return !owner.mapScene->isLoading && !owner.mapScene->isBattleLoading;
}

BattleSequenceManager& BattleTestScene::battle() const {
    return *owner.mapScene->battleSequenceManager;
}

// Runs only while the battle scene is on; after that isGameover keeps its last value until
// startNextBattle() clears it.
void BattleTestScene::stepBattle() {
    battle().Update();
    isGameover = isDefeat(battle().BattleResult);
    if (isGameover)
        owner.mapScene->showGameOverPicture();
}

Routine BattleTestScene::startNextBattle() {
    MapScene& mapScene = *owner.mapScene;
    MapEngine& engine = *mapScene.mapEngine;
    if (battle().BattleResult != BattleResultState::Standby)
        battle().ReleaseImageData();
    isGameover = false;

    // A copy in the coroutine's frame, so a change to BattleSetting during the wait below cannot
    // touch it.
    Rom::Map::BattleSetting setting = chooseSetting();
    if (const Guid background = Rom::Map::getBattleBg(*owner.catalog, setting);
        battle().isWrongFromCurrentBg(background)) {
        // While this is set isReady() is false, which keeps Update() from launching a second
        // battle during the wait.
        mapScene.isBattleLoading = true;
        co_await battle().prepare(background);
        mapScene.isBattleLoading = false;
    }

    heal(owner.data->party);
    engine.RegisterBattleEvents();
    engine.PlayBattleBGM(mapScene.getMapBattleBgm(), mapScene.getMapBattleBgs());
    if (BattleMonsters.empty())
        battle().BattleStart(owner.data->party, engine.GetEncountMonsters(setting), setting);
    else
        battle().BattleStart(owner.data->party, BattleMonsters, setting, true, true, layout);
}

// With no monsters given, BattleSetting wins if it is set. With monsters and a usable battleBg, a
// new setting carries just that background and its centre. In the other cases the map scene's own
// setting serves, so monsters without a background ignore BattleSetting.
Rom::Map::BattleSetting BattleTestScene::chooseSetting() const {
    if (BattleMonsters.empty() && BattleSetting)
        return *BattleSetting;
    if (BattleMonsters.empty() || !battleBg || !battleBg->bgRom)
        return *owner.mapScene->battleSetting;

    Rom::Map::BattleSetting setting;
    setting.battleBg = battleBg->bgRom->guId;
    setting.battleBgCenterX = battleBg->centerX;
    setting.battleBgCenterY = battleBg->centerY;
    return setting;
}

} // namespace Tavek::Engine
