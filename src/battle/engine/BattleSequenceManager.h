#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/BattleBackdrop.h"
#include "battle/engine/BattleState.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/RecoveryStatusInfo.h"
#include "battle/view/Tween.h"
#include "core/Geometry.h"
#include "core/Routine.h"
#include "database/rom/Map.h"

namespace Tavek::Common::GameData {
class Party;
}

namespace Tavek::Engine {

class BattleEventController;
class BattleTargets;
class BattleViewer;
class BattleViewer3D;
class CommandSelection;
class ResultViewer;
class VrCameraData;

/// Runs one battle after another: BattleStart, then Update and Draw every frame, then ReleaseImageData. It owns the
/// combatants, the view, the result screen and the battle's events, and steps the turn machine. The map scene owns it.
///
/// A battle is over once `BattleResult` is not NonFinish and `IsPlayingBattleEffect` is false.
class BattleSequenceManager {
public:
    using BattleState = Engine::BattleState;
    using BattleResultState = Engine::BattleResultState;
    using BattleStartEventHandler = std::function<void()>;
    using Handlers = std::vector<BattleStartEventHandler>;

    // One battle: BattleSequenceManager.cpp

    BattleSequenceManager(GameMain& owner, Catalog& catalog);
    ~BattleSequenceManager();

    /// `monsterLayout` is empty, or holds a position for each monster.
    void BattleStart(GameData::Party& battleParty, const std::vector<Guid>& monsters,
                     const Rom::Map::BattleSetting& settings, bool escapeAvailable = true, bool gameoverOnLose = true,
                     const std::vector<Point>& monsterLayout = {});
    /// BattleStart in steps, pausing between its loads from files, for a start that must not hold up a frame. The
    /// battle counts as loaded only after the last step.
    Routine startInSteps(GameData::Party& battleParty, std::vector<Guid> monsters, Rom::Map::BattleSetting settings,
                         bool escapeAvailable = true, bool gameoverOnLose = true,
                         std::vector<Point> monsterLayout = {});
    void Update();
    void Draw();
    /// The outcome and the combatants stay readable until the next battle.
    void ReleaseImageData();
    /// For the end of the map scene, which may come in mid-battle.
    void finalize();

    BattleState GetBattleState() const { return battleState; }
    void ChangeBattleState(BattleState nextBattleState);
    /// Transparent between the opening and the closing.
    Color GetFadeScreenColor() const;

    // The 3D field. In 2D there is nothing to prepare.
    Routine prepare();
    Routine prepare(Guid battleBg);
    bool isWrongFromCurrentBg(const Guid& battleBg) const;
    /// Null in 2D.
    BattleViewer3D* viewer3D() const;
    void SetupVrCameraData(bool bUpdateInfo);
    VrCameraData* GetVrCameraData();

    // The combatants and their panels: BattleSequenceCombatants.cpp

    // Neither enters the newcomer in anybody's lists of friends and enemies.
    std::shared_ptr<BattlePlayerData> addPlayerData(const std::shared_ptr<GameData::Hero>& hero);
    /// Null when the GUID names no monster. An `index` of 0 or more is its slot, and replaces the monster there.
    std::shared_ptr<BattleEnemyData> addEnemyData(const Guid& guid, std::optional<Point> layout, int index);
    /// Brings everybody's lists of friends and enemies up to date.
    void refreshSides() const;
    /// The members, then the monsters.
    BattleCharacters createBattleCharacterList() const;
    /// For its present choice, and the target under the cursor.
    BattleCharacters GetTargetCharacters(BattleCharacterBase& character) const;
    /// Writes HP, MP, poison and the knock-out back to the hero.
    static void ApplyPlayerDataToGameData(const BattlePlayerData& player);
    void ApplyPlayerDataToGameData() const;
    /// Revives the members and rebuilds them with test play's switches as they are now.
    void ApplyDebugSetting() const;

    /// Shows the member's present values at once.
    static void SetBattleStatusData(BattlePlayerData& player);
    /// Has its HP roll from what is shown to what it is.
    static void SetNextBattleStatus(BattlePlayerData& player);
    /// False when the shown HP has arrived.
    bool UpdateBattleStatusData(BattlePlayerData& player) const;
    /// Starts rolling the panels' HP towards what SetNextBattleStatus has set.
    void beginStatusRoll();
    /// One frame of that for every member; true while any number moves.
    bool rollStatusNumbers();

    // The outcome: BattleSequenceEnd.cpp

    /// Marks those without HP as knocked out, and has such monsters fade.
    void CheckBattleCharacterDown();
    BattleResultState CheckBattleFinish() const;
    /// Whether a boss battle's script goes on at its else-branch.
    bool isContinuable() const;

    GameMain& owner;
    Catalog& catalog;
    const std::unique_ptr<BattleViewer> battleViewer;
    const std::unique_ptr<ResultViewer> resultViewer;
    BattleBackdrop backdrop;

    std::shared_ptr<BattleEventController> battleEvents;
    GameData::Party* party = nullptr;
    std::vector<std::shared_ptr<BattlePlayerData>> playerData;
    std::vector<std::shared_ptr<BattleEnemyData>> enemyMonsterData;
    /// Whose action is being carried out, or was last.
    std::shared_ptr<BattleCharacterBase> activeCharacter;
    /// Null outside command input.
    std::shared_ptr<BattlePlayerData> commandSelectPlayer;
    /// Events write it to end the battle, which leaves the state's frame count running.
    BattleState battleState = BattleState::StartFlash;
    SelectBattleCommandState battleCommandState = SelectBattleCommandState::None;

    BattleResultState BattleResult = BattleResultState::Standby;
    /// Until the closing fade has ended; a lost battle has none.
    bool IsPlayingBattleEffect = false;
    /// While the battle hides the map.
    bool IsDrawingBattleScene = false;
    // The rewards of the last victory.
    int GetExp = 0;
    int DropMoney = 0;
    std::vector<Rom::Item*> DropItems;
    /// Emptied after every battle.
    Handlers BattleStartEvents, BattleResultWinEvents, BattleResultLoseGameOverEvents, BattleResultEscapeEvents;

private:
    using StatusAilments = GameData::Hero::StatusAilments;

    static constexpr int FADE_FRAMES = 30;
    /// Members' numbers start above the monsters' usual slots.
    static constexpr int FIRST_MEMBER_ID = 7;

    bool isLoaded() const { return commandSelection != nullptr; }
    void drawScene();
    void showMessage(std::string text) const;
    static void invoke(Handlers handlers);
    static bool isDecidePressed();
    bool isReady3DCamera() const;
    bool isReadyActor() const;

    Routine gatherCombatants(std::vector<Guid> monsters, std::vector<Point> monsterLayout);
    void dismissCombatants();
    void applyParameters(BattlePlayerData& player) const;
    bool isInBattle(const std::shared_ptr<BattleCharacterBase>& character) const;
    BattleTargets targets() const;
    void aimPanel(BattlePlayerData& player) const;

    // The opening, the start of a turn and its commands: BattleSequenceTurn.cpp
    void UpdateBattleState();
    void beginFlash();
    bool hasFaded();
    void flash();
    void fadeMapOut();
    void fadeBattleIn();
    void awaitStartMessage();
    void awaitTurn();
    void startTurn();
    void rollRecovery(const std::shared_ptr<BattleCharacterBase>& character);
    void showNextRecovery(BattleState whileShown, BattleState whenNone);
    void awaitRecoveryMessage(BattleState next);
    void selectActivePlayer();
    void checkCommandSelect();
    void imposeCommand(BattleCommandType type);
    void offerCommands();
    void awaitCommand();
    void returnToPreviousMember();
    void acceptCommand();
    void settleTargets();
    void passToNextMember();
    void endCommandInput();
    void orderActions();
    void beginNextAction();
    void clearCommands();

    // One action and what follows it: BattleSequenceAction.cpp
    void readyAction();
    void showAilmentMessage();
    void awaitAilmentMessage();
    void announceAction();
    void awaitAnnouncement();
    void executeAction();
    void startEffects();
    void awaitEffects();
    void awaitDamageTexts();
    void checkRecoveries();
    void checkKnockOuts(BattleState next);
    void awaitFades(BattleState next);
    void checkFinishAfterAction();
    void applyPoison();
    void awaitPoisonDamage();
    void checkFinishAfterPoison();
    void challengeEscape();
    int escapeChance() const;
    void awaitFailedEscape();
    void awaitMonsterEscape();

    // The end: BattleSequenceEnd.cpp
    BattleResultState verdict() const;
    void concludeWith(BattleResultState outcome);
    void startEndEvents();
    void awaitEndEvents();
    void ProcessBattleResult(BattleResultState battleResultState);
    void collectRewards();
    void showRewards();
    void keepPartyValues() const;
    void awaitResultScreen();
    void awaitEscape();
    void beginClosing();
    void fadeBattleOut();
    void fadeMapIn();

    const Rom::GameSettings& gameSettings;
    /// From BattleStart to ReleaseImageData.
    std::unique_ptr<CommandSelection> commandSelection;
    /// Everybody who has been in this battle, also those who have left it.
    BattleCharacters participants;
    int idNumber = FIRST_MEMBER_ID;
    bool isDefeatFinal = true;
    /// In frames of 1/60 s, since the state last changed.
    float battleStateFrameCount = 0;
    TweenColor fadeScreenColorTweener;
    TweenFloat statusUpdateTweener;

    /// The index in `playerData` of the member whose command is being decided.
    int commandSelectedMemberCount = 0;
    /// The turn's actions in order, and the index of the present one.
    BattleCharacters battleEntryCharacters;
    int commandExecuteMemberCount = 0;
    /// The acting combatant's ailments that have been announced.
    StatusAilments displayedStatusAilments = StatusAilments::NONE;
    std::vector<RecoveryStatusInfo> recoveryStatusInfo;
    int playerEscapeFailedCount = 0;
};

} // namespace Tavek::Engine
