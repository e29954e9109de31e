#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "database/Forward.h"
#include "platform/audio/AudioCore.h"
#include "platform/audio/SoundHandle.h"

namespace Tavek::Engine {

/// The facade through which the game plays one music (BGM), one background sound (BGS) and any number of sound effects.
/// Volumes run from 0 to 1, pan from -1 to 1, and a tempo of 1 is normal. Missing sounds and unknown ids are silent.
class Audio {
public:
    static void Initialize();
    static void Destroy();

    /// The background sound follows `se`. The music loses the volume that PlayBgm gave it.
    static void setMasterVolume(float bgm, float se);

    /// The current music goes on when there is no such file, and only changes volume and tempo when it is `rom`.
    static void PlayBgm(const Resource::Bgm* rom, float volume = 1, float tempo = 1);
    static void StopBgm();
    /// The current music, or null. With `doClear` it is paused and taken off the channel, for SwapBgm to resume.
    static std::shared_ptr<AudioCore::SoundDef> GetNowBgm(bool doClear = false);
    /// Stops the current music and resumes `sound`; null leaves silence.
    static void SwapBgm(std::shared_ptr<AudioCore::SoundDef> sound);
    /// True only during the music's first pass.
    static bool IsBgmPlaying();

    static void PlayBgs(const Resource::Bgs* rom);
    static void StopBgs();
    static const Resource::Bgs* GetNowBgs();

    /// -1 for null. Each load needs an UnloadSound: hold ids in a SoundHandle.
    static int32_t LoadSound(const Resource::Se* rom);
    static void UnloadSound(const Resource::Se* rom);
    static void UnloadSound(int32_t id);
    /// -1 when the record is not loaded. Takes no reference.
    static int32_t GetSeId(const Resource::Se* rom);
    /// An effect that is still playing starts again.
    static void PlaySound(int32_t id, float pan = 0, float volume = 1, float tempo = 1);
    static bool IsSePlaying(int32_t id);
    static bool IsSePlaying(const Resource::Se* rom);
    static void StopSound(int32_t id);
    /// Stops every sound effect.
    static void StopAllSound();

    /// The loop points that the asset list gives a file; false, with both 0, when it gives none.
    static bool GetLoopPoint(const std::string& path, int32_t& loopStart, int32_t& loopEnd);

    static std::shared_ptr<AudioCore> sInstance;

private:
    /// Throws std::logic_error before Initialize.
    static AudioCore& core();
};

} // namespace Tavek::Engine
