// Which runners are stepped and in what order, and the control lock that they take.

#include <algorithm>

#include <fmt/core.h>

#include "core/Log.h"
#include "database/rom/Event.h"
#include "database/rom/Script.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/HostUtil.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using Trigger = Rom::Script::Trigger;

/// Stepped in every frame, beside whatever else runs. AUTO_PARALLEL and BATTLE_PARALLEL are left to battles.
bool runsInBackground(const ScriptRunner& runner) {
    return runner.Trigger() == Trigger::NONE || runner.Trigger() == Trigger::PARALLEL;
}

template <class Test>
std::shared_ptr<ScriptRunner> firstOf(const ScriptRunnerDictionary& runners, Test test) {
    const auto found = std::ranges::find_if(runners.getList(), [&](const auto& runner) { return test(*runner); });
    return found == runners.getList().end() ? nullptr : *found;
}

} // namespace

// Steps the serial scripts first, then the PARALLEL_MV ones, then those in the background. The
// result tells whether a serial script held up the rest, which happens only with procSingle.
bool MapScene::ProcScript(bool procSingle) {
    HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    // A copy, because a step may add or remove runners. One added now waits for the next call, and
    // one removed stays alive until the loops end.
    const ScriptRunnerDictionary::List runners = runnerDic.getList();
    const bool blocked = procSerialScripts(runners, procSingle);
    // Read after the serial scripts, so a lock that they take in this pass already holds the
    // PARALLEL_MV runners back.
    if (!blocked && playerLocked == 0) {
        for (const auto& runner : runners) {
            if (runner->Trigger() == Trigger::PARALLEL_MV)
                runner->Update();
        }
    }
    // Neither a blocking script nor the control lock stops these, only an exclusion.
    for (const auto& runner : runners) {
        if (runsInBackground(*runner) && !isExcluded(*runner))
            runner->Update();
    }
    return blocked;
}

bool MapScene::procSerialScripts(const ScriptRunnerDictionary::List& runners, bool procSingle) {
    for (const auto& runner : runners) {
        if (runner->isParallelTriggers() || isExcluded(*runner))
            continue;
        // A true result ends the pass for the remaining serial runners, yet does not count as
        // blocking.
        if (runner->Update())
            return false;
        // With procSingle the first runner still running keeps its successors waiting. If A
        // finishes and B goes on, C is not stepped and the result is true.
        if (procSingle && runner->state == ScriptRunner::ScriptState::Running)
            return true;
    }
    return false;
}

void MapScene::ProcParallelScript() {
    HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    // Copied for the same reason as in ProcScript; the loop keeps the temporary copy alive.
    for (const auto& runner : std::vector(runnerDic.getList())) {
        // Tested before each runner, as any step may change the exclusion. The background runs
        // here only while dummyRunner holds it.
        if (exclusiveRunner.lock() != dummyRunner)
            return;
        if (runsInBackground(*runner))
            runner->Update();
    }
}

// Without inverse every runner but the given one is excluded; with it, only the given one. Only a
// weak reference is kept, so the exclusion ends when the runner is destroyed, and passing null
// lifts it.
void MapScene::ExclusionAllEvents(const std::shared_ptr<ScriptRunner>& scriptRunner, bool inverse) {
    exclusiveRunner = scriptRunner;
    exclusiveInverse = inverse;
}

// For the exclusive runner itself the comparison is true, so it is excluded just when inverse is
// true; for others it is the reverse.
bool MapScene::isExcluded(const ScriptRunner& runner) const {
    return !exclusiveRunner.expired() && (exclusiveRunner.lock().get() == &runner) == exclusiveInverse;
}

// Locks are counted, so each needs its own UnlockControl. ProcScript steps the PARALLEL_MV runners
// only at exactly 0.
void MapScene::LockControl() {
    Log::write(fmt::format("lock   : {}", ++playerLocked));
}

void MapScene::UnlockControl() {
    Log::write(fmt::format("unlock : {}", --playerLocked));
}

// Takes a runner of any trigger, PARALLEL_MV included, unlike the search by character. The first
// in list order wins.
std::shared_ptr<ScriptRunner> MapScene::GetScriptRunner(const Guid& eventGuid) const {
    return firstOf(runnerDic, [&](const ScriptRunner& runner) {
        return runner.mapChr && runner.mapChr->rom && runner.mapChr->rom->guId == eventGuid;
    });
}

// Passes over PARALLEL_MV runners, so that saving and loading reach the character's other script.
// A null character finds a runner that has none.
std::shared_ptr<ScriptRunner> MapScene::GetScriptRunner(const MapCharacter* chr) const {
    return firstOf(runnerDic, [&](const ScriptRunner& runner) {
        return runner.mapChr.get() == chr && runner.Trigger() != Trigger::PARALLEL_MV;
    });
}

// Spares self, so that a script can pause the others of its character and carry on.
void MapScene::PauseAllScript(const MapCharacter* mapChr, const ScriptRunner* self, bool callByAuto) {
    for (const auto& runner : runnerDic.getList()) {
        if (runner->mapChr.get() == mapChr && runner.get() != self)
            runner->Pause(callByAuto);
    }
}

void MapScene::ResumeAllScript(const MapCharacter* mapChr, bool callByAuto) {
    for (const auto& runner : runnerDic.getList()) {
        if (runner->mapChr.get() == mapChr)
            runner->Resume(callByAuto);
    }
}

// Wraps the event in a script with a single command, which calls it and waits for its end. The
// caller's runner thus lasts as long as the event. Null for an empty id or an event without a
// runner.
std::shared_ptr<Rom::Script> MapScene::CreateScript(const Guid& eventGuid) const {
    if (eventGuid.empty() || !GetScriptRunner(eventGuid))
        return nullptr;
    constexpr bool WAIT_FOR_IT = true;
    auto script = std::make_shared<Rom::Script>();
    script->name = "ExecEvent";
    script->trigger = Trigger::AUTO;
    script->commands.emplace_back(Rom::Script::Command::FuncType::EXEC, eventGuid, WAIT_FOR_IT);
    return script;
}

/// Starts a runner of the hero's that calls the event; null when the event has no runner.
std::shared_ptr<ScriptRunner> MapScene::addCallingRunner(const Guid& eventGuid) {
    std::shared_ptr<Rom::Script> script = CreateScript(eventGuid);
    if (!script)
        return nullptr;
    auto runner = std::make_shared<ScriptRunner>(*this, hero, std::move(script));
    runnerDic.Add(runner->key, runner);
    runner->Run();
    return runner;
}

std::shared_ptr<ScriptRunner> MapScene::ExecCommon(const Guid& guid) {
    std::shared_ptr<ScriptRunner> caller = addCallingRunner(guid);
    if (!caller)
        return nullptr;
    // At the front, the caller is stepped before the other runners in later passes too.
    runnerDic.bringToFront(*caller);
    // Stepping the caller issues the call, and stepping the called runner right after lets the
    // event begin in this frame instead of the next.
    caller->Update();
    if (const auto called = GetScriptRunner(guid))
        called->Update();
    return caller;
}

} // namespace Tavek::Engine
