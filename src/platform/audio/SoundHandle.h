#pragma once

#include <cstdint>
#include <memory>

#include "database/Forward.h"

namespace Tavek::Engine {

class AudioCore;

/// Holds one reference to a loaded sound effect, and converts to its id: -1 when empty. A copy holds another reference.
class SoundHandle {
public:
    SoundHandle() = default;
    /// Takes over the reference that Audio::LoadSound gave.
    explicit SoundHandle(int32_t id);
    SoundHandle(const SoundHandle& other);
    SoundHandle(SoundHandle&& other) noexcept;
    SoundHandle& operator=(SoundHandle other) noexcept;
    ~SoundHandle();

    /// Empty for null.
    static SoundHandle load(const Resource::Se* rom);
    void reset() { *this = SoundHandle(); }

    int32_t id() const { return mId; }
    operator int32_t() const { return mId; }

private:
    // Ids mean nothing to any core but the one that gave them.
    std::weak_ptr<AudioCore> mCore;
    int32_t mId = -1;
};

} // namespace Tavek::Engine
