#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace Tavek::Host {

class AudioSource;

/// Sums the playing sources into interleaved stereo and keeps the audio clock, which counts the samples mixed. Owned by
/// the engine. An audio device calls `mix` from its own thread; without one the engine calls `advance` every frame.
class Mixer {
public:
    static constexpr int32_t sampleRate = 48000;
    static constexpr int32_t channels = 2;

    using Listener = std::function<void(std::span<const float> output)>;

    /// The audio clock in seconds: when the next sample to be mixed will sound.
    double now() const;

    /// Stops the clock for as long as the result lives, so that several calls on sources act at one instant.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> hold() const { return std::unique_lock(mMutex); }

    /// Fills `output` and moves the clock on by its length. Never allocates.
    void mix(std::span<float> output);

    /// Moves the clock on without a device. The sound is only mixed if there is a listener to hand it to.
    void advance(double seconds);
    void setListener(Listener listener) { mListener = std::move(listener); }
    /// The sources that exist, playing or not.
    size_t sourceCount() const {
        const auto lock = hold();
        return mSources.size();
    }

private:
    friend class AudioSource;

    mutable std::recursive_mutex mMutex;
    std::vector<const AudioSource*> mSources;
    int64_t mClock = 0;
    /// The part of a sample that `advance` has still to make up.
    double mRemainder = 0;
    Listener mListener;
};

} // namespace Tavek::Host
