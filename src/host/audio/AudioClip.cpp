#include "host/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <sndfile.h>

namespace Tavek::Host {
namespace {

constexpr float fullScale = 32768;
constexpr sf_count_t blockLength = 4096;
// Some 45 minutes of stereo. A small compressed file can unpack to any size.
constexpr size_t maxSamples = size_t{1} << 28;

/// Lets libsndfile read bytes in memory.
struct MemoryFile {
    std::span<const uint8_t> bytes;
    sf_count_t offset = 0;

    static MemoryFile& from(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t size(void* self) { return std::ssize(from(self).bytes); }
    static sf_count_t tell(void* self) { return from(self).offset; }

    static sf_count_t seek(sf_count_t distance, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
        return from(self).offset = origin + std::clamp(distance, -origin, size(self) - origin);
    }

    static sf_count_t read(void* target, sf_count_t wanted, void* self) {
        MemoryFile& file = from(self);
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(self) - file.offset);
        std::copy_n(file.bytes.begin() + file.offset, count, static_cast<uint8_t*>(target));
        file.offset += count;
        return count;
    }
};

int16_t toSample(float value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int16_t>(std::lrint(std::clamp(value * fullScale, -fullScale, fullScale - 1)));
}

/// Appends `block`, averaging every `fold` neighbouring values into one sample.
void append(std::vector<int16_t>& samples, std::span<const float> block, int fold) {
    for (auto first = block.begin(); first != block.end(); first += fold)
        samples.push_back(toSample(std::accumulate(first, first + fold, 0.0f) / static_cast<float>(fold)));
}

} // namespace

AudioClip::AudioClip(int32_t sampleRate, int32_t channels, std::vector<int16_t> samples)
    : mSampleRate(sampleRate),
      mChannels(channels),
      mLength(static_cast<int32_t>(std::ssize(samples) / channels)),
      mSamples(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::decode(std::span<const uint8_t> file) {
    MemoryFile memory{file};
    SF_VIRTUAL_IO io{MemoryFile::size, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!sound || info.samplerate <= 0 || info.channels <= 0)
        return nullptr;

    const int fold = info.channels > 2 ? info.channels : 1;
    std::vector<float> block(static_cast<size_t>(blockLength * info.channels));
    std::vector<int16_t> samples;
    for (sf_count_t count; (count = sf_readf_float(sound.get(), block.data(), blockLength)) > 0;) {
        append(samples, std::span(block).first(static_cast<size_t>(count * info.channels)), fold);
        if (samples.size() > maxSamples || sf_error(sound.get()) != SF_ERR_NO_ERROR)
            return nullptr;
    }
    if (samples.empty())
        return nullptr;
    samples.shrink_to_fit();
    return std::make_shared<AudioClip>(info.samplerate, info.channels / fold, std::move(samples));
}

float AudioClip::valueAt(double position, int32_t channel) const {
    const auto index = static_cast<int32_t>(position);
    const auto at = [&](int32_t offset) {
        const int32_t sample = std::clamp(index + offset, 0, mLength - 1);
        return static_cast<float>(mSamples[static_cast<size_t>(sample * mChannels + channel)]) / fullScale;
    };
    const float before = at(-1), from = at(0), to = at(1), after = at(2);
    const auto t = static_cast<float>(position - index);

    // A Catmull-Rom spline: it passes through every sample, and dulls low-rate clips less than straight lines do.
    const float cubic = 3 * (from - to) + after - before;
    const float square = 2 * before - 5 * from + 4 * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

} // namespace Tavek::Host
