#include <benchmark/benchmark.h>

#include "app/FrameLoop.h"
#include "host/render/Display.h"
#include "sample/SampleGame.h"
#include "shell/GameMain.h"
#include "shell/GameRun.h"
#include "shell/HostEntry.h"
#include "support/TempFolder.h"

namespace Tavek {
namespace {

using Engine::GameMain;

constexpr int MAX_START_UP_FRAMES = 10;

/// From nothing to the first picture of the sample's title, without the logo. It should take under half a second.
void StartUpToTitle(benchmark::State& state) {
    const Testing::TempFolder folder;
    Sample::writeSampleGame(folder / "game");

    for (auto _ : state) {
        Engine::GameRun run({.gameFolder = folder / "game", .gameArguments = {"/SkipLogo"}},
                            [] { return std::make_unique<HostEntry>(); });
        App::FrameLoop loop(run.host(), run.entry(), MAX_START_UP_FRAMES);
        while (HostEntry::game()->getScenes() != GameMain::Scenes::TITLE) {
            if (!loop.wait())
                return state.SkipWithError("the title did not appear");
        }
        benchmark::DoNotOptimize(run.host().display().screenshot());
    }
}
BENCHMARK(StartUpToTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek
