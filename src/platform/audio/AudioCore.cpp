/*
 * Plays music and background sound on one channel each and keeps the effects in a map by id. Every
 * sound starts in loadSoundImpl, which numbers it and sets the loop points of looping ones.
 * Effects count their loads and leave the map at zero, whereas a channel's sound is released as
 * soon as it is stopped. Master volumes are multiplied in when a sound is started, and
 * changeVolume sets them again on the channels only.
 */
#include "platform/audio/AudioCore.h"

#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/resource/Se.h"
#include "platform/audio/Sound.h"

namespace Tavek::Engine {
namespace {

using SharpQorAudio::Sound;
using Entry = std::shared_ptr<AudioCore::SoundDef>;

// Null both for an empty channel and for an entry whose file did not load, so callers need one
// check.
Sound* soundOf(const Entry& entry) {
    return entry ? entry->sound.get() : nullptr;
}

/// An entry whose file did not load stays, so that the file is not tried again and again.
void clearChannel(Entry& channel) {
    if (Sound* sound = soundOf(channel)) {
        // Releasing ends the sound for other holders of the entry too; SwapBgm can later load such
        // an entry again from its record.
        sound->Release();
        channel.reset();
    }
}

} // namespace

void AudioCore::SoundDef::setLoopInfo(int32_t to, int32_t from) {
    loopStart = to;
    loopEnd = from;
}

void AudioCore::SoundDef::applyLoopInfo() const {
    if (sound)
        sound->setLoopInfo(loopStart, loopEnd);
}

void AudioCore::Destroy() {
    StopBgs();
    StopBgm();
    mSoundDictionary.clear();
}

void AudioCore::changeVolume() {
    if (Sound* music = soundOf(mBgmSound))
        music->setVolume(masterBgmVolume);
    if (Sound* background = soundOf(mBgsSound))
        background->setVolume(masterSeVolume);
}

void AudioCore::PlayBgm(const Resource::Bgm& rom, float volume, float tempo) {
    // The same record object must be on the channel with a loaded sound; music that goes on is not
    // played again, as that would restart it.
    const bool goesOn = soundOf(mBgmSound) && mBgmSound->rom == &rom;
    if (!goesOn) {
        StopBgm();
        mBgmSound = loadSoundImpl(rom, rom.isLoop);
    }
    if (Sound* music = soundOf(mBgmSound)) {
        // A master volume of 0.5 and a `volume` of 0.8 give 0.4.
        music->setVolume(masterBgmVolume * volume);
        music->setTempo(tempo);
        if (!goesOn)
            music->play();
    }
}

void AudioCore::StopBgm() {
    clearChannel(mBgmSound);
}

Entry AudioCore::GetNowBgm(bool doClear) {
    if (!doClear || !soundOf(mBgmSound))
        return mBgmSound;
    // The entry leaves the channel without clearChannel, which would release the clip and lose the
    // paused position.
    mBgmSound->sound->pause();
    return std::exchange(mBgmSound, nullptr);
}

void AudioCore::SwapBgm(Entry sound) {
    // Without this check, StopBgm would release the very sound that is to go on.
    if (sound == mBgmSound)
        return;
    StopBgm();
    Sound* music = soundOf(sound);
    if (!music)
        return;
    // A sound that still has its clip resumes where it was paused; a released one is loaded anew
    // and starts from the beginning at normal volume and tempo.
    if (music->isAvailable()) {
        mBgmSound = std::move(sound);
        music->play();
    } else if (const auto* rom = dynamic_cast<const Resource::Bgm*>(sound->rom)) {
        PlayBgm(*rom, 1, 1);
    }
}

bool AudioCore::IsBgmPlaying() const {
    const Sound* music = soundOf(mBgmSound);
    return music && music->isPlaying(true);
}

void AudioCore::PlayBgs(const Resource::Bgs& rom) {
    // An entry whose file failed still carries its record, so asking for it again ends here
    // without another load.
    if (GetNowBgs() == &rom)
        return;
    StopBgs();
    mBgsSound = loadSoundImpl(rom, true);
    if (Sound* background = soundOf(mBgsSound)) {
        background->setVolume(masterSeVolume);
        background->play();
    }
}

void AudioCore::StopBgs() {
    clearChannel(mBgsSound);
}

const Resource::Bgs* AudioCore::GetNowBgs() const {
    // The cast holds because only PlayBgs fills this channel, with a Bgs record.
    return mBgsSound ? static_cast<const Resource::Bgs*>(mBgsSound->rom) : nullptr;
}

int32_t AudioCore::LoadSound(const Resource::Se* rom) {
    if (!rom)
        return -1;
    if (const SoundDef* loaded = SearchSound(rom)) {
        RetainSound(loaded->id);
        return loaded->id;
    }
    const Entry entry = loadSoundImpl(*rom, false);
    // A failed load still returns a fresh id, but one that finds no effect; the next LoadSound
    // tries the file again.
    if (entry->sound)
        mSoundDictionary.emplace(entry->id, entry);
    return entry->id;
}

void AudioCore::RetainSound(int32_t id) {
    if (const auto found = mSoundDictionary.find(id); found != mSoundDictionary.end())
        ++found->second->refCount;
}

void AudioCore::UnloadSound(int32_t id) {
    const auto found = mSoundDictionary.find(id);
    // After two loads the count is 2: the first unload lowers it to 1, the second erases the
    // entry.
    if (found != mSoundDictionary.end() && --found->second->refCount <= 0)
        mSoundDictionary.erase(found);
}

const AudioCore::SoundDef* AudioCore::SearchSound(const Resource::Se* rom) const {
    const Guid wanted = rom ? rom->guId : Guid{};
    for (const auto& [id, entry] : mSoundDictionary) {
        if (entry->rom->guId == wanted)
            return entry.get();
    }
    return nullptr;
}

void AudioCore::PlaySound(int32_t id, float pan, float volume, float tempo) {
    if (Sound* effect = findEffect(id)) {
        effect->setVolume(masterSeVolume * volume);
        effect->setPan(pan);
        effect->setTempo(tempo);
        effect->play();
    }
}

bool AudioCore::IsSePlaying(int32_t id) const {
    const Sound* effect = findEffect(id);
    return effect && effect->isPlaying(true);
}

void AudioCore::StopSound(int32_t id) {
    if (Sound* effect = findEffect(id))
        effect->stop();
}

void AudioCore::StopAllSound() {
    // No null check is needed, because LoadSound stores only entries that have a sound.
    for (const auto& [id, entry] : mSoundDictionary)
        entry->sound->stop();
}

Entry AudioCore::loadSoundImpl(const Resource::ResourceItem& rom, bool isLoop) {
    // Music, background sounds and failed loads use up ids too, so effect ids can have gaps. The
    // default count of 1 stands for this first load.
    auto entry = std::make_shared<SoundDef>(SoundDef{.id = mSoundCount++, .rom = &rom, .sound = Sound::load(rom.path)});
    if (entry->sound && isLoop) {
        // Sound::setLoopInfo raises the start to 0 and takes a negative end as the clip's length,
        // so the whole file loops.
        if (!getLoopPoint(rom.path, *entry))
            entry->setLoopInfo(-1, -1);
        entry->applyLoopInfo();
    }
    return entry;
}

Sound* AudioCore::findEffect(int32_t id) const {
    const auto found = mSoundDictionary.find(id);
    return found == mSoundDictionary.end() ? nullptr : soundOf(found->second);
}

} // namespace Tavek::Engine
