#include <benchmark/benchmark.h>

#include "host/Clock.h"
#include "support/ScriptGame.h"

namespace Tavek::Testing {
namespace {

using Command = ScriptGame::Command;
using enum Command::FuncType;

/// Steps of a loop of variable, switch and branch commands. Items are the lines that were executed.
void runScriptLines(benchmark::State& state) {
    // Seven lines up to the branch, two in either side of it, and the end of the loop.
    constexpr int LINES_PER_ROUND = 10;
    constexpr int ROUNDS = 1, LOCAL = 65536, TOGGLE = 2;
    using Source = Command::VarSourceType;
    using Operator = Command::OperatorType;

    ScriptGame game;
    game.startOnMap();
    const ScriptGame::Runner runner = game.launch({
        Command(LOOP),
        Line::countUp(ROUNDS),
        Command(VARIABLE, 0, LOCAL, Source::VARIABLE, ROUNDS, Operator::ADDING),
        Command(VARIABLE, 0, LOCAL, Source::CONSTANT, 7, Operator::SURPLUS),
        Command(SWITCH, 1, TOGGLE),
        Command(IFVARIABLE, LOCAL, 7, 5),
        Command(ENDIF),
        Command(IFSWITCH, 1, 0),
        Line::countUp(2),
        Command(ELSE),
        Line::countUp(3),
        Command(ENDIF),
        Command(ENDLOOP),
    });

    // A headless clock is simulated, so the real one's price, one reading a line, is paid here.
    Host::Clock wallClock(false);
    int64_t lines = 0;
    for (auto _ : state) {
        game.system().Variables[ROUNDS] = 0;
        runner->Update();
        const int executed = game.variable(ROUNDS) * LINES_PER_ROUND;
        for (int line = 0; line < executed; ++line)
            benchmark::DoNotOptimize(wallClock.ticks());
        lines += executed;
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(runScriptLines);

} // namespace
} // namespace Tavek::Testing
