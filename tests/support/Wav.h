#pragma once

#include <cstdint>
#include <vector>

#include "support/ByteBuilder.h"

namespace Tavek::Testing {

/// A 16-bit WAV file, spelled out by hand. `samples` holds the channels interleaved.
inline Bytes wavFile(int sampleRate, int channels, const std::vector<int16_t>& samples) {
    ByteBuilder format, data, body;
    format.i16(1).i16(channels).i32(sampleRate).i32(sampleRate * channels * 2).i16(channels * 2).i16(16);
    for (const int16_t sample : samples)
        data.i16(sample);
    body.raw(asBytes("WAVEfmt ")).chunk(format).raw(asBytes("data")).chunk(data);
    return ByteBuilder().raw(asBytes("RIFF")).chunk(body).bytes;
}

/// 1, 2, 3..., so that what is heard tells which sample is playing.
inline std::vector<int16_t> ramp(int length) {
    std::vector<int16_t> samples;
    for (int value = 1; value <= length; ++value)
        samples.push_back(static_cast<int16_t>(value));
    return samples;
}

} // namespace Tavek::Testing
