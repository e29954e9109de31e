/*
 * Runs one script over many frames: Run rewinds it, and Update steps the waiting command, then
 * runs lines until one must wait, the time budget is spent or the script ends. A command that
 * spans frames is kept in `waiter`, while `cur` already names the line after it. What a command
 * must undo sits in finalizerQueue, which abandonCommand works off when the command is cut short.
 * setState takes and gives back the scene's control lock as the state changes.
 */
#include "script/ScriptRunner.h"

#include <algorithm>

#include "core/RunReset.h"
#include "database/resource/Character.h"
#include "host/Engine.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "shell/gamedata/Event.h"

namespace Tavek::Engine {
namespace {

using TriggerKind = Rom::Script::Trigger;

const RunReset reset(RunReset::Layer::Game, [] { ScriptRunner::sTimeoutTick = ScriptRunner::DEFAULT_TIMEOUT; });

bool startsOver(TriggerKind trigger) {
    return trigger == TriggerKind::AUTO_REPEAT || trigger == TriggerKind::PARALLEL ||
           trigger == TriggerKind::BATTLE_PARALLEL;
}

/// Keeps a flag set for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& target) : flag(target) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

} // namespace

int32_t ScriptRunner::sTimeoutTick = DEFAULT_TIMEOUT;

ScriptRunner::ScriptRunner(MapScene& ownerScene, std::shared_ptr<MapCharacter> character,
                           const Rom::Script* storedScript)
    : mapChr(std::move(character)), script(storedScript), key(script ? script->guId : Guid()), scene(&ownerScene) {}

ScriptRunner::ScriptRunner(MapScene& ownerScene, std::shared_ptr<MapCharacter> character,
                           std::shared_ptr<const Rom::Script> generatedScript)
    : ScriptRunner(ownerScene, std::move(character), generatedScript.get()) {
    // `script` is a raw pointer to this object, so the runner has to hold it.
    ownedScript = std::move(generatedScript);
}

ScriptRunner::~ScriptRunner() = default;

bool ScriptRunner::isParallelTriggers() const {
    switch (Trigger()) {
    case TriggerKind::NONE:
    case TriggerKind::PARALLEL:
    case TriggerKind::PARALLEL_MV:
    case TriggerKind::AUTO_PARALLEL:
    case TriggerKind::BATTLE_PARALLEL: return true;
    default: return false;
    }
}

bool ScriptRunner::Run() {
    if (state != ScriptState::Stopped)
        return false;
    // Marks a run whose first line is still to come; Update turns it into a line number.
    cur = -1;
    stack.clear();
    waiter = {};
    if (Trigger() == TriggerKind::TALK && mapChr && scene->hero &&
        dynamic_cast<const Resource::Character*>(mapChr->getGraphic()))
        mapChr->setDirection(calcDir(*scene->hero, *mapChr, false));
    setState(ScriptState::Running);
    return true;
}

bool ScriptRunner::Update() {
    // isStepping keeps a command that leads back here from running further lines inside its own.
    if (state != ScriptState::Running || isStepping)
        return false;
    // A step may take the runner out of the registry that owns it.
    const std::shared_ptr<ScriptRunner> keepAlive = shared_from_this();
    const RaisedFlag stepping(isStepping);

    // advance puts the routine back into `waiter` only if it has more to do.
    advance(std::move(waiter));
    if (!waiter.done() || state == ScriptState::Stopped)
        return false;
    // A runner marked for removal before its first line skips them all and goes straight to
    // endScript.
    if (cur < 0)
        cur = removeTrigger == RemoveTrigger::NONE ? 0 : lineCount();
    // Consecutive dialogues keep their characters on screen.
    if (cur >= lineCount() || lineAt(cur).type != Command::FuncType::DIALOGUE)
        hideDialogueCharacters();
    return executeLines() && endScript();
}

bool ScriptRunner::executeLines() {
    Host::Clock& clock = Host::engine().clock();
    stepStart = clock.ticks();
    linesThatRestartedBudget.clear();
    // ON_COMPLETE_CURRENT_LINE ends the script here; under other removal triggers the remaining
    // lines still run.
    for (bool isFirst = true; cur < lineCount() && removeTrigger != RemoveTrigger::ON_COMPLETE_CURRENT_LINE;
         isFirst = false) {
        // The first line is exempt, so each step gets something done however small the budget is.
        if (!isFirst && clock.ticks() - stepStart > sTimeoutTick)
            return false;
        curCommand = &lineAt(cur);
        if (!executeCommand())
            return false;
        // Moves on even while the command waits, so its end resumes at the next line. The cap
        // matters after a jump to the end: with 10 lines, 10 stays 10.
        cur = std::min(cur + 1, lineCount());
        if (!waiter.done() || state == ScriptState::Stopped)
            return false;
    }
    return true;
}

void ScriptRunner::advance(Routine command) {
    // The command is held here meanwhile, since what it sets off may finalize this runner.
    isCommandAbandoned = false;
    // If the step led to abandonCommand, the routine is dropped here instead of refilling the
    // cleared waiter.
    if (command.step() && !isCommandAbandoned)
        waiter = std::move(command);
}

bool ScriptRunner::endScript() {
    hideDialogueCharacters();
    setState(ScriptState::Stopped);
    if (removeTrigger != RemoveTrigger::NONE) {
        finalize();
        // The key may lead to another runner by now, which must stay.
        if (scene->runnerDic.find(key).get() == this)
            scene->runnerDic.Remove(key);
    } else if (startsOver(Trigger())) {
        // Run only rewinds; the lines wait for the next Update, so a script without waits cannot
        // spin here.
        return Run();
    }
    return isFinished();
}

void ScriptRunner::restartTimeBudget() {
    // Once a line, or a loop through it would never run out of time.
    if (std::ranges::find(linesThatRestartedBudget, cur) != linesThatRestartedBudget.end())
        return;
    linesThatRestartedBudget.push_back(cur);
    stepStart = Host::engine().clock().ticks();
}

Routine ScriptRunner::waitWhile(std::function<bool()> condition) {
    // Waits one frame at least, since the condition is first tested after it.
    do {
        co_await Routine::nextFrame();
    } while (condition());
}

void ScriptRunner::Pause(bool callByAuto) {
    // A plain Pause overrides an automatic one, but not the reverse, so an automatic Resume never
    // wakes a script that was paused plainly.
    if (state == ScriptState::Running || state == ScriptState::DeepPaused)
        state = callByAuto ? ScriptState::DeepPaused : ScriptState::Paused;
}

void ScriptRunner::Resume(bool callByAuto) {
    if (state == (callByAuto ? ScriptState::DeepPaused : ScriptState::Paused))
        state = ScriptState::Running;
}

void ScriptRunner::finalize() {
    if (state != ScriptState::Stopped)
        abandonCommand();
    setState(ScriptState::Stopped);
    unloadSound();
    unloadBattleEffect();
}

void ScriptRunner::abandonCommand() {
    hideDialogueCharacters();
    // Oldest first. Each action leaves the queue before it runs, so one that leads back here does
    // not run twice.
    while (!finalizerQueue.empty())
        executeFinalizer(finalizerQueue.front().id);
    ScriptMutexUnlock(scene->excludedScript);
    waiter = {};
    isCommandAbandoned = true;
}

void ScriptRunner::setState(ScriptState next) {
    // The answer depends on the state, so it is asked before and after the change, and the scene
    // hears only of a difference.
    const bool heldLock = holdsControlLock();
    state = next;
    if (holdsControlLock() && !heldLock)
        scene->LockControl();
    else if (heldLock && !holdsControlLock())
        scene->UnlockControl();
}

void ScriptRunner::setOwner(MapScene& next) {
    if (&next == scene)
        return;
    // Finalizers and the slot belong to the old scene, so they are settled before `scene` changes.
    // The state stays, so the control lock is moved by hand.
    abandonCommand();
    if (holdsControlLock()) {
        scene->UnlockControl();
        next.LockControl();
    }
    scene = &next;
}

void ScriptRunner::save(GameData::Event& ev) const {
    ev.scriptState = numberOf(state);
    ev.scriptStack = stack;
    ev.scriptCur = cur;
}

void ScriptRunner::load(const GameData::Event& ev) {
    abandonCommand();
    const bool isKnownState = ev.scriptState >= 0 && ev.scriptState <= numberOf(ScriptState::DeepPaused);
    setState(isKnownState ? ScriptState{ev.scriptState} : ScriptState::Stopped);
    // The script may have been edited since the game was saved.
    cur = std::clamp(ev.scriptCur, -1, lineCount());
    stack = ev.scriptStack;
    // Relies on the clamped `cur`, which keeps lineAt in range. With `cur` at 5, an entry of 7
    // goes, and 2 stays if it is still a LOOP.
    std::erase_if(stack, [this](int32_t line) {
        return line < 0 || line >= cur || lineAt(line).type != Command::FuncType::LOOP;
    });
}

ScriptRunner::FinalizerId ScriptRunner::lockControl() {
    scene->LockControl();
    // The command can release the lock early by this id; otherwise abandonCommand does.
    return addFinalizer([this] { scene->UnlockControl(); });
}

void ScriptRunner::ScriptMutexUnlock(Slot& slot) const {
    // Only the holder clears the slot, so abandoning a command does not free another script's.
    if (slot.lock().get() == this)
        slot.reset();
}

ScriptRunner::FinalizerId ScriptRunner::addFinalizer(std::function<void()> action) {
    finalizerQueue.push_back({++lastFinalizerId, std::move(action)});
    return lastFinalizerId;
}

void ScriptRunner::executeFinalizer(FinalizerId id) {
    if (const std::function<void()> action = takeFinalizer(id))
        action();
}

std::function<void()> ScriptRunner::takeFinalizer(FinalizerId id) {
    const auto found = std::ranges::find(finalizerQueue, id, &Finalizer::id);
    // An id that was already settled gives an empty function, and executeFinalizer then does
    // nothing.
    if (found == finalizerQueue.end())
        return {};
    std::function<void()> action = std::move(found->action);
    finalizerQueue.erase(found);
    return action;
}

} // namespace Tavek::Engine
