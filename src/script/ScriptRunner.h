#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Numbers.h"
#include "core/Routine.h"
#include "database/Forward.h"
#include "database/rom/Script.h"
#include "platform/audio/SoundHandle.h"

namespace Tavek::Common::GameData {
struct Event;
class Hero;
class Party;
class SystemData;
} // namespace Tavek::Common::GameData

namespace Tavek::Engine {

class BattleCharacterBase;
class BattleEventController;
class EffectDrawer;
class MapCharacter;
class MapScene;
class SpriteManager;

/// Runs one script for one character, a step each frame. Make it with make_shared; a scene's registry owns it.
///
/// A step executes lines until one has to wait, the script ends or the time is up. CommandTable.cpp says which function
/// below serves which command. One that returns a Routine begins within its line, and the runner waits for the rest.
class ScriptRunner : public std::enable_shared_from_this<ScriptRunner> {
public:
    using Command = Rom::Script::Command;

    enum class ScriptState : int32_t { Stopped, Paused, Running, DeepPaused };
    /// When the runner finalizes itself and leaves the registry.
    enum class RemoveTrigger : int32_t { NONE, ON_EXIT, ON_COMPLETE_CURRENT_LINE };
    enum class HeroStatusType : int32_t { HITPOINT, MAGICPOINT, ATTACKPOWER, Defense, MAGIC, SPEED };

    // How long a step may take, in ticks of 100 ns.
    static constexpr int32_t HUNDRED_NS_TO_MS = 10000;
    static constexpr int32_t DEFAULT_TIMEOUT = 30 * HUNDRED_NS_TO_MS;
    static constexpr int32_t INITIAL_TIMEOUT = 5000 * HUNDRED_NS_TO_MS;
    static int32_t sTimeoutTick;

    /// For a script of the catalog. A runner without a script has no lines.
    explicit ScriptRunner(MapScene& ownerScene, std::shared_ptr<MapCharacter> character = nullptr,
                          const Rom::Script* storedScript = nullptr);
    /// For a generated script, which it keeps alive.
    ScriptRunner(MapScene& ownerScene, std::shared_ptr<MapCharacter> character,
                 std::shared_ptr<const Rom::Script> generatedScript);
    ~ScriptRunner();

    /// Starts from the top. False, and nothing changes, unless it is Stopped.
    bool Run();
    /// One step; true when the script ended or started over in it. Does nothing from within its own step.
    bool Update();
    /// Each kind of pause is undone only by the same kind of resume.
    void Pause(bool callByAuto);
    void Resume(bool callByAuto);
    /// Stops. Commands in progress jump to their end, and what the runner holds is given back.
    void finalize();

    /// The state, the line and the open loops. A wait is not saved: it counts as over.
    void save(GameData::Event& ev) const;
    void load(const GameData::Event& ev);

    Rom::Script::Trigger Trigger() const { return script ? script->trigger : Rom::Script::Trigger::NONE; }
    /// Such a script runs beside the others and leaves the player in control.
    bool isParallelTriggers() const;
    bool isFinished() const { return cur >= lineCount() && waiter.done(); }
    /// What "this event" means: for a common event its caller, which may be null.
    const std::shared_ptr<MapCharacter>& selfChr() const;

    MapScene& owner() const { return *scene; }
    /// Lends the runner to the battle, or hands it back. Its control lock goes along; a command in progress ends.
    void setOwner(MapScene& next);

    /// The facing in which `chr` looks at `tgt`, or away from it.
    static int calcDir(const MapCharacter& tgt, const MapCharacter& chr, bool reverse);
    static int32_t getPartyStatus(const GameData::Hero& hero, Command::VarHeroSourceType kind);
    static int32_t getBattleStatus(const BattleCharacterBase& combatant, Command::VarHeroSourceType kind);

    /// Its event's GUID keys the script's local switches and variables.
    std::shared_ptr<MapCharacter> mapChr;
    /// The character on whose behalf a common event runs.
    std::shared_ptr<MapCharacter> followChr;
    const Rom::Script* const script;
    /// In the registry; at first the script's GUID.
    Guid key;
    ScriptState state = ScriptState::Stopped;
    /// The line to execute next; -1 before a run's first step.
    int32_t cur = -1;
    RemoveTrigger removeTrigger = RemoveTrigger::NONE;

private:
    using Slot = std::weak_ptr<ScriptRunner>;
    /// The lines of the open LOOPs, the innermost last.
    using LoopStack = std::vector<int32_t>;
    using FinalizerId = uint64_t;

    struct Label {
        int32_t line = 0;
        LoopStack loops;
    };
    struct Finalizer {
        FinalizerId id = 0;
        std::function<void()> action;
    };
    struct CommandTable;
    struct ScreenAnimation;
    struct Walk;

    // Stepping (ScriptRunner.cpp, CommandTable.cpp).

    bool executeLines();
    /// False when the command needs a slot that is taken, and has to be tried again.
    bool executeCommand();
    /// Takes the command a step further, and keeps it as the waiter unless it is over.
    void advance(Routine command);
    void abandonCommand();
    bool endScript();
    void setState(ScriptState next);
    bool holdsControlLock() const { return state != ScriptState::Stopped && !isParallelTriggers(); }
    void restartTimeBudget();
    /// Waits for at least one step, and then as long as the condition holds.
    static Routine waitWhile(std::function<bool()> condition);
    int32_t lineCount() const { return script ? countOf(script->commands) : 0; }
    const Command& lineAt(int32_t index) const { return script->commands[static_cast<size_t>(index)]; }

    // What a runner holds (ScriptRunner.cpp).

    /// Locks the player out until the finalizer that it gives is executed.
    FinalizerId lockControl();
    void ScriptMutexLock(Slot& slot) { slot = weak_from_this(); }
    void ScriptMutexUnlock(Slot& slot) const;
    /// The action runs once: when the command asks for it, or when the runner is finalized before.
    FinalizerId addFinalizer(std::function<void()> action);
    void executeFinalizer(FinalizerId id);
    /// Empty when it has run already.
    std::function<void()> takeFinalizer(FinalizerId id);

    // What commands work with (ScriptRunnerAccess.cpp).

    const Rom::Script::Attr& operand(int32_t index) const { return curCommand->attr(index); }
    int32_t intAt(int32_t index) const { return operand(index).GetInt(); }
    bool flagAt(int32_t index) const { return operand(index).GetBool(); }
    Guid guidAt(int32_t index) const { return operand(index).GetGuid(); }
    const std::string& textAt(int32_t index) const { return operand(index).GetString(); }
    bool hasOperand(int32_t index) const { return curCommand->hasAttr(index); }
    int32_t operandCount() const { return curCommand->attrCount(); }
    /// The operand as the length of a list that follows it: at least 0, and no more than the operands left.
    int32_t countAt(int32_t index) const;
    /// A time and, after it, its unit.
    float framesAt(int32_t index) const;
    /// An amount, negated when `isLoss`.
    int32_t amountAt(int32_t index, bool isLoss) const;

    Catalog& catalog() const;
    GameData::Party& party() const;
    GameData::SystemData& system() const;
    SpriteManager& sprites() const;
    /// Null on the map.
    BattleEventController* battleHost() const;
    /// The map's scene, also during a battle.
    MapScene& fieldScene() const;
    std::shared_ptr<MapCharacter> heroChr() const;
    bool isFirstPerson() const;
    Guid eventGuid() const;
    int32_t variable(int32_t index) const;
    bool isSwitchOn(int32_t index) const;

    // commands/Flow.cpp

    void SearchElseOrEndIf();
    /// For a command that has waited, and so stands on the line after its own.
    void takeElseBranch();
    void SearchBranch(int32_t branchIndex);
    void beginLoop();
    void repeatLoop();
    void SearchEndLoop();
    void markLabel();
    void PushLabel(int32_t id, int32_t line, const LoopStack& loops);
    void jump();
    void SearchLabel(int32_t id);
    void skipToEnd();
    Routine wait();
    Routine callEvent();
    void pauseEvent();
    void resumeEvent();

    // commands/Conditions.cpp

    bool FuncIf() const;
    bool comparesTrue(int32_t value, int32_t position) const;
    bool ifHeroStatus() const;
    bool ifSwitch() const;
    bool ifVariable() const;
    bool ifItem() const;
    bool ifMoney() const;
    bool ifPartyMember() const;
    bool ifStringVariable() const;
    bool ifInventoryHasRoom() const;
    bool ifInBattle() const;
    bool ifMonster() const;

    // commands/Variables.cpp, commands/VariableSources.cpp

    void FuncVariable();
    /// Leaves `position` on the operand after the source's. Nothing when the command is to be skipped.
    std::optional<int32_t> readSource(int32_t& position) const;
    int32_t heroValue(const Guid& heroGuid, Command::VarHeroSourceType kind) const;
    int32_t memberValue(int32_t place, Command::VarHeroSourceType kind) const;
    void setSwitch();
    void setStringVariable();

    // commands/Party.cpp

    /// What ITEM or MONEY makes of `current`, by the operands from `position` on.
    int32_t changedAmount(int32_t current, int32_t position) const;
    Routine FuncItem();
    void FuncMoney();
    Routine FuncEquipment();
    Routine discardItem();
    Routine makeRoomFor(Guid item, int32_t count);
    Routine changeParty();
    void changeHeroGraphic();
    void showFollowers();
    void orderFollowers();

    // commands/Heroes.cpp

    void FuncStatus();
    void changeExperience();
    void changeSkill();
    void changeAilment();
    void changeHpOrMp();
    void recoverParty() { fullRecovery(true, true); }
    void fullRecovery(bool poison, bool revive);
    void checkGameOver();

    // commands/Messages.cpp, commands/Dialogue.cpp, commands/Telop.cpp

    Routine showMessage();
    Routine showChoices();
    static void placeChoices(int32_t position, bool besideMoney);
    Routine choose(const std::vector<std::string>& texts);
    Routine FuncDialogue();
    void hideDialogueCharacters();
    Routine ChangeHeroName();
    Routine ChangeStringVariable();
    Routine askForText(std::string initial, std::function<void(const std::string&)> accept);
    Routine FuncTelop();

    // commands/Shops.cpp

    Routine FuncShop();
    Routine FuncInn();
    bool payForInn();
    Routine restAtInn();

    // commands/Game.cpp

    Routine showSaveScreen();
    void exitGame();
    void startGameOver();
    void ChangeGameOverAction();
    void lockPlayer();
    void unlockPlayer();
    void allowEncounters();
    void allowSaving();
    void allowMenu();
    void allowDash();
    Routine showRewardedVideo();
    Routine ProcScriptCS();

    // commands/Sound.cpp

    void playMusic();
    Routine playJingle();
    void playSound();
    void stopSound();
    void unloadSound();

    // commands/Characters.cpp

    void setEventSpeed();
    void setPlayerSpeed();
    void setEventPassable();
    void setPlayerPassable();
    void hideEvent();
    void hidePlayer();
    void changeEventGraphic();
    void placeEvent();
    Routine placePlayer();
    /// Where PLMOVE leads; null when the hero stays on this map.
    const Rom::Map* otherMap() const;

    // commands/Movement.cpp

    Routine rotateEvent() { return FuncRotate(selfChr(), false); }
    Routine rotatePlayer() { return FuncRotate(heroChr(), isFirstPerson()); }
    Routine walkEvent() { return FuncMove(selfChr(), false); }
    Routine walkPlayer() { return FuncMove(heroChr(), isFirstPerson()); }
    Routine FuncRotate(std::shared_ptr<MapCharacter> chr, bool isCameraRotate);
    Routine FuncMove(std::shared_ptr<MapCharacter> chr, bool isCameraRotate);
    Routine FuncRouteMove();
    Routine awaitStandstill(const MapCharacter& chr, bool isCameraRotate) const;
    bool takeStep(MapCharacter& chr, int dir, const Walk& walk);
    void endWalk(MapCharacter& chr) const;
    int directionFor(Command::MoveType move, const MapCharacter& chr) const;
    const MapCharacter& targetOf(const MapCharacter& chr) const;

    // commands/Camera.cpp

    Routine FuncCamera();
    void lockCamera();

    // commands/Pictures.cpp

    Routine showPicture();
    void showText();
    Routine movePicture();
    Routine hidePicture();
    Routine awaitPicture(int32_t slot) const;
    Point positionAt(int32_t index, Command::PosType mode) const;

    // commands/Screen.cpp, commands/Effects.cpp

    Routine FuncScreenEffect();
    Routine fadeScreen();
    Routine tintScreen();
    Routine shakeScreen();
    Routine FuncScreenColor(Color now, Color target, float frames, bool async);
    Routine FuncScreenShake(int32_t force, float frames, bool async);
    Routine FuncScreenFlash();
    Routine animateScreen(ScreenAnimation animation, bool async);
    Routine FuncEffect();
    /// Also gives a character the effect's flash. Nothing for an empty picture slot.
    std::optional<Point> aimEffect(Command::EffectTarget target, int32_t slot);
    Point aimEffectAt(MapCharacter& chr);
    void clearEffectColor(Command::EffectTarget target);
    void unloadBattleEffect();

    // commands/Battles.cpp, commands/BattleEvents.cpp

    Routine startBattle();
    Routine startBossBattle();
    void announceBattle(const Guid& music);
    /// Without a background, the map's own.
    Routine prepareBattleField(std::optional<Guid> background);
    /// Ends when the scene has left the battle, whatever its result.
    Routine awaitBattleEnd();
    /// Never ends when the battle was the end of the game.
    Routine awaitGameOver();
    void allowBattleCameras();
    void showBattleUi();
    void healMonster();
    void selectCombatant();
    void setNextAction();
    void setCombatantStatus();
    void stopBattle();
    Routine addMonster();

    MapScene* scene;
    std::shared_ptr<const Rom::Script> ownedScript;
    /// The line being executed, or waited for.
    const Command* curCommand = nullptr;
    LoopStack stack;
    /// Those met so far, by id.
    std::map<int32_t, Label> labels;
    /// The rest of the command in progress.
    Routine waiter;
    std::vector<Finalizer> finalizerQueue;
    FinalizerId lastFinalizerId = 0;

    bool isStepping = false;
    bool isCommandAbandoned = false;
    int64_t stepStart = 0;
    std::vector<int32_t> linesThatRestartedBudget;

    SoundHandle loadedSeId;
    /// Kept for as long as the same effect plays again.
    std::shared_ptr<EffectDrawer> efDrawer;
};

} // namespace Tavek::Engine
