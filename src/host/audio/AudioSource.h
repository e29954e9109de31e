#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

namespace Tavek::Host {

class AudioClip;
class Mixer;

/// One voice of the mixer, playing one clip without looping. It sounds for as long as its owner keeps it, and must not
/// outlive the mixer. Times are seconds on the audio clock and may fall between samples, so a source that starts when
/// another ends continues it seamlessly at any rate.
class AudioSource {
public:
    AudioSource(Mixer& mixer, std::shared_ptr<const AudioClip> clip);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Plays from a clip position to the clip's end, beginning at `time`.
    void playAt(double time, int32_t position);
    /// Cuts the current run short; it can be moved again until it has passed.
    void endAt(double time);
    void stop();

    /// True from the scheduling of a run to its end.
    bool isPlaying() const;
    /// The clip sample that sounds next.
    int32_t position() const;
    /// When the current run reaches a clip position at its present rate.
    double timeOf(int32_t position) const;

    /// 0 to 1.
    void setVolume(float volume);
    /// -1 (left) to 1 (right).
    void setPan(float pan);
    /// Speed and pitch together; 1 is the clip's own.
    void setRate(float rate);

private:
    friend class Mixer;

    /// Adds this voice to `output`, which begins at the mixer's clock.
    void addTo(std::span<float> output) const;

    double clock() const;
    double positionAt(double tick) const { return mStartPosition + (tick - mStart) * mStep; }
    double tickOf(double position) const { return mStart + (position - mStartPosition) / mStep; }
    double endTick() const;

    Mixer& mMixer;
    std::shared_ptr<const AudioClip> mClip;
    float mVolume = 1;
    float mPan = 0;

    // A run is a straight line from the clock to the clip, so mixing changes nothing here and no error adds up. Ticks
    // are the mixer's samples.
    bool mScheduled = false;
    double mStart = 0;
    double mStartPosition = 0;
    /// Clip samples a tick.
    double mStep;
    double mEnd = std::numeric_limits<double>::infinity();
};

} // namespace Tavek::Host
