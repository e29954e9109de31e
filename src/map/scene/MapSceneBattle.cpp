// Entering a battle, and what its result does to the game.

#include "battle/engine/BattleSequenceManager.h"
#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/rom/GameSettings.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;

// A member still standing drops to 1 as well, so one with 250 hitpoints ends level with those who
// fell. Only the DOWN bits are cleared; other ailments stay.
void leaveWithOneHitpoint(GameData::Party& party) {
    for (const auto& member : party.members) {
        member->hitpoint = 1;
        member->statusAilments &= ~Ailments::DOWN;
    }
}

} // namespace

void MapScene::createBattleManager() {
    battleSequenceManager = std::make_unique<BattleSequenceManager>(*owner, *owner->catalog);
}

// isBattle is tested first, so outside a battle the manager is not touched.
bool MapScene::isBattleShown() const {
    return isBattle && battleSequenceManager->IsDrawingBattleScene;
}

// The lock and the exclusion set here last until leaveBattle() lifts them, so an ending that
// returns to play on the map has to pass through it.
void MapScene::StartBattleMode(const std::shared_ptr<ScriptRunner>& sender) {
    LockControl();
    if (sender)
        ExclusionAllEvents(sender, false);
    else
        ExclusionAllEvents();
    isBattle = true;
    mapEngine->setCursorVisibility(true);
}

// The first call clears isBattle and does the work. A later one returns at once, so money and
// experience are not paid out twice.
void MapScene::EndBattleMode(int /*loseSwitch*/) {
    // Both the player's control and a battle command's runner watch for the end.
    if (!std::exchange(isBattle, false))
        return;
    // Runs before the result is applied, so the hitpoints and experience set there come after this
    // step.
    for (const auto& member : owner->data->party.members)
        member->consistency();
    applyBattleResult();
    battleSequenceManager->ReleaseImageData();
}

void MapScene::applyBattleResult() {
    using enum Engine::BattleResultState;
    // Win, Lose_Continue and Escape hand control back through leaveBattle(). The other results do
    // not call it here: they go on to a game over, a revival or the title, or change nothing.
    switch (battleSequenceManager->BattleResult) {
    case Win: leaveBattle(); return BattleWin();
    case Lose_GameOver: return loseGame();
    case Lose_Continue: leaveWithOneHitpoint(owner->data->party); return leaveBattle();
    case Escape: return leaveBattle();
    case Lose_Advanced_GameOver: return reviveAfterDefeat();
    case Escape_ToTitle: return ReservationChangeScene(GameMain::Scenes::TITLE);
    case Standby:
    case NonFinish: return;
    }
}

void MapScene::leaveBattle() {
    UnlockControl();
    clearExclusion();
}

/// The dropped items have already been handed out, by the result screen.
void MapScene::BattleWin() {
    GameData::Party& party = owner->data->party;
    if (const int money = battleSequenceManager->DropMoney; money > 0)
        party.AddMoney(money);
    // Experience is not shared out: with 120 to give and three members standing, each gets the
    // full 120, and a member who is down gets none.
    const int exp = battleSequenceManager->GetExp;
    for (const auto& member : party.members) {
        if (exp > 0 && !member->has(Ailments::DOWN))
            member->AddExp(exp, *owner->catalog);
    }
}

void MapScene::loseGame() {
    for (const auto& runner : runnerDic.getList())
        runner->Pause(false);
    DoGameOver();
    gameoverColor = {};
}

// Two of the types revive the party; a value other than those ends the game as an ordinary defeat
// does.
void MapScene::reviveAfterDefeat() {
    using enum GameData::GameOverSettings::GameOverType;
    const GameData::GameOverSettings& settings = owner->data->start.gameOverSettings;
    switch (settings.gameOverType) {
    case RIVIVAL: return procGameOverRivival(settings);
    case ADVANCED_RIVIVAL: return procGameOverAdvancedRivival(settings);
    default: return loseGame();
    }
}

// battleSetting points into the current map and is set by enterMap(), so a map must have been
// entered first.
Resource::Bgm* MapScene::getMapBattleBgm() const {
    Catalog& catalog = *owner->catalog;
    return catalog.getItemFromGuid<Resource::Bgm>(
        battleSetting->useDefaultBattleBgm ? catalog.getGameSettings()->battleBgm : battleSetting->battleBgm);
}

// Unlike the music, the background sound has no default to fall back on: the map's own choice is
// used as it is.
Resource::Bgs* MapScene::getMapBattleBgs() const {
    return owner->catalog->getItemFromGuid<Resource::Bgs>(battleSetting->battleBgs);
}

void MapScene::ShowBattleStartMessage() {
    if (const std::string& text = owner->catalog->getGameSettings()->glossary.battle_start; !text.empty())
        ShowToast(text);
}

} // namespace Tavek::Engine
