/*
 * Plays lists of script commands in a running game on behalf of the villager. The lines are
 * indented, wrapped in a script and given to a runner registered with the map scene, and frames
 * run until that runner has stopped. Marks among the lines append to one string variable, so its
 * text tells which path was taken. A map must be loaded before the first launch.
 */
#include "support/ScriptGame.h"

#include <stdexcept>

#include "database/resource/Character.h"

namespace Tavek::Testing {

using namespace Engine;

namespace {

using Code = ScriptGame::Command::FuncType;

constexpr int TRACE_VARIABLE = 255;

} // namespace

ScriptGame::ScriptGame() : villager(addEvent(VILLAGER_CELL, Trigger::NONE, {})) {
    villager.sheetList[0].graphic = addCharacter("villager", VILLAGER_COLOR).guId;
}

ScriptGame::Lines ScriptGame::nested(Lines lines) {
    int depth = 0;
    for (Command& line : lines) {
        // Ending a scope counts before the indent is stored and opening one counts after, so a
        // line that does both stands level with the line that opened the scope.
        depth -= line.isScopeEndedType(true);
        line.indent = depth;
        depth += line.isScopedType(true);
    }
    return lines;
}

ScriptGame::Runner ScriptGame::launch(Lines lines, Trigger trigger) {
    const auto script = std::make_shared<Rom::Script>();
    script->trigger = trigger;
    script->commands = nested(std::move(lines));
    const auto runner = std::make_shared<ScriptRunner>(mapScene(), villagerChr().shared_from_this(), script);
    mapScene().runnerDic.Add(runner->key, runner);
    runner->Run();
    return runner;
}

int ScriptGame::finish(const Runner& runner) {
    return stepUntil([&] { return runner->state == ScriptRunner::ScriptState::Stopped; }, 2000);
}

void ScriptGame::finishPressing(const Runner& runner, Host::Key key) {
    bool isDown = false;
    // The condition is asked once before each frame, so the key is down in one frame and up in the
    // next, which gives repeated presses instead of one long hold.
    stepUntil([&] {
        loop().setKey(key, isDown = !isDown);
        return runner->state == ScriptRunner::ScriptState::Stopped;
    });
    loop().setKey(key, false);
}

std::string ScriptGame::takeTrace() {
    return std::exchange(system().StrVariables[TRACE_VARIABLE], {});
}

std::string ScriptGame::traceOf(Lines lines) {
    play(std::move(lines));
    return takeTrace();
}

bool ScriptGame::holds(const Command& condition) {
    const std::string trace =
        traceOf({condition, Line::mark("yes"), Command(Code::ELSE), Line::mark("no"), Command(Code::ENDIF)});
    // Text such as "yesno" would mean that both branches ran.
    if (trace != "yes" && trace != "no")
        throw std::logic_error("a condition must take one of its branches, but left \"" + trace + '"');
    return trace == "yes";
}

Line::Command Line::mark(const char* text) {
    constexpr int APPEND = 2;
    return Command(Code::STRING_VARIABLE, TRACE_VARIABLE, text, APPEND);
}

} // namespace Tavek::Testing
