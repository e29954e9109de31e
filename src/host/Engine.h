#pragma once

#include <memory>

#include "core/Random.h"
#include "host/Clock.h"
#include "host/Entry.h"
#include "host/Options.h"
#include "host/RoutineScheduler.h"

namespace Tavek::Host {

class AssetStore;
class AudioDevice;
class Display;
class FontFace;
class InputState;
class Mixer;
class Preferences;
class SdlInput;
class World;

/// The host: it owns every service and runs the frames. One exists at a time, and its end resets every
/// process-wide static (see RunReset).
class Engine {
public:
    explicit Engine(Options options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void runFrame(Entry& entry);

    const Options& options() const { return mOptions; }
    Clock& clock() { return mClock; }
    RoutineScheduler& routines() { return mRoutines; }
    AssetStore& assets() { return *mAssets; }
    Preferences& preferences() { return *mPreferences; }
    Display& display() { return *mDisplay; }
    InputState& input() { return *mInput; }
    Mixer& mixer() { return *mMixer; }
    World& world() { return *mWorld; }
    /// The game's "font", else the fallback face.
    FontFace& font();

    /// The game's dice. What only decorates, such as particles, takes a generator of its own from `newRandom`.
    Random& random() { return *mDice; }
    Random newRandom() { return Random(mSeeds.nextBits()); }
    /// Lets a test script the rolls.
    void replaceRandom(std::unique_ptr<Random> dice) { mDice = std::move(dice); }

private:
    void pumpEvents();

    Options mOptions;
    Clock mClock;
    Random mSeeds;
    std::unique_ptr<Random> mDice;
    RoutineScheduler mRoutines;
    std::shared_ptr<Preferences> mPreferences;
    std::shared_ptr<Display> mDisplay;
    std::shared_ptr<AssetStore> mAssets;
    std::shared_ptr<FontFace> mFont;
    std::shared_ptr<InputState> mInput;
    std::shared_ptr<Mixer> mMixer;
    std::unique_ptr<SdlInput> mSdlInput;
    std::unique_ptr<AudioDevice> mAudioDevice;
    std::shared_ptr<World> mWorld;
};

/// The running host. Throws std::logic_error when there is none.
Engine& engine();
bool hasEngine();

} // namespace Tavek::Host
