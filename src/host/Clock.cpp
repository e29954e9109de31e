/*
 * Tells frame time, ticks and calendar time, either from the system's clocks or from a simulated
 * counter. That counter moves by one step in beginFrame and a little with each call of ticks,
 * while preciseNow reads it without moving it.
 */
#include "host/Clock.h"

#include <chrono>
#include <ctime>

namespace Tavek::Host {
namespace {

/// The simulated calendar starts at noon on 1 January 2025.
constexpr std::time_t SIMULATED_EPOCH = 1'735'732'800;

} // namespace

void Clock::beginFrame() {
    if (simulated) {
        lastFrameTime = frameStep;
        // The standard step of 1/60 s adds 166,667 ticks.
        simulatedTicks += std::llround(double{frameStep} * TICKS_PER_SECOND);
    } else {
        const int64_t previous = std::exchange(frameStart, ticks());
        // The first frame has no predecessor to measure from, so it keeps the standard frame time.
        if (frames > 0)
            lastFrameTime = static_cast<float>(frameStart - previous) / TICKS_PER_SECOND;
    }
    ++frames;
}

int64_t Clock::ticks() {
    if (simulated)
        return simulatedTicks += ticksPerQuery;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::pair<DateTime, int32_t> Clock::preciseNow() const {
    using namespace std::chrono;
    const int64_t sinceEpoch = simulated ? SIMULATED_EPOCH * 1000 + simulatedTicks / TICKS_PER_MILLISECOND
                                         : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::time_t seconds = sinceEpoch / 1000;
    // Simulated time is broken down as UTC, so that the machine's time zone can't change the date.
    std::tm time{};
    (simulated ? gmtime_r : localtime_r)(&seconds, &time);
    return {{time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec},
            static_cast<int32_t>(sinceEpoch % 1000)};
}

} // namespace Tavek::Host
