#include "host/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "core/Log.h"
#include "host/audio/Mixer.h"

namespace Tavek::Host {
namespace {

// About 20 ms: soon enough after a key press, and long enough for a busy machine.
constexpr Uint16 bufferLength = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), static_cast<size_t>(bytes) / sizeof(float)});
}

/// Discards what is written to standard error while it lives.
class MutedErrors {
public:
    MutedErrors() {
        const int sink = ::open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
    }

private:
    int mSaved = dup(STDERR_FILENO);
};

SDL_AudioDeviceID openDefaultDevice(Mixer& mixer) {
    // On a machine without a sound card ALSA prints a page of complaints, and SDL offers no way to stop it.
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::channels,
                               .samples = bufferLength,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (id == 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer) {
    const SDL_AudioDeviceID id = openDefaultDevice(mixer);
    if (id == 0) {
        Log::write(fmt::format("Playing without sound: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(mId);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Tavek::Host
