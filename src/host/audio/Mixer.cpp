/*
 * Sums the voices and moves the audio clock, either for a device's buffer or for a stretch of
 * frame time.
 */
#include "host/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioSource.h"

namespace Tavek::Host {

double Mixer::now() const {
    const auto held = hold();
    return static_cast<double>(mClock) / sampleRate;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    {
        const auto held = hold();
        for (const AudioSource* source : mSources)
            source->addTo(output);
        // Moved only after every source has been added, and under the same lock, since sources
        // place themselves by the clock.
        mClock += std::ssize(output) / channels;
    }
    for (float& value : output)
        value = std::clamp(value, -1.0f, 1.0f);
}

void Mixer::advance(double seconds) {
    const double due = std::max(0.0, seconds) * sampleRate + mRemainder;
    const int64_t length = std::max<int64_t>(0, std::llround(due));
    // At 484.8 samples due, 485 are mixed and -0.2 is carried over, so rounding does not make the
    // clock drift.
    mRemainder = due - static_cast<double>(length);

    if (mListener) {
        std::vector<float> output(static_cast<size_t>(length * channels));
        mix(output);
        mListener(output);
    } else {
        const auto held = hold();
        mClock += length;
    }
}

} // namespace Tavek::Host
