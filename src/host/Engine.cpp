/*
 * Builds the host's services, drives them through each frame and makes the running host reachable
 * through engine(). A frame gathers input, updates the game and the world, draws, and then lets
 * the routines that wait for its end go on.
 */
#include "host/Engine.h"

#include <random>
#include <stdexcept>

#include "core/Guid.h"
#include "core/RunReset.h"
#include "host/assets/AssetStore.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/Mixer.h"
#include "host/input/InputState.h"
#include "host/input/SdlInput.h"
#include "host/render/Display.h"
#include "host/render/FontFace.h"
#include "host/scene/World.h"
#include "host/storage/Preferences.h"

namespace Tavek::Host {
namespace {

// Set at the end of the constructor, so engine() still throws while the services are being built.
Engine* running = nullptr;

uint64_t seedOf(const Options& options) {
    std::random_device entropy;
    return options.seed ? *options.seed : uint64_t{entropy()} << 32 | entropy();
}

} // namespace

// Relies on the order in which the members are declared: the seeds need the options, and the dice
// draw from the seeds.
Engine::Engine(Options options)
    : mOptions(std::move(options)),
      mClock(mOptions.headless),
      mSeeds(seedOf(mOptions)),
      mDice(std::make_unique<Random>(newRandom())) {
    if (running)
        throw std::logic_error("a host is already running");
    // This is the second draw from the seeds, after the dice. Another draw before it would change
    // the Guids of a seeded run.
    Guid::seedGenerator(mSeeds.nextBits());

    mPreferences = std::make_shared<Preferences>(mOptions.saveFolder, mOptions.savedGameSlot);

    mDisplay = std::make_shared<Display>(mOptions);
    mAssets = std::make_shared<AssetStore>(mOptions.gameFolder);

    mInput = std::make_shared<InputState>();
    mMixer = std::make_shared<Mixer>();
    if (!mOptions.headless) {
        mSdlInput = std::make_unique<SdlInput>(*mInput);
        mAudioDevice = AudioDevice::open(*mMixer);
    }

    mWorld = std::make_shared<World>([this] { return mDisplay->screenSize(); });
    mDisplay->show(*mWorld);

    running = this;
}

Engine::~Engine() {
    // Routines end first, while the services that they may use still exist, and engine() works
    // until the resets are done.
    mRoutines.clear();
    RunReset::runAll();
    running = nullptr;
}

void Engine::runFrame(Entry& entry) {
    mClock.beginFrame();
    // Has to precede the resume below, or routines that began to wait in the last frame would
    // still rest.
    mRoutines.beginFrame();
    pumpEvents();
    // Taken after the events, so that the game sees this frame's input.
    mInput->snapshot();

    entry.update();
    mWorld->updateComponents();

    mRoutines.resume(Routine::Wait::NextFrame);
    mWorld->advance(mClock.frameTime());

    // The repaint only fills the canvas, which is rendered over the scene. It comes first as it fits the camera.
    mDisplay->canvas().clear();
    entry.repaint();
    mDisplay->present();

    mRoutines.resume(Routine::Wait::EndOfFrame);
    mWorld->endFrame();

    // Without an audio device, the frame time moves the mixer on.
    if (!mAudioDevice)
        mMixer->advance(mClock.frameTime());
}

void Engine::pumpEvents() {
    mDisplay->pumpEvents([this](const SDL_Event& event) {
        const Point window = mDisplay->windowSize();
        const Point screen = mDisplay->screenSize();
        mSdlInput->handle(event, {window.x, window.y}, {screen.x, screen.y});
    });
}

FontFace& Engine::font() {
    if (!mFont)
        mFont = mAssets->load<FontFace>(AssetKind::Font, "font",
                                        [](const Asset& asset) { return FontFace::decode(asset); });
    // Reached with no font only if the game's own could not be loaded; either result is kept for
    // later calls.
    if (!mFont)
        mFont = FontFace::fallback();
    return *mFont;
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
