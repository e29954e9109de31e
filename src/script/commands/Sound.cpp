// Music, jingles and sound effects.

#include "platform/audio/Sound.h"

#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/resource/Se.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using SoundDef = AudioCore::SoundDef;

struct Playback {
    float volume = 1;
    float tempo = 1;
};

/// After the sound, a line may give its volume and tempo in percent.
Playback playbackOf(const ScriptRunner::Command& line) {
    const auto factorAt = [&](int32_t index) { return static_cast<float>(line.attr(index).GetInt()) / 100; };
    return line.hasAttr(1) ? Playback{factorAt(1), factorAt(2)} : Playback{};
}

/// Brings the music back after a jingle. To be called every frame until it returns false.
struct MusicRestorer {
    std::weak_ptr<SoundDef> jingle;
    std::shared_ptr<SoundDef> music;

    bool operator()() const {
        const std::shared_ptr<SoundDef> entry = jingle.lock();
        const bool isGone = !entry || (entry->sound && !entry->sound->isAvailable());
        if (isGone)
            return false;
        // One that is not the current music has been set aside, by a battle for one, and will be back.
        if (entry != Audio::GetNowBgm() || Audio::IsBgmPlaying())
            return true;
        Audio::SwapBgm(music);
        return false;
    }
};

} // namespace

/// PLAYBGM: music, [volume, tempo, [above 0 for the map's own instead]].
void ScriptRunner::playMusic() {
    scene->owner->clearTask(GameMain::FANFARE_TASK);
    const Guid mapMusic = scene->map ? scene->map->mapBgm : Guid();
    const Playback playback = playbackOf(*curCommand);
    if (const auto* music = catalog().getItemFromGuid<Resource::Bgm>(intAt(3) > 0 ? mapMusic : guidAt(0)))
        Audio::PlayBgm(music, playback.volume, playback.tempo);
    else
        Audio::StopBgm();
}

/// PLAYJINGLE: music, [volume, tempo, [wait for it]].
Routine ScriptRunner::playJingle() {
    const auto* jingle = catalog().getItemFromGuid<Resource::Bgm>(guidAt(0));
    if (!jingle)
        return {};
    const Playback playback = playbackOf(*curCommand);
    if (const auto current = Audio::GetNowBgm(); current && current->rom == jingle) {
        Audio::PlayBgm(jingle, playback.volume, playback.tempo);
        return {};
    }

    std::shared_ptr<SoundDef> music = Audio::GetNowBgm(true);
    Audio::PlayBgm(jingle, playback.volume, playback.tempo);
    MusicRestorer restore{Audio::GetNowBgm(), std::move(music)};
    if (flagAt(3))
        return waitWhile(std::move(restore));
    scene->owner->pushTask(GameMain::FANFARE_TASK, std::move(restore));
    return {};
}

/// PLAYSE: sound, [volume, tempo].
void ScriptRunner::playSound() {
    unloadSound();
    const Playback playback = playbackOf(*curCommand);
    loadedSeId = SoundHandle::load(catalog().getItemFromGuid<Resource::Se>(guidAt(0)));
    Audio::PlaySound(loadedSeId, 0, playback.volume, playback.tempo);
    // Loading the sound does not count against the script.
    restartTimeBudget();
}

/// STOPSE: sound, or none for all.
void ScriptRunner::stopSound() {
    unloadSound();
    if (guidAt(0) == Guid())
        return Audio::StopAllSound();
    const auto* sound = catalog().getItemFromGuid<Resource::Se>(guidAt(0));
    if (sound && Audio::IsSePlaying(sound)) {
        loadedSeId = SoundHandle::load(sound);
        Audio::PlaySound(loadedSeId, 0, 0, 1);
    }
}

void ScriptRunner::unloadSound() {
    if (loadedSeId < 0)
        return;
    // One task to a sound: a loop that keeps a sound playing would otherwise pile them up.
    const std::string taskName = "Sound " + std::to_string(loadedSeId.id());
    scene->owner->clearTask(taskName);
    scene->owner->pushTask(taskName, [sound = std::exchange(loadedSeId, {})] { return Audio::IsSePlaying(sound); });
}

} // namespace Tavek::Engine
