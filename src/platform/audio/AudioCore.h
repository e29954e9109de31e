#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "database/Forward.h"

namespace SharpQorAudio {
class Sound;
}

namespace Tavek::Engine {

/// The music and background channels, the loaded sound effects and the master volumes. Owned by Audio, which describes
/// the operations.
class AudioCore {
public:
    /// One loaded sound. Dropping the last pointer to it releases the sound.
    struct SoundDef {
        int32_t id = 0;
        int32_t refCount = 1;
        const Resource::ResourceItem* rom = nullptr;
        /// Null when the file could not be loaded.
        std::shared_ptr<SharpQorAudio::Sound> sound;
        /// In samples; -1 for a looping sound whose file has none.
        int32_t loopStart = 0;
        int32_t loopEnd = 0;

        void setLoopInfo(int32_t to, int32_t from);
        /// Makes the sound loop between the two points.
        void applyLoopInfo() const;
    };

    void Destroy();
    void changeVolume();

    void PlayBgm(const Resource::Bgm& rom, float volume, float tempo);
    void StopBgm();
    std::shared_ptr<SoundDef> GetNowBgm(bool doClear);
    void SwapBgm(std::shared_ptr<SoundDef> sound);
    bool IsBgmPlaying() const;

    void PlayBgs(const Resource::Bgs& rom);
    void StopBgs();
    const Resource::Bgs* GetNowBgs() const;

    int32_t LoadSound(const Resource::Se* rom);
    /// Takes another reference to a loaded effect.
    void RetainSound(int32_t id);
    void UnloadSound(int32_t id);
    /// The loaded effect whose record has the same GUID, or null.
    const SoundDef* SearchSound(const Resource::Se* rom) const;
    void PlaySound(int32_t id, float pan, float volume, float tempo);
    bool IsSePlaying(int32_t id) const;
    void StopSound(int32_t id);
    void StopAllSound();
    size_t loadedSoundCount() const { return mSoundDictionary.size(); }

    // Three places for loop points. Each reader leaves `def` as it is when it returns false.

    /// From the asset list, which is where the game's sounds get theirs.
    static bool getLoopPoint(const std::string& path, SoundDef& def);
    /// From LOOPSTART and LOOPLENGTH tags near the start of the file.
    static bool getLoopPointByMetadata(SoundDef& def);
    /// From the "From" and "To" of a loop-information (.sli) file.
    static bool getLoopPointByKirikiri2Format(const std::string& sliPath, SoundDef& def);

    float masterBgmVolume = 1;
    float masterSeVolume = 1;

private:
    std::shared_ptr<SoundDef> loadSoundImpl(const Resource::ResourceItem& rom, bool isLoop);
    SharpQorAudio::Sound* findEffect(int32_t id) const;
    static int32_t getNumberFromByteBuf(std::span<const uint8_t> buf, size_t pos);

    int32_t mSoundCount = 0;
    /// Only effects whose file loaded.
    std::map<int32_t, std::shared_ptr<SoundDef>> mSoundDictionary;
    std::shared_ptr<SoundDef> mBgmSound;
    std::shared_ptr<SoundDef> mBgsSound;
};

} // namespace Tavek::Engine
