/*
 * Keeps a sound's reference count in step with its handles. Each handle has only a weak link to
 * the core, so it may outlive it, and then copying or destroying it touches no count.
 */
#include "platform/audio/SoundHandle.h"

#include <utility>

#include "platform/audio/Audio.h"

namespace Tavek::Engine {

SoundHandle::SoundHandle(int32_t id) : mCore(Audio::sInstance), mId(id) {}

SoundHandle::SoundHandle(const SoundHandle& other) : mCore(other.mCore), mId(other.mId) {
    if (const auto core = mCore.lock())
        core->RetainSound(mId);
}

// The source ends with no core and id -1, so its destructor gives nothing back.
SoundHandle::SoundHandle(SoundHandle&& other) noexcept
    : mCore(std::move(other.mCore)), mId(std::exchange(other.mId, -1)) {}

// The argument already owns its reference, so after the swap its destructor gives up the old one,
// also on self-assignment.
SoundHandle& SoundHandle::operator=(SoundHandle other) noexcept {
    std::swap(mCore, other.mCore);
    std::swap(mId, other.mId);
    return *this;
}

SoundHandle::~SoundHandle() {
    if (const auto core = mCore.lock())
        core->UnloadSound(mId);
}

SoundHandle SoundHandle::load(const Resource::Se* rom) {
    return SoundHandle(Audio::LoadSound(rom));
}

} // namespace Tavek::Engine
