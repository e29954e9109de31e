// Knock-outs, the outcome, the rewards and the closing.

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/BattleViewer.h"
#include "battle/view/CharacterFaceImageDrawer.h"
#include "battle/view/ResultViewer.h"
#include "database/Catalog.h"
#include "database/rom/Item.h"
#include "database/rom/Monster.h"
#include "host/Engine.h"
#include "platform/audio/Audio.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using enum BattleResultState;

constexpr int ESCAPE_MESSAGE_FRAMES = 90;

// An empty side has nobody standing and so counts as beaten.
template <class Side>
bool isAnyStanding(const Side& side) {
    return std::ranges::any_of(side, &BattleCharacterBase::isStanding);
}

} // namespace

// Turns HP of 0 into the fallen state on both sides, refreshes the panels and starts the fading of
// beaten monsters. It runs after actions and also at the start of a battle, for members who enter
// without HP.
void BattleSequenceManager::CheckBattleCharacterDown() {
    for (const auto& player : playerData) {
        if (player->HitPoint <= 0) {
            player->selectedBattleCommandType = BattleCommandType::Nothing_Down;
            player->ChangeEmotion(Resource::Face::FaceType::FACE_SORROW);
            player->SetStatusAilment(StatusAilments::DOWN);
        }
        // Comes after the ailment is set, since the panel, the face colour and the status effect
        // are all taken from the member's current state.
        SetBattleStatusData(*player);
        player->characterImageColor = CharacterFaceImageDrawer::GetImageColor(*player);
        battleViewer->SetPlayerStatusEffect(*player);
    }

    bool hasAnyFallen = false;
    for (const auto& monster : enemyMonsterData) {
        if (monster->HitPoint <= 0) {
            monster->Status = StatusAilments::DOWN;
            monster->selectedBattleCommandType = BattleCommandType::Nothing_Down;
        }
        // Also catches a monster felled by its status while it still had HP. The test of
        // imageAlpha leaves out those that have already vanished, which would otherwise fade and
        // sound again.
        if (monster->isDown() && monster->imageAlpha > 0) {
            monster->selectedBattleCommandType = BattleCommandType::Cancel;
            monster->HitPoint = 0;
            battleViewer->AddFadeOutCharacter(monster);
            hasAnyFallen = true;
        }
    }
    // One sound, however many fall together.
    if (hasAnyFallen)
        Audio::PlaySound(owner.se.defeat);
}

// The sides give the first answer, and the events then get the chance to put another in its place.
BattleResultState BattleSequenceManager::CheckBattleFinish() const {
    BattleResultState outcome = verdict();
    battleEvents->checkForceBattleFinish(outcome);
    return outcome;
}

/// A battle in which both sides fall together is lost.
BattleResultState BattleSequenceManager::verdict() const {
    // With members standing and no monster left, even if the last one fled, the result is a win.
    if (isAnyStanding(playerData))
        return isAnyStanding(enemyMonsterData) ? NonFinish : Win;
    if (!isDefeatFinal)
        return Lose_Continue;
    const bool revives =
        owner.data->start.gameOverSettings.gameOverType != GameData::GameOverSettings::GameOverType::DEFAULT;
    return revives ? Lose_Advanced_GameOver : Lose_GameOver;
}

bool BattleSequenceManager::isContinuable() const {
    return BattleResult == Lose_Continue || BattleResult == Escape || BattleResult == Lose_Advanced_GameOver;
}

// Tells the events the outcome but leaves BattleResult alone; that is set only once the end events
// are over.
void BattleSequenceManager::concludeWith(BattleResultState outcome) {
    battleEvents->setBattleResult(outcome);
    ChangeBattleState(BattleState::StartBattleFinishEvent);
}

void BattleSequenceManager::startEndEvents() {
    battleEvents->start(Rom::Script::Trigger::BATTLE_END);
    ChangeBattleState(BattleState::ProcessBattleFinish);
}

/// The end events may have changed the outcome, or undone it.
void BattleSequenceManager::awaitEndEvents() {
    if (battleEvents->isBusy())
        return;
    // Judged anew instead of using the outcome given to concludeWith, as the end events may have
    // healed or felled someone.
    ProcessBattleResult(CheckBattleFinish());
    keepPartyValues();
}

/// Scripts go on reading the outcome found before the end events, unless an event forced another.
void BattleSequenceManager::ProcessBattleResult(BattleResultState battleResultState) {
    // A win goes to the reward screen, and BattleResult follows when that closes. The losses and
    // Escape_ToTitle end at once: clearing IsPlayingBattleEffect stops Update, so no closing fade
    // is played. NonFinish resumes the battle with the commands cleared.
    switch (battleResultState) {
    case Win: return showRewards();
    case Lose_GameOver: invoke(BattleResultLoseGameOverEvents); [[fallthrough]];
    case Lose_Continue:
    case Lose_Advanced_GameOver:
    case Escape_ToTitle:
        BattleResult = battleResultState;
        IsPlayingBattleEffect = IsDrawingBattleScene = false;
        return;
    case NonFinish: clearCommands(); return ChangeBattleState(BattleState::Wait);
    case Standby:
    case Escape: return;
    }
}

// With test play's full HP and MP switched on, the heroes keep the values they had, not the
// filled-up ones.
void BattleSequenceManager::keepPartyValues() const {
    if (!owner.debugSettings.battleHpAndMpMax)
        ApplyPlayerDataToGameData();
}

void BattleSequenceManager::collectRewards() {
    const auto rollDrop = [&](const Guid& drop, int percent) {
        // With 30 percent, rolls from 0 to 29 give the item; with 0 percent none does. An empty
        // drop uses up no roll.
        if (drop.empty() || Host::engine().random().next(100) >= percent)
            return;
        if (auto* item = catalog.getItemFromGuid<Rom::Item>(drop))
            DropItems.push_back(item);
    };
    // Cleared first, so that nothing from an earlier win is added in.
    GetExp = DropMoney = 0;
    DropItems.clear();
    for (const auto& enemy : enemyMonsterData) {
        const Rom::Monster& monster = *enemy->monster;
        // Summed in 64 bits and clamped, so a huge total stops at the limit instead of wrapping
        // round.
        GetExp = clampToInt(int64_t{GetExp} + monster.exp);
        DropMoney = clampToInt(int64_t{DropMoney} + monster.money);
        rollDrop(monster.dropItemA, monster.dropItemAPercent);
        // Rolled separately from the first drop, so one monster can leave both items.
        rollDrop(monster.dropItemB, monster.dropItemBPercent);
    }
}

// The rewards are collected before the result screen receives them, and the win handlers run
// before that screen starts.
void BattleSequenceManager::showRewards() {
    collectRewards();
    resultViewer->SetResultData(playerData, GetExp, DropMoney, DropItems, party->itemDict);
    invoke(BattleResultWinEvents);
    resultViewer->Start();
    ChangeBattleState(BattleState::Result);
}

void BattleSequenceManager::awaitResultScreen() {
    resultViewer->Update();
    // A key press counts only once the screen has finished and the events hold no lock.
    if (battleEvents->isLocked() || !resultViewer->IsEnd() || !isDecidePressed())
        return;
    Audio::PlaySound(owner.se.decide);
    BattleResult = Win;
    ChangeBattleState(BattleState::SetFinishEffect);
}

void BattleSequenceManager::awaitEscape() {
    // Both conditions are needed: the message stays for its full time, and any event still running
    // finishes first.
    if (battleStateFrameCount < ESCAPE_MESSAGE_FRAMES || battleEvents->isBusy())
        return;
    keepPartyValues();
    battleViewer->CloseWindow();
    BattleResult = Escape;
    battleEvents->setBattleResult(Escape);
    // The end events are only started here. fadeBattleOut waits for them, with the closing already
    // under way.
    battleEvents->start(Rom::Script::Trigger::BATTLE_END);
    ChangeBattleState(BattleState::SetFinishEffect);
}

// The closing.

void BattleSequenceManager::beginClosing() {
    fadeScreenColorTweener.Begin(Colors::Transparent, Colors::Black, FADE_FRAMES);
    ChangeBattleState(BattleState::FinishFadeOut);
}

void BattleSequenceManager::fadeBattleOut() {
    if (battleEvents->isBusy())
        return;
    // The end events of an escape run this late, and may still end the game.
    if (battleEvents->reservedResult != NonFinish)
        return ProcessBattleResult(battleEvents->reservedResult);
    if (!hasFaded())
        return;
    fadeScreenColorTweener.Begin(Colors::Black, Colors::Transparent, FADE_FRAMES);
    // The battle scene is switched off while the screen is black, so the change to the map is not
    // seen.
    IsDrawingBattleScene = false;
    owner.mapScene->ProcParallelScript();
    ChangeBattleState(BattleState::FinishFadeIn);
}

void BattleSequenceManager::fadeMapIn() {
    // From here on Update returns at once, which ends the battle.
    if (hasFaded())
        IsPlayingBattleEffect = false;
}

} // namespace Tavek::Engine
