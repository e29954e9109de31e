/*
 * Describes a run as a line through one mixer tick and one clip position, and works out positions
 * and end times from that line on demand. The public methods take the mixer's lock, which is
 * recursive because some of them call others. The private helpers take none: addTo runs while the
 * mixer holds the lock.
 */
#include "host/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClip.h"
#include "host/audio/Mixer.h"

namespace Tavek::Host {
namespace {

// A source at rate 0 would never end, and whoever waits for it would wait for ever.
constexpr float minRate = 0.01f;
constexpr float maxRate = 16;

/// Removes the rounding error from a value that is meant to be a whole number of samples.
double snap(double samples) {
    // A start that comes out as 4800.0000001 would otherwise be rounded up to tick 4801 and leave
    // a gap of one sample.
    constexpr double tolerance = 1e-3;
    const double whole = std::round(samples);
    return std::abs(samples - whole) < tolerance ? whole : samples;
}

double toTick(double time) {
    return snap(time * Mixer::sampleRate);
}

float limit(float value, float low, float high, float inPlaceOfNan) {
    return std::isnan(value) ? inPlaceOfNan : std::clamp(value, low, high);
}

// A 44100 Hz clip at rate 1 moves 44100 / 48000 = 0.91875 clip samples a tick.
double stepFor(const AudioClip& clip, float rate) {
    return static_cast<double>(rate) * clip.sampleRate() / Mixer::sampleRate;
}

} // namespace

AudioSource::AudioSource(Mixer& mixer, std::shared_ptr<const AudioClip> clip)
    : mMixer(mixer), mClip(std::move(clip)), mStep(stepFor(*mClip, 1)) {
    // The device thread may be going through the list, so it is changed only under the lock.
    const auto held = mMixer.hold();
    mMixer.mSources.push_back(this);
}

AudioSource::~AudioSource() {
    const auto held = mMixer.hold();
    std::erase(mMixer.mSources, this);
}

void AudioSource::playAt(double time, int32_t position) {
    const auto held = mMixer.hold();
    mScheduled = true;
    mStart = toTick(time);
    mStartPosition = std::clamp(position, 0, mClip->length());
    // Clears the end set for an earlier run, which would otherwise cut this one short.
    mEnd = std::numeric_limits<double>::infinity();
}

void AudioSource::endAt(double time) {
    const auto held = mMixer.hold();
    // A run that has passed is left alone, as a later end could bring it back to life.
    if (isPlaying())
        mEnd = toTick(time);
}

void AudioSource::stop() {
    const auto held = mMixer.hold();
    mScheduled = false;
}

bool AudioSource::isPlaying() const {
    const auto held = mMixer.hold();
    return mScheduled && clock() < endTick();
}

int32_t AudioSource::position() const {
    const auto held = mMixer.hold();
    // Before the run starts, the line would give a position ahead of the starting one, so the
    // start is the earliest tick used.
    const double position = snap(positionAt(std::max(clock(), mStart)));
    return static_cast<int32_t>(std::min<double>(position, mClip->length()));
}

double AudioSource::timeOf(int32_t position) const {
    const auto held = mMixer.hold();
    return tickOf(position) / Mixer::sampleRate;
}

void AudioSource::setVolume(float volume) {
    const auto held = mMixer.hold();
    mVolume = limit(volume, 0, 1, 0);
}

void AudioSource::setPan(float pan) {
    const auto held = mMixer.hold();
    mPan = limit(pan, -1, 1, 0);
}

void AudioSource::setRate(float rate) {
    const auto held = mMixer.hold();
    // A finished run is dropped first: a slower rate would move its end into the future and make
    // it sound again.
    mScheduled = isPlaying();
    if (mScheduled && mStart < clock()) {
        // The line is started afresh at the present clock so that the new rate applies only from
        // here. Otherwise, doubling the rate after 48000 ticks at step 1 would jump from position
        // 48000 to 96000. A run still to come keeps its start.
        mStartPosition = positionAt(clock());
        mStart = clock();
    }
    mStep = stepFor(*mClip, limit(rate, minRate, maxRate, 1));
}

void AudioSource::addTo(std::span<float> output) const {
    if (!mScheduled)
        return;
    const auto length = static_cast<double>(output.size() / Mixer::channels);
    const auto offsetOf = [&](double tick) {
        // Rounding up picks the first whole tick at or after the given one. If one run ends at
        // 100.5 and the next starts there, the first fills tick 100 and the second begins at 101,
        // with no overlap or gap. Ticks outside the buffer become its edges.
        return static_cast<size_t>(std::clamp(std::ceil(tick) - clock(), 0.0, length));
    };
    // Panning only lowers the far side: a pan of 0.5 halves the left and leaves the right at full
    // volume.
    const float leftGain = mVolume * std::min(1.0f, 1 - mPan);
    const float rightGain = mVolume * std::min(1.0f, 1 + mPan);
    const bool isStereo = mClip->channels() > 1;

    for (size_t offset = offsetOf(mStart), end = offsetOf(endTick()); offset < end; ++offset) {
        const double position = positionAt(clock() + static_cast<double>(offset));
        const float left = mClip->valueAt(position, 0);
        const float right = isStereo ? mClip->valueAt(position, 1) : left;
        output[offset * Mixer::channels] += left * leftGain;
        output[offset * Mixer::channels + 1] += right * rightGain;
    }
}

double AudioSource::clock() const {
    return static_cast<double>(mMixer.mClock);
}

double AudioSource::endTick() const {
    // The clip's length is read each time because it can still shrink while the clip loads.
    return std::min(mEnd, snap(tickOf(mClip->length())));
}

} // namespace Tavek::Host
