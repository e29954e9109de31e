#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Bytes.h"

namespace Tavek::Host {

class AudioDecoder;
class Mixer;

/// A sound, mono or stereo, shared by the sources that play it. Decoding a whole piece of music would freeze the game
/// for most of a second, so a clip opens with its first seconds and is given the rest frame by frame.
class AudioClip {
public:
    /// The sample value that stands for a signal of 1.
    static constexpr float fullScale = 32768;

    /// Opens a WAV or Ogg Vorbis file; null when it is damaged or empty.
    static std::shared_ptr<AudioClip> open(Bytes file);
    ~AudioClip();

    int32_t sampleRate() const { return mSampleRate; }
    int32_t channels() const { return mChannels; }
    /// In samples of one channel, as are all positions in a clip. It shrinks if the file ends sooner than it said.
    int32_t length() const { return mLength; }

    bool isLoaded() const { return mDecoder == nullptr; }
    /// Decodes far more than a frame can play. `mixer` may be playing the clip meanwhile.
    void loadMore(const Mixer& mixer);

    /// The signal, -1 to 1, at a position that may lie between two samples; silence where nothing is loaded yet.
    float valueAt(double position, int32_t channel) const;

private:
    /// Samples with their channels interleaved. All blocks but the last are equally long.
    using Block = std::vector<int16_t>;

    explicit AudioClip(std::unique_ptr<AudioDecoder> decoder);

    void append(Block block);

    std::unique_ptr<AudioDecoder> mDecoder;
    int32_t mSampleRate;
    int32_t mChannels;
    int32_t mLength;
    int32_t mLoadedLength = 0;
    std::vector<Block> mBlocks;
};

} // namespace Tavek::Host
