#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/engine/BattleTypes.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {

class BattleActor;
class BattleViewer3D;

/// The scene against which scripts run during a battle: it runs the game's battle events, with windows and pictures of
/// its own, and carries out what their commands do to the combatants. The battle sequence manager makes one for each
/// battle, with make_shared.
class BattleEventController final : public MapScene {
public:
    using Command = Rom::Script::Command;

    /// A queued change of the battle's party or monsters.
    struct MemberChangeData {
        enum class Command : int32_t { ADD, REMOVE, FADE_OUT, SET_WAIT };

        Command cmd = Command::ADD;
        /// The hero's record, or the monster's.
        Guid guid;
        /// A monster's slot.
        int idx = 0;
        /// Without one, a monster takes its slot's usual place.
        std::optional<Point> layout;
        bool mob = false;
        /// Set when it is taken up; the script that asked for it waits until then.
        bool finished = false;
    };

    /// 1 for a win, 2 for a loss, 3 for an escape. Like the next, it outlasts the battle and is not saved.
    static inline int lastBattleResult = 0;
    /// The place in its side's list of the first target of the last skill.
    static inline int lastSkillTargetIndex = 0;

    BattleEventController();

    // What the battle asks of its events (BattleEventController.cpp).

    void init(BattleSequenceManager& served, Common::GameDataManager& gameData, Catalog& gameCatalog);
    /// Stops the battle events and hands the map's runners back.
    void term();
    void update();
    void Draw();
    void start(Rom::Script::Trigger trigger);
    /// Runs a common event of the map within the battle.
    void start(const Guid& commonExec);
    /// The same for a skill or an item: the event's page is chosen first.
    void startFromAction(const Guid& commonExec);
    /// Whether events hold the battle. Each call also rolls the panels and takes up queued changes and actions.
    bool isBusy();
    /// An event has frozen the player's input.
    bool isLocked() const { return isPlayerLockedByEvent(); }
    /// Replaces the verdict by the outcome that an event has forced, if any.
    void checkForceBattleFinish(BattleResultState& resultState) const;
    static void setBattleResult(BattleResultState battleResult);
    void setLastSkillTargetIndex(const BattleCharacters& friendEffectTargets,
                                 const BattleCharacters& enemyEffectTargets) const;
    /// 0 in the opening, 1 during the turns, 2 from the end events on.
    int getBattlePhaseForCondition() const;
    void checkAllSheet(MapCharacter& mapChr);

    // The scene's services, answered for the battle (BattleEventScene.cpp).

    BattleEventController* asBattleHost() override { return this; }
    void setShakeValue(Vector2 value) override;
    void GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y,
                               EffectPosType pos = EffectPosType::Ground) const override;
    std::shared_ptr<MapCharacter> GetHeroForBattle(const Rom::Hero* rom) const override;
    std::shared_ptr<ScriptRunner> GetScriptRunner(const Guid& eventGuid) const override;
    void DoGameOver() override;
    void ReservationChangeScene(GameMain::Scenes scene) override;
    void applyCameraToBattle() override;
    void SetEffectColor(const MapCharacter* selfChr, Color color) override;
    void setHeroName(const Guid& heroGuid, const std::string& nextHeroName) override;

    void showBattleUi(bool v) { battleUiVisibility = v; }
    void battleStop();
    /// Shows a hero's changed graphic or, in 2D, the changed faces.
    void RefreshHeroMapChr(const Rom::Hero& rom);
    void refreshFace();
    /// One step on the 3D field; false when it is blocked.
    bool MoveCharacter(MapCharacter& chr, int dir, bool ignoreHeight);
    /// Null in 2D.
    std::shared_ptr<MapCharacter> getBattleActorMapChr(const Command& line) const;

    // The combatants' values and actions (BattleEventCommands.cpp).

    void healMonster(const Command& line);
    void healParty(const Command& line);
    /// With `typeReduced` the line names a hero, and poison or the knock-out.
    void setBattleStatus(const Command& line, bool typeReduced);
    void fullRecovery(bool poison, bool revive);
    void addStatus(const GameData::Hero& member, ScriptRunner::HeroStatusType type, int num);
    static void consistency(BattlePlayerData& p);
    void refreshEquipmentEffect(GameData::Hero& member);
    /// The action is forced in the next turn that starts; the last order for a combatant wins.
    void setNextAction(const Command& line);

    int getStatus(Command::IfHeroSourceType kind, int option, const GameData::Hero& member) const;
    int getStatus(Command::VarHeroSourceType kind, const GameData::Hero& member) const;
    /// By place in the battle's party, from 0.
    int getPartyStatus(Command::VarHeroSourceType kind, int index) const;
    /// These two by slot.
    int getEnemyStatus(Command::VarHeroSourceType kind, int index) const;
    Guid getEnemyGuid(int index) const;
    bool existMember(const Guid& heroGuid) const { return searchPartyFromGuid(heroGuid) != nullptr; }
    BattlePlayerData* searchPartyFromGuid(const Guid& heroGuid) const;
    /// The combatant that the line names at `cur`, which is left after the operands read; null for none.
    BattleCharacterBase* getTargetData(const Command& line, int& cur) const;

    // Arrivals and departures (BattleEventMembers.cpp).

    std::shared_ptr<MemberChangeData> addMonster(const Command& line);
    std::shared_ptr<MemberChangeData> addRemoveMember(const Command& line);

    /// An outcome that an event has forced.
    BattleResultState reservedResult = BattleResultState::NonFinish;
    /// Whether the 3D view shows the party's status.
    bool battleUiVisibility = true;

private:
    bool procScript();
    bool isScriptRunning() const;

    // Null in 2D.
    BattleViewer3D* viewer3D() const;
    BattleActor* actorOf(const BattleCharacterBase& combatant) const;
    void followBattleCamera();
    void forceResult(BattleResultState result);

    // Null when there is none.
    BattlePlayerData* memberAt(int64_t index) const;
    BattleEnemyData* searchMonster(int slot) const;
    /// Out when it has fallen, in when it has risen.
    void fadeMonster(BattleCharacterBase& monster);
    void refreshPanel(BattlePlayerData& member);
    void setKnockedOut(BattleCharacterBase& target, bool down);
    void procSetAction(const Command& line);
    void forceAction(BattleCharacterBase& actor, BattleCommandType type);

    std::shared_ptr<MemberChangeData> enqueue(const MemberChangeData& change);
    bool procMemberChange();
    void addRemoveMonster(const MemberChangeData& entry);
    void addRemoveParty(const MemberChangeData& entry);
    void joinParty(const Guid& heroGuid);
    void startLeaving(BattlePlayerData& member);
    void leaveParty(BattlePlayerData& member);
    void layOutParty();
    void announceLineUp();

    BattleSequenceManager* battle = nullptr;
    /// The scene of the map on which the battle is fought.
    MapScene* field = nullptr;
    Common::GameDataManager* data = nullptr;
    Catalog* catalog = nullptr;
    /// One for each battle event: it holds the page, and is never drawn.
    std::vector<std::shared_ptr<MapCharacter>> dummyChrs;
    std::deque<std::shared_ptr<MemberChangeData>> memberChangeQueue;
    std::vector<Command> actionQueue;
    /// Runners of the map's common events that were started from this battle.
    ScriptRunnerDictionary::List mapRunnerBorrowed;
};

} // namespace Tavek::Engine
