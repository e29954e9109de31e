#pragma once

#include <cstdint>
#include <memory>

namespace Tavek::Host {

class Mixer;

/// The sound card, which pulls from a mixer on a thread of its own for as long as this object lives.
class AudioDevice {
public:
    /// Null when the machine has no usable device.
    static std::unique_ptr<AudioDevice> open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(uint32_t id) : mId(id) {}

    uint32_t mId;
};

} // namespace Tavek::Host
