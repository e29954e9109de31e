#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "core/Guid.h"
#include "database/Forward.h"
#include "sample/SampleGame.h"
#include "shell/GameMain.h"
#include "shell/GameRun.h"
#include "support/TempFolder.h"

namespace Tavek::Engine {
class MapScene;
}

namespace Tavek::Testing {

/// The sample game written once for each variant and kept for the whole test program, with a saved game in each of
/// its maps: slot `i` stands in the i-th of `SampleCopy::MAPS`, where the player has control.
class SampleCopy {
public:
    struct Place {
        const char* name;
        Guid map;
        Point cell;
    };
    static const std::vector<Place>& places();

    static const SampleCopy& of(Sample::Variant variant);
    static std::string nameOf(Sample::Variant variant);

    Sample::Variant variant;
    TempFolder game;
    /// Holds the saved games. Copy it for a run that may save.
    TempFolder saves;

private:
    explicit SampleCopy(Sample::Variant variant);
};

/// The real game on a copy of the sample, headless and without pictures, as the player runs it.
class SampleRun {
public:
    /// Plays on its own copy of the saved games. With `pictures`, a screenshot renders the frame.
    explicit SampleRun(const SampleCopy& copy, uint64_t seed, bool pictures = false);
    /// Plays on the saved games of that folder.
    SampleRun(const SampleCopy& copy, uint64_t seed, const std::filesystem::path& saveFolder);

    /// Gives false when the run is over: the game has ended.
    bool step();
    /// Throws std::runtime_error when that takes more frames than `limit`.
    void stepUntil(const std::function<bool()>& done, int limit = 3000);
    /// Runs on from the logo, then loads the slot and waits until its map is there.
    void startFromSlot(int slot);
    /// Runs on from the logo to a new game's first map.
    void startNewGame();
    void waitForMap();

    Host::Engine& host() { return mRun->host(); }
    App::FrameLoop& loop() { return *mLoop; }
    Engine::GameMain& main() const;
    Engine::MapScene& mapScene() const;
    /// Frames run so far.
    int64_t frames() const { return mFrames; }
    bool isOver() const { return mLoop->isOver(); }

    /// The title takes input, or the map does and the hero is not held by anything: no load, battle, game over, lock
    /// or waiting change of map.
    bool mayBeFree() const;
    /// Where the player is and what holds them, for a failure message.
    std::string describe() const;

private:
    std::optional<TempFolder> mOwnSaves;
    std::optional<Engine::GameRun> mRun;
    std::optional<App::FrameLoop> mLoop;
    int64_t mFrames = 0;
};

/// Works the keys like a player who wants to get back to walking: it presses decide to read on, choose and fight, and
/// now and then cancel to close menus, until the hero walks or the title is back. Gives false when that does not
/// happen within `seconds` of game time. Leaves every key up.
bool leaveToFreePlay(SampleRun& run, float seconds);

} // namespace Tavek::Testing
