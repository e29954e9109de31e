#include <benchmark/benchmark.h>

#include "database/resource/Character.h"
#include "support/FieldGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;

/// A whole frame without rasterising it, on a square map of range(0) cells a side with range(1) events. A quarter of
/// them walk, and another quarter run parallel scripts.
void playField(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0)), events = static_cast<int>(state.range(1));
    FieldGame game;
    game.map.setSize(side, side);
    game.settings.startX = game.settings.startY = 15;
    const Guid look = game.addCharacter("villager", Colors::Blue).guId;

    // Every other cell of every other row, so that the walkers have room.
    const int perRow = events <= 256 ? 16 : 32;
    for (int i = 0; i < events; ++i) {
        const bool busy = i % 4 == 1;
        Rom::Event& event = game.addEvent({i % perRow * 2, i / perRow * 2},
                                          busy ? FieldGame::Trigger::PARALLEL : FieldGame::Trigger::TALK,
                                          {Line::countUp(i % 100), Line::wait(1)});
        Rom::Event::Sheet& page = event.sheetList.front();
        page.graphic = look;
        if (i % 4 == 0) {
            page.moveType = Rom::Event::MoveType::RANDOM;
            page.moveTiming = 3;
        }
        game.addPage(event, 1, FieldGame::Trigger::TALK, {});
    }
    game.startOnMap();
    game.step(10);
    for (auto _ : state)
        game.step();
}
BENCHMARK(playField)
    ->ArgNames({"side", "events"})
    ->Args({32, 200})
    ->Args({256, 200})
    ->Args({256, 1000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace Tavek::Testing
