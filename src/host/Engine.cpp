#include "host/Engine.h"

#include <random>
#include <stdexcept>

#include "core/Guid.h"
#include "core/RunReset.h"

namespace Tavek::Host {
namespace {

Engine* running = nullptr;

uint64_t seedOf(const Options& options) {
    std::random_device entropy;
    return options.seed ? *options.seed : uint64_t{entropy()} << 32 | entropy();
}

} // namespace

Engine::Engine(Options options)
    : mOptions(std::move(options)),
      mClock(mOptions.headless),
      mSeeds(seedOf(mOptions)),
      mDice(std::make_unique<Random>(newRandom())) {
    if (running)
        throw std::logic_error("a host is already running");
    Guid::seedGenerator(mSeeds.nextBits());

    // Saved games.

    // The window.

    // Assets.

    // Input and sound.

    // The scene.

    running = this;
}

Engine::~Engine() {
    mRoutines.clear();
    RunReset::runAll();
    running = nullptr;
}

void Engine::runFrame(Entry& entry) {
    mClock.beginFrame();
    mRoutines.beginFrame();
    // Pump events and snapshot the input.

    entry.update();
    // Component callbacks.

    mRoutines.resume(Routine::Wait::NextFrame);
    // Animators and particles.

    // Render the scene.

    entry.repaint();
    // Present.

    mRoutines.resume(Routine::Wait::EndOfFrame);
    // Deferred destruction.

    // The headless mixer's frame of samples.
}

Engine& engine() {
    if (!running)
        throw std::logic_error("no host is running");
    return *running;
}

bool hasEngine() {
    return running != nullptr;
}

} // namespace Tavek::Host
