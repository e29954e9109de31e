#include "host/audio/AudioClip.h"

#include <algorithm>

#include "core/Numbers.h"
#include "host/audio/AudioDecoder.h"
#include "host/audio/Mixer.h"

namespace Tavek::Host {
namespace {

constexpr int32_t blockLength = 1 << 14;
// About three seconds, which covers the slow frames of a map change.
constexpr int32_t openingLength = 8 * blockLength;
// Some 45 minutes. A small compressed file can unpack to any size.
constexpr int32_t maxLength = 1 << 27;

} // namespace

AudioClip::AudioClip(std::unique_ptr<AudioDecoder> decoder)
    : mDecoder(std::move(decoder)),
      mSampleRate(mDecoder->sampleRate()),
      mChannels(mDecoder->channels()),
      mLength(clampToInt(mDecoder->statedLength(), 0, maxLength)) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::open(Bytes file) {
    auto decoder = std::make_unique<AudioDecoder>(std::move(file));
    if (!decoder->isOpen())
        return nullptr;
    const std::shared_ptr<AudioClip> clip(new AudioClip(std::move(decoder)));
    // Looping needs the length, so a file that states no credible one is read to its end.
    while (!clip->isLoaded() && (clip->mLoadedLength < openingLength || clip->mLength == maxLength))
        clip->append(clip->mDecoder->read(blockLength));
    return clip->mLength > 0 ? clip : nullptr;
}

void AudioClip::loadMore(const Mixer& mixer) {
    if (isLoaded())
        return;
    Block block = mDecoder->read(blockLength);
    const auto held = mixer.hold();
    append(std::move(block));
}

void AudioClip::append(Block block) {
    const int32_t added = countOf(block) / mChannels;
    mBlocks.push_back(std::move(block));
    mLoadedLength += added;
    if (added < blockLength || mLoadedLength >= mLength) {
        mLength = mLoadedLength;
        mDecoder.reset();
    }
}

float AudioClip::valueAt(double position, int32_t channel) const {
    const auto index = static_cast<int32_t>(position);
    if (index >= mLoadedLength)
        return 0;
    const auto at = [&](int32_t offset) {
        const int32_t sample = std::clamp(index + offset, 0, mLoadedLength - 1);
        return static_cast<float>(mBlocks[sample / blockLength][sample % blockLength * mChannels + channel]) /
               fullScale;
    };
    const float before = at(-1), from = at(0), to = at(1), after = at(2);
    const auto t = static_cast<float>(position - index);

    // A Catmull-Rom spline: it passes through every sample, and dulls low-rate clips less than straight lines do.
    const float cubic = 3 * (from - to) + after - before;
    const float square = 2 * before - 5 * from + 4 * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

} // namespace Tavek::Host
