#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tavek::Host {

/// A decoded sound, mono or stereo, that never changes; shared by the sources that play it.
class AudioClip {
public:
    /// `samples` holds the channels interleaved. The rate and the channel count must be positive.
    AudioClip(int32_t sampleRate, int32_t channels, std::vector<int16_t> samples);

    /// Decodes a WAV or Ogg Vorbis file; null when it is damaged or empty. More than two channels are folded into one.
    static std::shared_ptr<const AudioClip> decode(std::span<const uint8_t> file);

    int32_t sampleRate() const { return mSampleRate; }
    int32_t channels() const { return mChannels; }
    /// In samples of one channel, as are all positions in a clip.
    int32_t length() const { return mLength; }

    /// The signal, -1 to 1, at a position that may lie between two samples.
    float valueAt(double position, int32_t channel) const;

private:
    int32_t mSampleRate;
    int32_t mChannels;
    int32_t mLength;
    std::vector<int16_t> mSamples;
};

} // namespace Tavek::Host
