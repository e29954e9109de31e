#include "host/audio/AudioDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include "core/Log.h"
#include "host/audio/Mixer.h"

namespace Tavek::Host {
namespace {

// About 20 ms: soon enough after a key press, and long enough for a busy machine.
constexpr Uint16 bufferLength = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), static_cast<size_t>(bytes) / sizeof(float)});
}

SDL_AudioDeviceID openDefaultDevice(Mixer& mixer) {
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
