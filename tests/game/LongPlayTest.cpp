#include <cstdlib>
#include <iostream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "core/Numbers.h"
#include "database/rom/Map.h"
#include "host/Engine.h"
#include "host/audio/Mixer.h"
#include "host/scene/World.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioCore.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "sample/content/Records.h"
#include "support/SampleRun.h"

// A long session must hold no more than a short one: whatever a map, a battle or a load makes is let go again.
// TAVEK_SOAK_ROUNDS sets the rounds of four map changes, two battles and a load; 50 make a long evening's play.
namespace Tavek::Testing {
namespace {

using Sample::Variant;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MEASURES_MEMORY = false; // The sanitizer's shadow and quarantine dwarf the game's own memory.
#else
constexpr bool MEASURES_MEMORY = true;
#endif

/// What the host and the layer on it hold.
struct Holdings {
    size_t nodes = 0, components = 0, textures = 0, models = 0, particles = 0, soundEffects = 0, sources = 0,
           routines = 0;

    static Holdings now() {
        Holdings held;
        Host::Engine& host = Host::engine();
        const std::vector<Host::Node*> nodes = host.world().nodes(true);
        held.nodes = nodes.size();
        for (const Host::Node* node : nodes)
            held.components += node->components().size();
        const Engine::GraphicsCore& graphics = *Engine::Graphics::sInstance;
        held.textures = graphics.mTextureDictionary.size();
        held.models = graphics.mModelDictionary.size();
        held.particles = graphics.mParticleDictionary.size();
        held.soundEffects = Engine::Audio::sInstance->loadedSoundCount();
        held.sources = host.mixer().sourceCount();
        held.routines = host.routines().runningCount();
        return held;
    }

    bool operator==(const Holdings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("{} nodes, {} components, {} textures, {} models, {} particle systems, {} sound effects, "
                              "{} sources, {} routines",
                              held.nodes, held.components, held.textures, held.models, held.particles,
                              held.soundEffects, held.sources, held.routines);
}

/// The resident set in kilobytes: now, and at its peak.
std::pair<int64_t, int64_t> residentMemory() {
    int64_t now = 0;
    if (FILE* status = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        if (std::fscanf(status, "%ld %ld", &pages, &resident) == 2)
            now = resident * (sysconf(_SC_PAGESIZE) / 1024);
        std::fclose(status);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {now, usage.ru_maxrss};
}

void changeMap(SampleRun& run, const Guid& map, Point cell) {
    Engine::MapScene::ChangeMapParams params;
    params.guid = map;
    params.x = cell.x;
    params.y = cell.y;
    run.mapScene().ChangeMap(std::move(params));
    run.waitForMap();
    ASSERT_TRUE(leaveToFreePlay(run, 120)) << run.describe();
}

/// Counts steps on the moor until the dice call a battle, and plays it to its end.
void battle(SampleRun& run) {
    Engine::MapScene& scene = run.mapScene();
    scene.mapEngine->updateBattleSetting();
    for (int steps = 0; steps < 10'000 && !scene.isBattleLoading && !scene.isBattle; ++steps)
        scene.mapEngine->procEncount();
    ASSERT_TRUE(scene.isBattleLoading || scene.isBattle) << "no encounter on the moor";
    run.stepUntil([&] { return scene.isBattle; });
    ASSERT_TRUE(leaveToFreePlay(run, 600)) << run.describe();
}

void load(SampleRun& run) {
    run.main().DoLoad(0);
    run.main().ChangeScene(Engine::GameMain::Scenes::MAP);
    run.waitForMap();
    ASSERT_TRUE(leaveToFreePlay(run, 120)) << run.describe();
}

/// Four map changes, two battles and a load, which ends in the village.
void playRound(SampleRun& run) {
    using namespace Sample;
    changeMap(run, Maps::field, Arrivals::fieldSouth);
    changeMap(run, Maps::crypt, Arrivals::cryptEntrance);
    changeMap(run, Maps::village, Arrivals::villageSquare);
    changeMap(run, Maps::field, Arrivals::fieldSouth);
    for (int i = 0; i < 2 && !testing::Test::HasFatalFailure(); ++i) {
        battle(run);
        // A lost battle may end at the title.
        if (run.main().getScenes() != Engine::GameMain::Scenes::MAP)
            break;
    }
    load(run);
}

class LongPlay : public testing::TestWithParam<Variant> {};

TEST_P(LongPlay, HoldsWhatOneRoundHeldAndGrowsByUnderFivePercent) {
    const char* text = std::getenv("TAVEK_SOAK_ROUNDS");
    const int rounds = std::max(2, text ? parseInt(text).value_or(2) : 2);
    SampleRun run(SampleCopy::of(GetParam()), 7);
    run.startFromSlot(0);
    ASSERT_TRUE(leaveToFreePlay(run, 120));

    playRound(run);
    const Holdings warm = Holdings::now();
    const int64_t warmMemory = residentMemory().first;
    for (int round = 1; round < rounds && !HasFatalFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        playRound(run);
        EXPECT_EQ(Holdings::now(), warm);
    }
    const auto [memory, peak] = residentMemory();
    std::cout << fmt::format("[ memory   ] {} rounds: {}; resident {} kB after the first round, {} kB at the end, "
                             "peak {} kB\n",
                             rounds, testing::PrintToString(warm), warmMemory, memory, peak);
    if (MEASURES_MEMORY) {
        EXPECT_LT(memory, warmMemory * 105 / 100);
    }
}

// Every map and a battle, as the player runs it without pictures, fits in 100 MB.
TEST(LongPlayMemory, EveryMapAndABattlePeakUnder100Megabytes) {
    if (!MEASURES_MEMORY)
        GTEST_SKIP() << "the sanitizers' memory would be counted";
    SampleRun run(SampleCopy::of({}), 3);
    run.startNewGame();
    for (const SampleCopy::Place& place : SampleCopy::places())
        ASSERT_NO_FATAL_FAILURE(changeMap(run, place.map, place.cell));
    ASSERT_NO_FATAL_FAILURE(changeMap(run, Sample::Maps::field, Sample::Arrivals::fieldSouth));
    ASSERT_NO_FATAL_FAILURE(battle(run));

    const int64_t peak = residentMemory().second;
    std::cout << fmt::format("[ memory   ] peak {} kB\n", peak);
    EXPECT_LT(peak, 100 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Sample, LongPlay,
                         testing::Values(Variant{Variant::Battle::Flat, Variant::Movement::Grid},
                                         Variant{Variant::Battle::Spatial, Variant::Movement::Free}),
                         [](const testing::TestParamInfo<Variant>& info) { return SampleCopy::nameOf(info.param); });

} // namespace
} // namespace Tavek::Testing
