#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "host/render/Display.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "sample/content/Records.h"
#include "support/SampleRun.h"

namespace Tavek::Testing {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A frame of the sample at 960 x 540 with its picture: in the village square (0), or in a 3D battle on the moor (1).
/// The picture is rendered as a screenshot, which adds reading it back. "longest update" is the slowest frame's work
/// outside rasterising.
void drawSample(benchmark::State& state) {
    const bool inBattle = state.range(0) == 1;
    SampleRun run(SampleCopy::of({}), 1, true);
    run.startFromSlot(inBattle ? 1 : 0);
    if (inBattle) {
        Engine::MapScene& scene = run.mapScene();
        scene.mapEngine->updateBattleSetting();
        for (int steps = 0; steps < 10'000 && !scene.isBattleLoading && !scene.isBattle; ++steps)
            scene.mapEngine->procEncount();
        run.stepUntil([&] { return scene.isBattle; });
        // Past the opening camera move, into the turns.
        for (int frame = 0; frame < 240; ++frame)
            run.step();
    }

    double longestUpdate = 0, updates = 0, pictures = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        run.step();
        const double update = millisecondsSince(start);
        const Clock::time_point drawn = Clock::now();
        benchmark::DoNotOptimize(run.host().display().screenshot());
        pictures += millisecondsSince(drawn);
        updates += update;
        longestUpdate = std::max(longestUpdate, update);
        ++frames;
        if (inBattle && !run.mapScene().isBattle)
            return state.SkipWithError("the battle ended");
    }
    state.counters["longest update ms"] = longestUpdate;
    state.counters["update ms"] = updates / static_cast<double>(frames);
    state.counters["picture ms"] = pictures / static_cast<double>(frames);
    state.counters["frames per second"] = 1000 * static_cast<double>(frames) / (updates + pictures);
}
BENCHMARK(drawSample)->ArgName("battle")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek::Testing
