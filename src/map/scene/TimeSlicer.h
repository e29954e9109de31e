#pragma once

#include "core/Routine.h"
#include "host/Clock.h"
#include "host/Engine.h"

namespace Tavek::Engine {

/// Runs routines of many small steps at as many steps a frame as leave the game responsive.
class TimeSlicer {
public:
    /// Before each step, and so also after the work done since the last run, the frame ends if its time is up.
    Routine run(Routine work) {
        do
            co_await pauseIfDue();
        while (work.step());
    }

    /// Ends the frame here if its time is up, between pieces of work that cannot be cut.
    Routine pauseIfDue() {
        if (now() - lastTime > ONE_FRAME) {
            co_await Routine::nextFrame();
            lastTime = now();
        }
    }

private:
    static constexpr int64_t ONE_FRAME = 16 * Host::Clock::TICKS_PER_MILLISECOND;

    static int64_t now() { return Host::engine().clock().ticks(); }

    int64_t lastTime = now();
};

} // namespace Tavek::Engine
