/*
 * Forwards static calls to the one AudioCore, which exists from Initialize until Destroy; `core`
 * throws outside that span. The facade itself skips music and background sounds that have no
 * record or file. For effects it also turns records into ids.
 */
#include "platform/audio/Audio.h"

#include <stdexcept>

#include "core/RunReset.h"
#include "database/FileUtil.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"

namespace Tavek::Engine {

std::shared_ptr<AudioCore> Audio::sInstance;

namespace {
const RunReset reset(RunReset::Layer::Platform, Audio::Destroy);
}

void Audio::Initialize() {
    sInstance = std::make_shared<AudioCore>();
}

// Does nothing without an instance, so it can be called repeatedly. The core is emptied explicitly
// because another holder of the pointer could outlive the reset.
void Audio::Destroy() {
    if (sInstance)
        sInstance->Destroy();
    sInstance.reset();
}

void Audio::setMasterVolume(float bgm, float se) {
    core().masterBgmVolume = bgm;
    core().masterSeVolume = se;
    // Reaches the two channels at once; an effect that is already playing keeps its volume until
    // its next PlaySound.
    core().changeVolume();
}

void Audio::PlayBgm(const Resource::Bgm* rom, float volume, float tempo) {
    // This has to be checked before the core is called, since the core stops the current music
    // before it loads the next.
    if (rom && FileUtil::exists(rom->path))
        core().PlayBgm(*rom, volume, tempo);
}

void Audio::StopBgm() {
    core().StopBgm();
}

std::shared_ptr<AudioCore::SoundDef> Audio::GetNowBgm(bool doClear) {
    return core().GetNowBgm(doClear);
}

void Audio::SwapBgm(std::shared_ptr<AudioCore::SoundDef> sound) {
    core().SwapBgm(std::move(sound));
}

bool Audio::IsBgmPlaying() {
    return core().IsBgmPlaying();
}

void Audio::PlayBgs(const Resource::Bgs* rom) {
    if (rom && FileUtil::exists(rom->path))
        core().PlayBgs(*rom);
}

void Audio::StopBgs() {
    core().StopBgs();
}

const Resource::Bgs* Audio::GetNowBgs() {
    return core().GetNowBgs();
}

int32_t Audio::LoadSound(const Resource::Se* rom) {
    return core().LoadSound(rom);
}

void Audio::UnloadSound(const Resource::Se* rom) {
    // A record that is not loaded gives -1, which matches no effect because ids count up from 0.
    UnloadSound(GetSeId(rom));
}

void Audio::UnloadSound(int32_t id) {
    core().UnloadSound(id);
}

int32_t Audio::GetSeId(const Resource::Se* rom) {
    const AudioCore::SoundDef* def = core().SearchSound(rom);
    return def ? def->id : -1;
}

void Audio::PlaySound(int32_t id, float pan, float volume, float tempo) {
    core().PlaySound(id, pan, volume, tempo);
}

bool Audio::IsSePlaying(int32_t id) {
    return core().IsSePlaying(id);
}

bool Audio::IsSePlaying(const Resource::Se* rom) {
    return IsSePlaying(GetSeId(rom));
}

void Audio::StopSound(int32_t id) {
    core().StopSound(id);
}

void Audio::StopAllSound() {
    core().StopAllSound();
}

bool Audio::GetLoopPoint(const std::string& path, int32_t& loopStart, int32_t& loopEnd) {
    // Both points start at 0 and stay so if the reader fails, which gives the caller its zeros.
    AudioCore::SoundDef def;
    const bool found = AudioCore::getLoopPoint(path, def);
    loopStart = def.loopStart;
    loopEnd = def.loopEnd;
    return found;
}

AudioCore& Audio::core() {
    if (!sInstance)
        throw std::logic_error("Audio is not initialised");
    return *sInstance;
}

} // namespace Tavek::Engine
