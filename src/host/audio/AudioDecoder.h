#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <sndfile.h>

#include "core/Bytes.h"

namespace Tavek::Host {

/// Reads a WAV or Ogg Vorbis file in memory, piece by piece. Owned by the clip that it fills.
class AudioDecoder {
public:
    explicit AudioDecoder(Bytes file);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    bool isOpen() const { return mSound && mInfo.samplerate > 0 && mInfo.channels > 0; }
    int32_t sampleRate() const { return mInfo.samplerate; }
    /// More than two channels are folded into one.
    int32_t channels() const { return mInfo.channels == 2 ? 2 : 1; }
    /// What the file says of itself, which may be untrue.
    int64_t statedLength() const { return mInfo.frames; }

    /// The next `length` samples of each channel, interleaved; fewer at the end of the file.
    std::vector<int16_t> read(int32_t length);

private:
    // The file as libsndfile sees it.
    static AudioDecoder& from(void* self) { return *static_cast<AudioDecoder*>(self); }
    static sf_count_t size(void* self) { return std::ssize(from(self).mFile); }
    static sf_count_t tell(void* self) { return from(self).mOffset; }
    static sf_count_t seek(sf_count_t distance, int whence, void* self);
    static sf_count_t readBytes(void* target, sf_count_t wanted, void* self);

    Bytes mFile;
    sf_count_t mOffset = 0;
    SF_INFO mInfo{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> mSound{nullptr, sf_close};
};

} // namespace Tavek::Host
