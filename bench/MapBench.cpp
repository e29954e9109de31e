#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "host/render/Display.h"
#include "support/MapWorld.h"

namespace Tavek::Testing {
namespace {

using Map = MapWorld::Map;

/// Hills of heights 1 to 9 with lakes between them. A map of 256 x 256 has 2,000 objects and 1,000 stairs.
Map& addHills(MapWorld& world, int side) {
    Map& map = world.addMap(side, side);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const int height = toInt(5 + 4.5 * std::sin(x * PI / 16) * std::cos(z * PI / 16));
            map.setTerrain(x, z, height <= 1 ? MapWorld::WATER : MapWorld::GRASS, std::max(height, 1));
        }
    }

    // The same 64 x 64 pattern over and over, so that the camera sees the same on a map of any size.
    MapWorld::MapObject* kinds[] = {&world.addEll(), &world.addEll()};
    kinds[1]->isAnimated = false;
    for (int tile = 0; tile < side * side / 4096; ++tile) {
        const Point corner{tile % (side / 64) * 64, tile / (side / 64) * 64};
        for (int i = 0; i < 125; ++i) {
            const Point cell = corner + Point{i * 1237 % 64, i * 1237 / 64 % 64};
            MapWorld::place(map, *kinds[i % 2], cell.x, cell.y, i % 4);
            if (i % 2 == 0)
                MapWorld::placeStair(map, cell.x, cell.y ^ 3, Map::ILLEGAL_STAIR_STAT);
        }
    }
    return map;
}

/// Replacing a map by one whose meshes are not cached, up to its first frame.
void loadMap(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    MapWorld world;
    Map& map = addHills(world, static_cast<int>(state.range(0)));
    std::chrono::duration<double, std::milli> longestStep{};
    for (auto _ : state) {
        map.clearCache();
        Routine loading = world.data.setRomImpl(map);
        for (bool more = true; more;) {
            const Clock::time_point start = Clock::now();
            more = loading.step();
            longestStep = std::max<decltype(longestStep)>(longestStep, Clock::now() - start);
        }
        world.host.frame([&] { world.draw({}); });
    }
    state.counters["longest step (ms)"] = longestStep.count();
    state.counters["per cell"] = {static_cast<double>(map.Width() * map.Height()),
                                  benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(loadMap)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A third-person frame, with or without rasterising it.
void drawMap(benchmark::State& state, bool rasterise) {
    MapWorld world;
    world.load(addHills(world, static_cast<int>(state.range(0))));
    const MapWorld::View view{.target = {32, 5, 32}};
    world.picture(view);
    for (auto _ : state) {
        world.host.frame([&] { world.draw(view); });
        if (rasterise)
            benchmark::DoNotOptimize(world.host.engine.display().screenshot());
    }
    state.counters["draw calls"] = world.host.engine.display().stats().drawCalls;
}
BENCHMARK_CAPTURE(drawMap, update, false)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(drawMap, rendered, true)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Tavek::Testing
