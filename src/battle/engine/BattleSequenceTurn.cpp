// The turn machine's index, the opening, the start of a turn and the choice of its commands.

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/CommandSelection.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "battle/engine/MonsterActionChoice.h"
#include "battle/view/BattleViewer.h"
#include "host/Engine.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;
using Trigger = Rom::Script::Trigger;
using Type = BattleCommandType;

constexpr int FLASH_FRAMES = 10;
// Monsters open at 1.2 times their size and shrink to 1 while the battle fades in. The backdrop's
// zoom gets the same factor and length, so the two keep step.
constexpr float OPENING_SCALE = 1.2f;
// Half a second at 60 frames a second; the decide button cuts it short.
constexpr int RECOVERY_MESSAGE_FRAMES = 30;
/// The chance, at the start of each turn, of shaking off all the passing ailments.
constexpr int RECOVERY_PERCENT = 30;
// Each recovery queues its messages in this order. An ailment left out of this list is not ended
// by the roll at the start of a turn.
constexpr Ailments PASSING_AILMENTS[] = {Ailments::SLEEP, Ailments::PARALYSIS, Ailments::CONFUSION,
                                         Ailments::FASCINATION};
/// What a turn leaves of a buff or debuff.
constexpr float ENHANCEMENT_DECAY = 0.8f;

// Works for both signs, since it scales towards zero: a buff of 50 becomes 40 and then 32 over two
// turns, and a debuff of -50 becomes -40.
void decayEnhancements(BattleCharacterBase& c) {
    const auto decay = [](int& value) { value = toInt(value * ENHANCEMENT_DECAY); };
    for (int* value : {&c.MaxHitPointEnhance, &c.MaxMagicPointEnhance, &c.PowerEnhancement, &c.VitalityEnhancement,
                       &c.MagicEnhancement, &c.SpeedEnhancement, &c.DexterityEnhancement, &c.EvationEnhancement})
        decay(*value);
    std::ranges::for_each(c.ResistanceAttackAttributeEnhance, decay);
}

/// The view's target cursor, from which a monster's targets are read as a member's are.
class ViewCursor final : public TargetCursor {
public:
    ViewCursor(const BattleSequenceManager& battle, CommandTargetSelecter& selector)
        : battle(battle), selector(selector) {}

    void Clear() override { selector.Clear(); }
    void Add(const Character& candidate) override {
        if (candidate->asPlayer())
            selector.AddPlayer(std::static_pointer_cast<BattlePlayerData>(candidate));
        else
            selector.AddMonster(std::static_pointer_cast<BattleEnemyData>(candidate));
    }
    void SetSelect(const Character& pick) override { selector.SetSelect(pick); }
    // Goes back through the battle, which reads the very selector filled above, so a monster's
    // pick takes the same path as a member's.
    BattleCharacters GetTargetCharacters(BattleCharacterBase& actor) const override {
        return battle.GetTargetCharacters(actor);
    }

private:
    const BattleSequenceManager& battle;
    CommandTargetSelecter& selector;
};

/// Lower goes first: escapes, then guards, then everybody else by speed.
std::pair<int, int> precedenceOf(const std::shared_ptr<BattleCharacterBase>& character) {
    // Pairs compare by group first and by the second number within it. Speed is negated so that
    // the faster goes first: 40 and 25 become -40 and -25. Guards go by ascending UniqueID, which
    // usually puts monsters before members.
    switch (character->selectedBattleCommandType) {
    case Type::PlayerEscape: return {0, 0};
    case Type::MonsterEscape: return {1, 0};
    case Type::Guard: return {2, character->UniqueID};
    default: return {3, -character->Speed()};
    }
}

} // namespace

// One call runs one handler, and a state set by that handler is acted on at the next call. There
// is no default branch, so a compiler can warn when a new state has no handler.
void BattleSequenceManager::UpdateBattleState() {
    using enum Engine::BattleState;
    switch (battleState) {
    case StartFlash: return flash();
    case StartFadeOut: return fadeMapOut();
    case StartFadeIn: return fadeBattleIn();
    case BattleStart: return awaitStartMessage();

    case Wait: return awaitTurn();
    case PlayerTurnStart: return startTurn();
    // This state and the next alternate, one message per round, until the list is empty. The
    // recoveries after an action wait in the same way, with their own pair of states.
    case CheckTurnRecoveryStatus: return showNextRecovery(DisplayTurnRecoveryStatus, SelectActivePlayer);
    case DisplayTurnRecoveryStatus: return awaitRecoveryMessage(CheckTurnRecoveryStatus);

    case SelectActivePlayer: return selectActivePlayer();
    case CheckCommandSelect: return checkCommandSelect();
    case SetPlayerBattleCommand: return offerCommands();
    case SelectPlayerBattleCommand: return awaitCommand();
    case SetPlayerBattleCommandTarget: return settleTargets();
    case SetEnemyBattleCommand: return orderActions();

    case ReadyExecuteCommand: return readyAction();
    case SetStatusMessageText: return showAilmentMessage();
    case DisplayStatusMessage: return awaitAilmentMessage();
    case SetCommandMessageText: return announceAction();
    case DisplayMessageText: return awaitAnnouncement();
    case ExecuteBattleCommand: return executeAction();
    case SetCommandEffect: return startEffects();
    case DisplayCommandEffect: return awaitEffects();
    case DisplayDamageText: return awaitDamageTexts();

    case CheckCommandRecoveryStatus: return checkRecoveries();
    case DisplayCommandRecoveryStatus: return awaitRecoveryMessage(CheckCommandRecoveryStatus);
    case CheckBattleCharacterDown1: return checkKnockOuts(FadeMonsterImage1);
    case FadeMonsterImage1: return awaitFades(BattleFinishCheck1);
    case BattleFinishCheck1: return checkFinishAfterAction();
    case ProcessPoisonStatus: return applyPoison();
    case DisplayStatusDamage: return awaitPoisonDamage();
    case CheckBattleCharacterDown2: return checkKnockOuts(FadeMonsterImage2);
    case FadeMonsterImage2: return awaitFades(BattleFinishCheck2);
    case BattleFinishCheck2: return checkFinishAfterPoison();

    case PlayerChallengeEscape: return challengeEscape();
    case PlayerEscapeFail: return awaitFailedEscape();
    case MonsterEscape: return awaitMonsterEscape();

    case StartBattleFinishEvent: return startEndEvents();
    case ProcessBattleFinish: return awaitEndEvents();
    case Result: return awaitResultScreen();
    case PlayerEscapeSuccess:
    case StopByEvent: return awaitEscape();
    case SetFinishEffect: return beginClosing();
    case FinishFadeOut: return fadeBattleOut();
    case FinishFadeIn: return fadeMapIn();
    }
}

// The opening.

void BattleSequenceManager::beginFlash() {
    // Both ends are the same grey and only the alpha moves, so the flash thins out without
    // changing colour.
    fadeScreenColorTweener.Begin(Colors::Gray, Colors::Gray.withAlpha(0), FLASH_FRAMES);
}

/// Moves the fade on by a frame.
bool BattleSequenceManager::hasFaded() {
    // Testing also advances the tween, so a handler may ask only once per frame; a second call
    // would double the speed of the fade.
    fadeScreenColorTweener.Update();
    return !fadeScreenColorTweener.IsPlayTween();
}

void BattleSequenceManager::flash() {
    if (!hasFaded())
        return;
    // The next fade has to begin before the state changes. Otherwise the next handler would find
    // the finished tween, take its own fade for done and skip it.
    fadeScreenColorTweener.Begin(Colors::Transparent, Colors::Black, FADE_FRAMES);
    ChangeBattleState(BattleState::StartFadeOut);
}

void BattleSequenceManager::fadeMapOut() {
    if (!hasFaded())
        return;
    // The screen is fully black at this moment, which hides the switch from map to battle.
    // Everything that must be in place when the picture returns is therefore started here.
    fadeScreenColorTweener.Begin(Colors::Black, Colors::Transparent, FADE_FRAMES);
    backdrop.beginZoom(OPENING_SCALE, FADE_FRAMES);
    battleViewer->openingMonsterScaleTweener.Begin(OPENING_SCALE, 1, FADE_FRAMES);
    battleViewer->openingColorTweener.Begin(Colors::White.withAlpha(0), Colors::White, FADE_FRAMES);
    invoke(BattleStartEvents);
    battleEvents->start(Trigger::BATTLE_START);
    battleEvents->start(Trigger::BATTLE_PARALLEL);
    IsDrawingBattleScene = true;
    ChangeBattleState(BattleState::StartFadeIn);
}

void BattleSequenceManager::fadeBattleIn() {
    // Stands before the test so that the zoom also gets its step on the frame that ends the fade.
    backdrop.updateZoom();
    if (hasFaded())
        ChangeBattleState(BattleState::BattleStart);
}

void BattleSequenceManager::awaitStartMessage() {
    // A message still on screen holds back the first turn and its turn events. Later turns get
    // those events from beginNextAction.
    if (owner.mapScene->isToastVisible())
        return;
    battleEvents->start(Trigger::BATTLE_TURN);
    ChangeBattleState(BattleState::Wait);
}

// The start of a turn.

void BattleSequenceManager::awaitTurn() {
    // Turn events were started just before this state was entered, so the turn waits here until
    // they are through.
    if (!isReady3DCamera() || battleEvents->isBusy())
        return;
    // Those events may have changed who is still standing, so the outcome is settled before
    // anybody is asked for a command.
    if (const BattleResultState outcome = CheckBattleFinish(); outcome != BattleResultState::NonFinish)
        return concludeWith(outcome);
    ChangeBattleState(BattleState::PlayerTurnStart);
}

// Recovery comes before the commands are chosen, so a member who wakes up now can already choose
// in this turn.
void BattleSequenceManager::startTurn() {
    recoveryStatusInfo.clear();
    for (const auto& character : createBattleCharacterList()) {
        rollRecovery(character);
        decayEnhancements(*character);
    }
    // A monster's charges and guards age as it chooses its action.
    for (const auto& player : playerData) {
        UpdateEnhanceEffect(player->attackEnhanceEffects);
        UpdateEnhanceEffect(player->guardEnhanceEffects);
        // Follows the recovery roll and the decay, so that the panel takes up the values they
        // leave.
        SetBattleStatusData(*player);
        battleViewer->SetPlayerStatusEffect(*player);
    }
    ChangeBattleState(BattleState::CheckTurnRecoveryStatus);
}

// One roll decides for all the passing ailments together: a 29 lifts every one of them, a 30 none.
// A combatant without such an ailment uses up no random number.
void BattleSequenceManager::rollRecovery(const std::shared_ptr<BattleCharacterBase>& character) {
    const auto suffersFrom = [&](Ailments ailment) { return character->has(ailment); };
    if (std::ranges::none_of(PASSING_AILMENTS, suffersFrom) || Host::engine().random().next(100) >= RECOVERY_PERCENT)
        return;
    for (const Ailments ailment : PASSING_AILMENTS) {
        // Has to be asked before the ailment is lifted below, or no message would ever be queued.
        if (suffersFrom(ailment))
            recoveryStatusInfo.push_back({character, ailment});
        character->RecoveryStatusAilment(ailment);
    }
}

// Shows the first entry but leaves it in the list; awaitRecoveryMessage removes it once it has
// been seen.
void BattleSequenceManager::showNextRecovery(BattleState whileShown, BattleState whenNone) {
    if (recoveryStatusInfo.empty())
        return ChangeBattleState(whenNone);
    showMessage(recoveryStatusInfo.front().GetMessage(gameSettings));
    ChangeBattleState(whileShown);
}

void BattleSequenceManager::awaitRecoveryMessage(BattleState next) {
    // The frame count restarts with each change of state, so every message gets its full time.
    if (battleStateFrameCount < RECOVERY_MESSAGE_FRAMES && !isDecidePressed())
        return;
    // Relies on the list holding the message just shown; erasing from an empty list would be
    // undefined.
    recoveryStatusInfo.erase(recoveryStatusInfo.begin());
    ChangeBattleState(next);
}

// The commands.

void BattleSequenceManager::selectActivePlayer() {
    // An index past the last member means that everybody has been dealt with.
    if (!isIndexOf(commandSelectedMemberCount, playerData))
        return endCommandInput();
    commandSelectPlayer = playerData[commandSelectedMemberCount];
    // Counts how often input has moved forward to this member in the turn. Stepping back does not
    // count, as it bypasses this state.
    ++commandSelectPlayer->commandSelectedCount;
    ChangeBattleState(BattleState::CheckCommandSelect);
}

// The order of the tests is the order of precedence: a knock-out outranks sleep and paralysis,
// which outrank confusion and fascination. Only a member who passes them all can get the menu.
void BattleSequenceManager::checkCommandSelect() {
    const BattlePlayerData& member = *commandSelectPlayer;
    if (!member.isStanding())
        return imposeCommand(Type::Nothing_Down);
    if (member.has(Ailments::SLEEP | Ailments::PARALYSIS))
        return imposeCommand(Type::Nothing);
    if (member.has(Ailments::CONFUSION | Ailments::FASCINATION))
        return imposeCommand(Type::Attack);
    if (member.IsCommandSelectable())
        return ChangeBattleState(BattleState::SetPlayerBattleCommand);
    // The member keeps the command it already has, and its target list is left alone.
    passToNextMember();
}

// Skips the menu but not the targets, because an imposed attack still needs somebody to hit.
void BattleSequenceManager::imposeCommand(BattleCommandType type) {
    commandSelectPlayer->selectedBattleCommandType = type;
    ChangeBattleState(BattleState::SetPlayerBattleCommandTarget);
}

void BattleSequenceManager::offerCommands() {
    // When the menu does not open, the member does nothing this turn, so that input moves on
    // instead of waiting for a choice that cannot come.
    if (commandSelection->open())
        ChangeBattleState(BattleState::SelectPlayerBattleCommand);
    else
        imposeCommand(Type::Nothing);
}

void BattleSequenceManager::awaitCommand() {
    // Back arrives as a completed choice but means the same as cancelling. While neither has
    // happened, the state stays as it is.
    const bool hasChosen = battleCommandState == SelectBattleCommandState::CommandEnd;
    if (hasChosen && commandSelectPlayer->selectedBattleCommandType != Type::Back)
        acceptCommand();
    else if (hasChosen || battleCommandState == SelectBattleCommandState::CommandCancel)
        returnToPreviousMember();
}

void BattleSequenceManager::acceptCommand() {
    commandSelection->close();
    if (commandSelectPlayer->selectedBattleCommandType != Type::PlayerEscape)
        return ChangeBattleState(BattleState::SetPlayerBattleCommandTarget);
    // Fleeing is decided for the whole party. If the second of four members chooses it, the first
    // loses the command already given and the last two are not asked.
    for (const auto& player : playerData) {
        if (player != commandSelectPlayer)
            player->selectedBattleCommandType = Type::Skip;
    }
    endCommandInput();
}

void BattleSequenceManager::returnToPreviousMember() {
    // Looks for the nearest earlier member who may choose. Cancelling at index 2 leads to index 0
    // when the member at index 1 is not selectable.
    for (int index = commandSelectedMemberCount - 1; index >= 0; --index) {
        if (!playerData[index]->IsCommandSelectable())
            continue;
        commandSelection->close();
        commandSelectedMemberCount = index;
        commandSelectPlayer = playerData[index];
        // Enters at the menu itself, past selectActivePlayer and the ailment tests.
        return ChangeBattleState(BattleState::SetPlayerBattleCommand);
    }
    // Nobody earlier can choose, so the present member does so again. Without this reset the
    // cancellation would still stand and be handled anew on the next call.
    battleCommandState = SelectBattleCommandState::CommandSelect;
}

void BattleSequenceManager::settleTargets() {
    // Read now, because the next member's choice will move the cursor.
    commandSelectPlayer->targetCharacter = GetTargetCharacters(*commandSelectPlayer);
    passToNextMember();
}

void BattleSequenceManager::passToNextMember() {
    ++commandSelectedMemberCount;
    ChangeBattleState(BattleState::SelectActivePlayer);
}

void BattleSequenceManager::endCommandInput() {
    commandSelectPlayer = nullptr;
    // The next turn's input starts from this index, so it must be back at the first member.
    commandSelectedMemberCount = 0;
    ChangeBattleState(BattleState::SetEnemyBattleCommand);
}

void BattleSequenceManager::orderActions() {
    ViewCursor cursor(*this, *battleViewer->commandTargetSelector);
    // Monsters choose once the members' input has ended and before the order is made, since the
    // sort reads their command types too.
    for (const auto& monster : enemyMonsterData)
        chooseMonsterAction(*monster, catalog, Host::engine().random(), cursor);

    battleEntryCharacters = createBattleCharacterList();
    // Only the knocked-out lose their place. A member held by sleep has the type Nothing and stays
    // in the order.
    std::erase_if(battleEntryCharacters,
                  [](const auto& character) { return character->selectedBattleCommandType == Type::Nothing_Down; });
    // Stability settles ties: at equal speed the list's own order holds, so a member acts before a
    // monster.
    std::ranges::stable_sort(battleEntryCharacters, {}, precedenceOf);
    commandExecuteMemberCount = 0;
    beginNextAction();
}

// Does not advance the index itself, so whoever calls it after an action must have done that.
void BattleSequenceManager::beginNextAction() {
    if (isIndexOf(commandExecuteMemberCount, battleEntryCharacters))
        return ChangeBattleState(BattleState::ReadyExecuteCommand);
    clearCommands();
    // Closes the circle: the next turn's events start here, and Wait holds the turn back until
    // they have finished.
    battleEvents->start(Trigger::BATTLE_TURN);
    ChangeBattleState(BattleState::Wait);
}

void BattleSequenceManager::clearCommands() {
    for (const auto& character : createBattleCharacterList())
        character->selectedBattleCommandType = Type::Undecided;
    for (const auto& player : playerData) {
        // Whatever was forced on a member holds for one turn only.
        player->forceSetCommand = false;
        player->commandSelectedCount = 0;
    }
}

} // namespace Tavek::Engine
