#pragma once

#include <cstdint>
#include <utility>

#include "core/DateTime.h"

namespace Tavek::Host {

/// Frame time, the wall clock and the calendar. A simulated clock depends on nothing outside, so that a run repeats.
class Clock {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr float STANDARD_FRAME_TIME = 1.0f / 60;

    explicit Clock(bool isSimulated) : simulated(isSimulated) {}

    void beginFrame();
    /// Seconds since the frame before, not clamped.
    float frameTime() const { return lastFrameTime; }
    int64_t frameCount() const { return frames; }

    /// The wall clock, in 100 ns ticks from some fixed moment.
    int64_t ticks();
    DateTime now() const { return preciseNow().first; }
    /// With the millisecond.
    std::pair<DateTime, int32_t> preciseNow() const;

    /// The length of a simulated frame.
    void setFrameStep(float seconds) { frameStep = seconds; }
    /// How far the simulated wall clock moves whenever it is read; time budgets would never run out otherwise.
    void setTicksPerQuery(int64_t amount) { ticksPerQuery = amount; }

private:
    bool simulated;
    float frameStep = STANDARD_FRAME_TIME;
    int64_t ticksPerQuery = TICKS_PER_MILLISECOND / 100;

    float lastFrameTime = STANDARD_FRAME_TIME;
    int64_t frames = 0;
    int64_t frameStart = 0;
    int64_t simulatedTicks = 0;
};

} // namespace Tavek::Host
