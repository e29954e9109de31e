// The states of one action, of the poison that follows it, and of escapes.

#include <algorithm>

#include "battle/engine/BattleAction.h"
#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/BattleTargets.h"
#include "battle/view/BattleViewer.h"
#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "host/Engine.h"
#include "platform/audio/Audio.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;
using Type = BattleCommandType;

// These waits are compared with battleStateFrameCount, which ChangeBattleState sets back to 0, so
// each one counts from the entry into its state.
constexpr int AILMENT_MESSAGE_FRAMES = 30;
constexpr int ANNOUNCEMENT_FRAMES = 20;
/// Between the last blow and the end of the battle.
constexpr int FINISH_PAUSE_FRAMES = 30;
constexpr int FAILED_ESCAPE_FRAMES = 90;
constexpr int MONSTER_ESCAPE_FRAMES = 60;
constexpr int ESCAPE_PERCENT_PER_FAILURE = 15;

// Takes precedence over MISLEADING in readyAction, so an actor both asleep and confused does
// nothing instead of attacking.
constexpr Ailments DISABLING = Ailments::SLEEP | Ailments::PARALYSIS;
constexpr Ailments MISLEADING = Ailments::CONFUSION | Ailments::FASCINATION;

struct AilmentMessage {
    Ailments ailment;
    std::string Rom::Glossary::*text;
};

// The order here is the order in which several ailments of one actor are announced.
constexpr AilmentMessage AILMENT_MESSAGES[] = {
    {Ailments::SLEEP, &Rom::Glossary::battle_sleep},
    {Ailments::PARALYSIS, &Rom::Glossary::battle_paralysis},
    {Ailments::CONFUSION, &Rom::Glossary::battle_confusion},
    {Ailments::FASCINATION, &Rom::Glossary::battle_fascination},
};

/// Of the fallen too.
template <class Side>
int topSpeed(const Side& side) {
    // Starting from 0 gives an empty side a speed of 0, which escapeChance has to guard against
    // when it divides.
    int top = 0;
    for (const auto& character : side)
        top = std::max(top, character->Speed());
    return top;
}

} // namespace

// Settles what the next actor will really do before anything is shown. Skip goes straight to the
// knock-out check, an actor unable to act goes to the finish check, and the rest go on to the
// ailment messages.
void BattleSequenceManager::readyAction() {
    // commandExecuteMemberCount must be a valid index here. It stays on this actor until
    // checkFinishAfterPoison advances it.
    activeCharacter = battleEntryCharacters[commandExecuteMemberCount];
    BattleCharacterBase& actor = *activeCharacter;
    // A reference, so that the changes below are stored in the actor, where executeAction reads
    // the type again.
    Type& type = actor.selectedBattleCommandType;
    if (type == Type::Skip)
        return ChangeBattleState(BattleState::CheckBattleCharacterDown1);

    if (actor.has(DISABLING))
        type = Type::Nothing;
    else if (actor.has(MISLEADING))
        type = Type::Attack;
    // Tested when the turn comes, since an actor may have fallen after choosing. The isInBattle
    // test is needed too: a monster that fled or was replaced leaves enemyMonsterData, but is not
    // taken out of battleEntryCharacters by that.
    if (type == Type::Nothing_Down || type == Type::Cancel || !actor.isStanding() || !isInBattle(activeCharacter))
        return ChangeBattleState(BattleState::BattleFinishCheck1);

    BattleAction(*this, actor).rollCritical();
    targets().CheckAndDoReTarget(actor);
    actor.ExecuteCommandStart();
    // Forgets what was announced for the previous actor, or this one's ailments of the same kind
    // would go unmentioned.
    displayedStatusAilments = Ailments::NONE;
    ChangeBattleState(BattleState::SetStatusMessageText);
}

// Shows one message per visit, and awaitAilmentMessage leads back here until none is left. An
// actor with sleep and confusion gets the sleep message, then the confusion message; the third
// visit finds nothing new and moves on.
void BattleSequenceManager::showAilmentMessage() {
    for (const auto& [ailment, text] : AILMENT_MESSAGES) {
        // Masking out the ailments already shown is what ends the loop between the two states. It
        // relies on has() being false for an empty set.
        if (!activeCharacter->has(ailment & ~displayedStatusAilments))
            continue;
        displayedStatusAilments |= ailment;
        showMessage(Text::formatAuthored(gameSettings.glossary.*text, activeCharacter->Name));
        return ChangeBattleState(BattleState::DisplayStatusMessage);
    }
    // A disabled actor has no action to announce, so its announcement is passed over.
    ChangeBattleState(activeCharacter->has(DISABLING) ? BattleState::ExecuteBattleCommand
                                                      : BattleState::SetCommandMessageText);
}

void BattleSequenceManager::awaitAilmentMessage() {
    if (battleStateFrameCount <= AILMENT_MESSAGE_FRAMES)
        return;
    battleViewer->CloseWindow();
    ChangeBattleState(BattleState::SetStatusMessageText);
}

void BattleSequenceManager::announceAction() {
    showMessage(BattleAction(*this, *activeCharacter).message());
    ChangeBattleState(BattleState::DisplayMessageText);
}

void BattleSequenceManager::awaitAnnouncement() {
    // The decide key cuts short only the frame count; the camera and the actor are waited for in
    // either case.
    if ((battleStateFrameCount > ANNOUNCEMENT_FRAMES || isDecidePressed()) && isReady3DCamera() && isReadyActor())
        ChangeBattleState(BattleState::ExecuteBattleCommand);
}

// Works out the action and hands on its results: the popups to the viewer, and the recoveries to
// recoveryStatusInfo, which outlives the local BattleAction. The type then picks the next state,
// and both kinds of escape bypass the effect states.
void BattleSequenceManager::executeAction() {
    BattleAction action(*this, *activeCharacter);
    action.execute();
    recoveryStatusInfo = std::move(action.recoveries);
    battleViewer->SetDamageTextInfo(std::move(action.popups));

    switch (activeCharacter->selectedBattleCommandType) {
    case Type::MonsterEscape: Audio::PlaySound(owner.se.escape); return ChangeBattleState(BattleState::MonsterEscape);
    case Type::PlayerEscape: return ChangeBattleState(BattleState::PlayerChallengeEscape);
    default: return ChangeBattleState(BattleState::SetCommandEffect);
    }
}

void BattleSequenceManager::startEffects() {
    BattleAction(*this, *activeCharacter).startEffects();
    ChangeBattleState(BattleState::DisplayCommandEffect);
}

void BattleSequenceManager::awaitEffects() {
    if (!battleViewer->IsEffectEndPlay())
        return;
    battleViewer->SetDamageTextInfo();
    activeCharacter->ExecuteCommandEnd();
    for (const auto& target : activeCharacter->targetCharacter)
        target->CommandReactionStart();
    // Every member is aimed again, not just the targets, because all panels share the one tweener
    // that is restarted below. A panel whose HP is unchanged does not roll.
    for (const auto& player : playerData)
        aimPanel(*player);
    beginStatusRoll();
    ChangeBattleState(BattleState::DisplayDamageText);
}

void BattleSequenceManager::awaitDamageTexts() {
    // rollStatusNumbers has to stand first: it moves the numbers on, and behind the other tests it
    // would be left out while they hold the battle back.
    if (rollStatusNumbers() || battleViewer->IsPlayDamageTextAnimation() || !isReady3DCamera())
        return;
    for (const auto& target : activeCharacter->targetCharacter)
        target->CommandReactionEnd();
    battleViewer->CloseWindow();
    ChangeBattleState(BattleState::CheckCommandRecoveryStatus);
}

// After the action.

void BattleSequenceManager::checkRecoveries() {
    if (!battleEvents->isBusy())
        showNextRecovery(BattleState::DisplayCommandRecoveryStatus, BattleState::CheckBattleCharacterDown1);
}

void BattleSequenceManager::checkKnockOuts(BattleState next) {
    battleViewer->effectDrawTargetPlayerList.clear();
    battleViewer->effectDrawTargetMonsterList.clear();
    CheckBattleCharacterDown();
    ChangeBattleState(next);
}

void BattleSequenceManager::awaitFades(BattleState next) {
    if (battleViewer->IsFadeEnd())
        ChangeBattleState(next);
}

// The outcome is worked out anew on each visit during the pause, so the battle goes on if it turns
// back to NonFinish. Without an outcome there is no pause.
void BattleSequenceManager::checkFinishAfterAction() {
    const BattleResultState outcome = CheckBattleFinish();
    if (outcome == BattleResultState::NonFinish)
        ChangeBattleState(BattleState::ProcessPoisonStatus);
    else if (battleStateFrameCount >= FINISH_PAUSE_FRAMES)
        concludeWith(outcome);
}

void BattleSequenceManager::applyPoison() {
    if (!isInBattle(activeCharacter) || !activeCharacter->has(Ailments::POISON) ||
        activeCharacter->PoisonDamegePercent <= 0)
        return ChangeBattleState(BattleState::CheckBattleCharacterDown2);

    BattleCharacterBase& victim = *activeCharacter;
    // With 250 maximum HP and 10 percent the damage is 25. With 4 maximum HP the share is 0.4, and
    // the lower bound makes it 1, so poison that gets this far costs something.
    const int damage = std::max(toInt(victim.MaxHitPoint() * (victim.PoisonDamegePercent / 100.0f)), 1);
    // Poison can bring HP to 0; the knock-out check that follows deals with it. The 64-bit
    // subtraction cannot overflow.
    victim.HitPoint = clampToInt(int64_t{victim.HitPoint} - damage, 0);
    showMessage(Text::formatAuthored(gameSettings.glossary.battle_poison, victim.Name));
    battleViewer->SetDamageTextInfo(
        {{BattleDamageTextInfo::TextType::HitPointDamage, activeCharacter, std::to_string(damage)}});
    battleViewer->SetDamageTextInfo();
    // Monsters have no panel, so only a member's numbers need to roll.
    if (BattlePlayerData* player = victim.asPlayer()) {
        aimPanel(*player);
        beginStatusRoll();
    }
    ChangeBattleState(BattleState::DisplayStatusDamage);
}

void BattleSequenceManager::awaitPoisonDamage() {
    // any_of stops at the first member still rolling, which suits this state because applyPoison
    // aims the victim's panel alone. After an action several panels may move, and
    // rollStatusNumbers visits them all.
    if (std::ranges::any_of(playerData, [&](const auto& player) { return UpdateBattleStatusData(*player); }))
        return statusUpdateTweener.Update();
    if (battleViewer->IsPlayDamageTextAnimation())
        return;
    battleViewer->CloseWindow();
    ChangeBattleState(BattleState::CheckBattleCharacterDown2);
}

void BattleSequenceManager::checkFinishAfterPoison() {
    if (const BattleResultState outcome = CheckBattleFinish(); outcome != BattleResultState::NonFinish)
        return concludeWith(outcome);
    // Advanced only after the poison is dealt with, as the steps before it still work on
    // activeCharacter.
    ++commandExecuteMemberCount;
    beginNextAction();
}

// Escapes.

void BattleSequenceManager::challengeEscape() {
    // A roll of 0 succeeds even without a chance.
    if (escapeChance() < Host::engine().random().next(100)) {
        // Raises the chance of the next attempt by ESCAPE_PERCENT_PER_FAILURE points. BattleStart
        // sets the count back to 0.
        ++playerEscapeFailedCount;
        showMessage(gameSettings.glossary.battle_escape_failed);
        return ChangeBattleState(BattleState::PlayerEscapeFail);
    }
    // The handlers run as soon as the escape succeeds, while BattleResult becomes Escape only
    // later, in awaitEscape.
    invoke(BattleResultEscapeEvents);
    Audio::PlaySound(owner.se.escape);
    showMessage(activeCharacter->EscapeSuccessMessage);
    ChangeBattleState(BattleState::PlayerEscapeSuccess);
}

int BattleSequenceManager::escapeChance() const {
    int64_t chance = activeCharacter->EscapeSuccessBaseParcent;
    // A base of 100 or more ignores speed altogether and is clamped to 100 below.
    if (chance < 100) {
        // A whole number, so that monsters less than twice as fast are no harder to flee than equal ones.
        const int64_t timesFaster = topSpeed(enemyMonsterData) / std::max(topSpeed(playerData), 1);
        // With a party top speed of 50, monsters at 40 give 0 and add 150, monsters at 90 give 1
        // and add 50, and monsters at 100 give 2 and take away 50. From a base of 0, the second
        // case after one failure comes to 65.
        chance += 150 - 100 * timesFaster;
    }
    return clampToInt(chance + ESCAPE_PERCENT_PER_FAILURE * playerEscapeFailedCount, 0, 100);
}

void BattleSequenceManager::awaitFailedEscape() {
    if (battleStateFrameCount < FAILED_ESCAPE_FRAMES)
        return;
    // Closes what ExecuteCommandStart opened in readyAction. This route does not pass through
    // awaitEffects, which otherwise makes the call.
    activeCharacter->ExecuteCommandEnd();
    battleViewer->CloseWindow();
    ChangeBattleState(BattleState::CheckBattleCharacterDown1);
}

void BattleSequenceManager::awaitMonsterEscape() {
    if (battleStateFrameCount < MONSTER_ESCAPE_FRAMES)
        return;
    battleViewer->CloseWindow();
    // The monster stays in participants, so dismissCombatants still releases it. Being out of
    // enemyMonsterData it yields no rewards, takes no poison damage, and no longer keeps the
    // battle going.
    std::erase(enemyMonsterData, activeCharacter);
    // The characters hold copies of the side lists, which would still name the monster that fled.
    refreshSides();
    ChangeBattleState(BattleState::BattleFinishCheck1);
}

} // namespace Tavek::Engine
