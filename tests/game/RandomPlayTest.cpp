#include <array>
#include <cstdlib>
#include <iostream>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Numbers.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"
#include "support/Pictures.h"
#include "support/SampleRun.h"

// Random keys and clicks play the sample from a saved game in each of its maps, at frame rates from 144 down to 15 a
// second, and the player must then be able to get back to walking. The sanitizer build turns any fault into a
// failure. CI plays a few hundred frames of each; set TAVEK_SOAK_FRAMES (frames of random play in each run),
// TAVEK_SOAK_SEEDS (runs in each map) and TAVEK_SOAK_FIRST_SEED for a long soak.
namespace Tavek::Testing {
namespace {

using Host::Key;
using Sample::Variant;

int64_t fromEnvironment(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    const std::optional<int32_t> value = text ? parseInt(text) : std::nullopt;
    return value && *value > 0 ? *value : fallback;
}

struct WeightedKey {
    Key key;
    int weight;
    /// How likely a held key is let go in a frame, in percent.
    int release;
};

// Mostly walking, with reading, menus, the camera and test play's keys (which do nothing outside test play).
constexpr WeightedKey KEYS[] = {
    {Key::UpArrow, 12, 4},   {Key::DownArrow, 12, 4},
    {Key::LeftArrow, 12, 4}, {Key::RightArrow, 12, 4},
    {Key::W, 2, 10},         {Key::A, 2, 10},
    {Key::S, 2, 10},         {Key::D, 2, 10},
    {Key::Return, 8, 40},    {Key::Z, 6, 40},
    {Key::Space, 2, 40},     {Key::X, 5, 40},
    {Key::Escape, 2, 40},    {Key::RightControl, 1, 40},
    {Key::C, 2, 40},         {Key::LeftShift, 3, 5},
    {Key::R, 1, 20},         {Key::F, 1, 20},
    {Key::Q, 1, 20},         {Key::E, 1, 20},
    {Key::V, 1, 20},         {Key::K, 1, 20},
    {Key::B, 1, 20},         {Key::F1, 1, 50},
    {Key::F2, 1, 50},
};

/// The shortest and longest frames that the game is played at.
constexpr float FRAME_STEPS[] = {1.0f / 144, 1.0f / 120, 1.0f / 90, 1.0f / 60,
                                 1.0f / 45,  1.0f / 30,  1.0f / 20, 1.0f / 15};

/// Presses and lets go of keys, and clicks anywhere, at random.
class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : mDice(seed) {
        for (const WeightedKey& key : KEYS)
            mTotalWeight += key.weight;
    }

    void act(SampleRun& run) {
        Host::InputState& input = run.host().input();
        input.setPointerButton(false);
        for (const WeightedKey& key : KEYS)
            if (mDown[static_cast<size_t>(key.key)] && percent() < key.release)
                set(input, key.key, false);
        if (percent() < 30)
            set(input, pick().key, true);
        if (percent() < 3) {
            const Host::Display& display = run.host().display();
            const Vector2 onScreen =
                display.toScreen({static_cast<float>(number(0, 959)), static_cast<float>(number(0, 539))});
            input.movePointer({onScreen.x, display.screenHeight() - onScreen.y});
            input.setPointerButton(true);
        }
    }

    int number(int least, int most) { return std::uniform_int_distribution<int>(least, most)(mDice); }

private:
    int percent() { return number(0, 99); }

    const WeightedKey& pick() {
        int roll = number(0, mTotalWeight - 1);
        for (const WeightedKey& key : KEYS)
            if ((roll -= key.weight) < 0)
                return key;
        return KEYS[0];
    }

    void set(Host::InputState& input, Key key, bool down) {
        input.setKey(key, down);
        mDown[static_cast<size_t>(key)] = down;
    }

    std::mt19937_64 mDice;
    int mTotalWeight = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> mDown{};
};

class RandomPlay : public testing::TestWithParam<Variant> {};

TEST_P(RandomPlay, EndsWhereThePlayerCanLeave) {
    const int64_t framesEach = fromEnvironment("TAVEK_SOAK_FRAMES", 240);
    const int64_t seeds = fromEnvironment("TAVEK_SOAK_SEEDS", 1);
    const int64_t firstSeed = fromEnvironment("TAVEK_SOAK_FIRST_SEED", 1);
    const SampleCopy& copy = SampleCopy::of(GetParam());

    int64_t frames = 0, runs = 0;
    for (int64_t seed = firstSeed; seed < firstSeed + seeds; ++seed)
        for (size_t slot = 0; slot < SampleCopy::places().size(); ++slot) {
            RandomPlayer player(seed * 31 + slot);
            // One run in four changes its frame time at every frame.
            const bool jitter = seed % 4 == 0;
            const float frameStep = FRAME_STEPS[player.number(0, std::size(FRAME_STEPS) - 1)];
            const std::string what =
                fmt::format("{}, seed {}, {}, frames of {}", SampleCopy::nameOf(copy.variant), seed,
                            SampleCopy::places()[slot].name,
                            jitter ? std::string("any length") : fmt::format("1/{:.0f} s", 1 / frameStep));
            SCOPED_TRACE(what);

            SampleRun run(copy, seed);
            Host::Clock& clock = run.host().clock();
            clock.setFrameStep(frameStep);
            run.startFromSlot(static_cast<int>(slot));
            for (int64_t frame = 0; frame < framesEach && !run.isOver(); ++frame) {
                if (jitter)
                    clock.setFrameStep(FRAME_STEPS[0] + (FRAME_STEPS[std::size(FRAME_STEPS) - 1] - FRAME_STEPS[0]) *
                                                            static_cast<float>(player.number(0, 1000)) / 1000);
                player.act(run);
                run.step();
            }
            if (!leaveToFreePlay(run, 240)) {
                ADD_FAILURE() << "the player cannot leave: " << run.describe();
                keepPicture(run.host().display().screenshot(),
                            fmt::format("soak-{}-{}-{}", SampleCopy::nameOf(copy.variant), seed, slot));
            }
            frames += run.frames();
            ++runs;
        }
    std::cout << fmt::format("[ soak     ] {}: {} runs, {} frames\n", SampleCopy::nameOf(copy.variant), runs, frames);
}

INSTANTIATE_TEST_SUITE_P(Sample, RandomPlay,
                         testing::Values(Variant{Variant::Battle::Flat, Variant::Movement::Grid},
                                         Variant{Variant::Battle::Flat, Variant::Movement::Free},
                                         Variant{Variant::Battle::Spatial, Variant::Movement::Grid},
                                         Variant{Variant::Battle::Spatial, Variant::Movement::Free}),
                         [](const testing::TestParamInfo<Variant>& info) { return SampleCopy::nameOf(info.param); });

} // namespace
} // namespace Tavek::Testing
