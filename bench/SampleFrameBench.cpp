#include <algorithm>
#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

#include "host/render/Display.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "sample/content/Records.h"
#include "shell/GameMain.h"
#include "support/SampleRun.h"

namespace Tavek::Testing {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A frame of the sample at 960 x 540 with its picture: in the village square (0), or in a 3D battle on the moor (1).
/// The picture is rendered as a screenshot, which adds reading it back. "longest update" is the slowest frame's work
/// outside rasterising, from the load of a saved game on; the load and the battle's start are cut into steps as in a
/// window. "first battle frame" is the one frame that is left out of it, as it also renders the map once.
void drawSample(benchmark::State& state) {
    const bool inBattle = state.range(0) == 1;
    SampleRun run(SampleCopy::of({}), 1, true);
    double longestUpdate = 0;
    // Every frame from the load of the saved game on counts towards the longest, with its picture taken.
    const auto timed = [&](const std::function<void()>& work) {
        const Clock::time_point start = Clock::now();
        work();
        run.step();
        const double update = millisecondsSince(start);
        benchmark::DoNotOptimize(run.host().display().screenshot());
        return update;
    };
    const auto timedUpdate = [&](const std::function<void()>& work) {
        longestUpdate = std::max(longestUpdate, timed(work));
    };
    run.stepUntil([&] { return run.main().getScenes() != Engine::GameMain::Scenes::NONE; });
    // A headless clock moves by a tiny amount at each reading, so a loader that slices its work by the clock would do
    // it all in one frame. Moving it by more than a frame at each reading makes the loader yield after every step, so
    // the longest frame is the longest step, as a window's real clock would cut it.
    Host::Clock& clock = run.host().clock();
    clock.setTicksPerQuery(Host::Clock::TICKS_PER_SECOND / 50);
    timedUpdate([&] {
        run.main().DoLoad(inBattle ? 1 : 0);
        run.main().ChangeScene(Engine::GameMain::Scenes::MAP);
    });
    while (run.mapScene().isLoading)
        timedUpdate([] {});
    if (inBattle) {
        Engine::MapScene& scene = run.mapScene();
        // The frame in which the battle comes also renders the map once, for the picture held while it loads.
        state.counters["first battle frame ms"] = timed([&] {
            scene.mapEngine->updateBattleSetting();
            for (int steps = 0; steps < 10'000 && !scene.isBattleLoading && !scene.isBattle; ++steps)
                scene.mapEngine->procEncount();
        });
        // Through the opening camera move, into the turns.
        for (int frame = 0; frame < 300; ++frame)
            timedUpdate([] {});
        if (!scene.isBattle)
            return state.SkipWithError("no battle");
    }
    clock.setTicksPerQuery(Host::Clock::TICKS_PER_MILLISECOND / 100);

    double updates = 0, pictures = 0;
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
