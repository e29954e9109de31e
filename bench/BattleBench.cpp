#include <benchmark/benchmark.h>

#include "support/BattleGame.h"

namespace Tavek::Testing {
namespace {

/// Four members against four monsters, from the flash back to the map, without rasterising.
void playBattle(benchmark::State& state) {
    BattleGame game;
    game.options.blindCaptures = true;
    for (const char* name : {"Bo", "Cy", "Di"})
        game.addMember(name);
    const auto& slime = game.addMonster("Slime", 30);
    game.startOnMap();

    double gameSeconds = 0;
    for (auto _ : state) {
        for (const auto& member : game.party().members)
            member->SetLevel(1, *game.main().catalog);
        game.encounter({&slime, &slime, &slime, &slime});
        gameSeconds += game.playOut() * Host::Clock::STANDARD_FRAME_TIME;
    }
    state.counters["times real time"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(playBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek::Testing
