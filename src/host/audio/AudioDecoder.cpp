/*
 * Decodes a sound file held in memory by giving libsndfile callbacks that read from the byte
 * buffer at a shared offset. The library gets this object's address as its user data, so the
 * object must stay where it is while the sound is open.
 */
#include "host/audio/AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "host/audio/AudioClip.h"

namespace Tavek::Host {
namespace {

int16_t toSample(float value) {
    constexpr float scale = AudioClip::fullScale;
    // A signal of 1 scales to 32768, one more than 16 bits hold, so it is clamped to 32767. NaN is
    // caught first because clamping would let it through.
    return std::isnan(value) ? 0 : static_cast<int16_t>(std::lrint(std::clamp(value * scale, -scale, scale - 1)));
}

} // namespace

AudioDecoder::AudioDecoder(Bytes file) : mFile(std::move(file)) {
    SF_VIRTUAL_IO io{size, seek, readBytes, nullptr, tell};
    mSound.reset(sf_open_virtual(&io, SFM_READ, &mInfo, this));
}

std::vector<int16_t> AudioDecoder::read(int32_t length) {
    std::vector<float> values(static_cast<size_t>(length) * mInfo.channels);
    const sf_count_t count = std::max<sf_count_t>(0, sf_readf_float(mSound.get(), values.data(), length));

    // Six channels give a fold of 6, so each output sample is the average of six values. Mono and
    // stereo give 1 and pass unchanged.
    const int fold = mInfo.channels / channels();
    std::vector<int16_t> samples(static_cast<size_t>(count * channels()));
    const float* next = values.data();
    for (int16_t& sample : samples) {
        sample = toSample(std::accumulate(next, next + fold, 0.0f) / static_cast<float>(fold));
        next += fold;
    }
    return samples;
}

sf_count_t AudioDecoder::seek(sf_count_t distance, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
    // Clamping the distance keeps the offset between 0 and the file size, which readBytes relies
    // on.
    return from(self).mOffset = origin + std::clamp(distance, -origin, size(self) - origin);
}

sf_count_t AudioDecoder::readBytes(void* target, sf_count_t wanted, void* self) {
    AudioDecoder& decoder = from(self);
    const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(self) - decoder.mOffset);
    std::copy_n(decoder.mFile.begin() + decoder.mOffset, count, static_cast<uint8_t*>(target));
    decoder.mOffset += count;
    return count;
}

} // namespace Tavek::Host
