#pragma once

#include <cstdint>
#include <optional>

#include "core/Geometry.h"
#include "host/input/Key.h"

namespace Tavek::Host {
class Engine;
class Entry;
} // namespace Tavek::Host

namespace Tavek::App {

/// Runs a started game frame by frame, at 60 a second in a window, and works its keys and pointer as a user would.
/// Once the run is over, no call runs another frame.
class FrameLoop {
public:
    FrameLoop(Host::Engine& engine, Host::Entry& entry, std::optional<int64_t> frameLimit = {});

    /// The window was closed, the game has ended, or the last frame allowed has run.
    bool isOver() const;
    void runToEnd();

    /// These return false when the run was over before their last frame.
    bool wait(int64_t frames = 1);
    /// Down for some frames, then up for one.
    bool press(Host::Key key, int64_t frames = 1);
    /// Down for a frame and up for one, at a position in window pixels from the top left.
    bool click(Point position);
    void setKey(Host::Key key, bool down);

private:
    void pace();

    Host::Engine& mEngine;
    Host::Entry& mEntry;
    std::optional<int64_t> mFramesLeft;
    /// In the wall clock's ticks.
    int64_t mNextFrameTime = 0;
};

} // namespace Tavek::App
