#include "host/Engine.h"

#include <random>
#include <stdexcept>

#include "core/Guid.h"
#include "core/RunReset.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/Mixer.h"
#include "host/input/InputState.h"
#include "host/input/SdlInput.h"
#include "host/storage/Preferences.h"
#include "host/assets/AssetStore.h"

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

    mPreferences = std::make_shared<Preferences>(mOptions.saveFolder);


    mAssets = std::make_shared<AssetStore>(mOptions.gameFolder);

    mInput = std::make_shared<InputState>();
    mMixer = std::make_shared<Mixer>();
    if (!mOptions.headless) {
        mSdlInput = std::make_unique<SdlInput>(*mInput);
        mAudioDevice = AudioDevice::open(*mMixer);
    }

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
    // Pump events.
    mInput->snapshot();

    entry.update();
    // Component callbacks.

    mRoutines.resume(Routine::Wait::NextFrame);
    // Animators and particles.

    // Render the scene.

    entry.repaint();
    // Present.

    mRoutines.resume(Routine::Wait::EndOfFrame);
    // Deferred destruction.

    if (!mAudioDevice)
        mMixer->advance(mClock.frameTime());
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
