/*
 * Plays a clip through three mixer sources: one for the first pass and two that take turns with
 * the loop. For a looping sound, play lets the first pass end at the loop's end and queues both
 * loop sources behind it. Each frame the driver calls update, which queues finished loop sources
 * again at the end of the chain. mIsLoad marks a running chain, and mSourceLoopEndDpsTime is the
 * mixer time at which its last queued pass ends and the next one starts.
 */
#include "platform/audio/Sound.h"

#include <algorithm>

#include "core/Log.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"
#include "host/audio/AudioClip.h"
#include "host/audio/Mixer.h"
#include "platform/gfx/HostUtil.h"

namespace SharpQorAudio {

namespace Host = Tavek::Host;

namespace {

Host::Mixer& mixer() {
    return Host::engine().mixer();
}

} // namespace

/// Steps the sound every frame. The scene ends before the mixer does, so it also takes the sound's sources with it.
class Sound::Driver : public Host::Component {
public:
    // The pointer is weak because the sound owns the node that carries this driver; a shared one
    // would keep both alive.
    explicit Driver(std::weak_ptr<Sound> sound) : mSound(std::move(sound)) {}

    ~Driver() override {
        if (const auto sound = mSound.lock())
            sound->dropClip();
    }

    void update() override {
        if (const auto sound = mSound.lock())
            sound->update();
    }

private:
    std::weak_ptr<Sound> mSound;
};

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    const std::string name = Tavek::Common::FileUtil::toResourceName(path, true);
    auto clip = Host::engine().assets().load<Host::AudioClip>(
        Host::AssetKind::Sound, name, [](Host::Asset& asset) { return Host::AudioClip::open(std::move(asset.bytes)); });
    if (!clip) {
        Tavek::Log::write("Sound Error : " + name + " could not be loaded.");
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(std::move(clip));
    sound->mSceneObject = Host::OwnedNode(HostUtil::createObject(HostUtil::ParentType::SOUND, name));
    // The driver needs a pointer to the shared sound, so it is attached here and not in the
    // constructor.
    sound->mSceneObject->addComponent<Driver>(sound);
    return sound;
}

Sound::Sound(std::shared_ptr<Host::AudioClip> clip) : mClip(std::move(clip)) {
    forEachSource([&](Source& source) { source.emplace(mixer(), mClip); });
}

void Sound::setLoopInfo(int32_t to, int32_t from) {
    if (!isAvailable())
        return;
    const int32_t length = mClip->length();
    // With a length of 1000, the points 200 and -1 loop from 200 to 1000, and an end of 5000 is
    // cut to 1000.
    mLoopStartSamples = std::clamp(to, 0, length);
    mLoopEndSamples = from < 0 ? length : std::min(from, length);
    if (!isLoop()) {
        mLoopStartSamples = 0;
        mLoopEndSamples = length;
    }
}

void Sound::play() {
    if (!isAvailable())
        return;
    const auto held = mixer().hold();
    // Read before stop, which forgets the paused position.
    const int32_t position = resumePosition();
    stop();
    mSourceIntro->playAt(mixer().now(), position);
    if (isLoop())
        scheduleLoopAfter(mSourceIntro);
}

int32_t Sound::resumePosition() const {
    if (!mPauseSamples)
        return 0;
    // The last 2/30 s before the loop's end are not worth resuming.
    const int64_t margin = int64_t{mClip->sampleRate()} * 2 / 30;
    // At 48000 Hz the margin is 3200 samples: with the loop's end at 100000, a pause at 97000
    // resumes at the loop's start, one at 96000 where it was.
    return isLoop() && mLoopEndSamples < *mPauseSamples + margin ? mLoopStartSamples : *mPauseSamples;
}

void Sound::pause() {
    if (!isAvailable())
        return;
    const auto held = mixer().hold();
    // A pass may have ended since the last update; catching up first makes currentSource the one
    // that is heard.
    queueFinishedPasses();
    if (!isPlaying(false))
        return;
    const int32_t position = currentSource()->position();
    stop();
    // Stored only after stop, which would clear it.
    mPauseSamples = position;
}

void Sound::stop() {
    mIsLoad = false;
    mPauseSamples.reset();
    if (isAvailable())
        forEachSource([](Source& source) { source->stop(); });
}

bool Sound::isPlaying(bool oneLoopOnly) const {
    // A running chain counts as playing even between passes. With `oneLoopOnly`, just the first
    // source counts once a first pass has ended.
    return isAvailable() && (mSourceIntro->isPlaying() || (mIsLoad && !(oneLoopOnly && mLooped)));
}

void Sound::setVolume(float volume) {
    if (isAvailable())
        forEachSource([&](Source& source) { source->setVolume(volume); });
}

void Sound::setPan(float pan) {
    if (isAvailable())
        forEachSource([&](Source& source) { source->setPan(pan); });
}

void Sound::setTempo(float tempo) {
    if (!isAvailable())
        return;
    const auto held = mixer().hold();
    queueFinishedPasses();
    forEachSource([&](Source& source) { source->setRate(tempo); });
    // A new rate changes when the current pass reaches the loop's end, so that time is worked out
    // again and the waiting passes are moved to it.
    if (mIsLoad)
        scheduleLoopAfter(currentSource());
}

void Sound::Release() {
    dropClip();
    mSceneObject.reset();
}

void Sound::dropClip() {
    stop();
    forEachSource([](Source& source) { source.reset(); });
    mClip.reset();
}

void Sound::update() {
    if (isAvailable())
        mClip->loadMore(mixer());
    queueFinishedPasses();
}

void Sound::queueFinishedPasses() {
    if (!mIsLoad)
        return;
    const auto held = mixer().hold();
    // While the first pass plays, both loop sources are already queued behind it.
    if (mSourceIntro->isPlaying())
        return;
    mLooped = true;
    // After a stall that outlasted both passes, the loop starts afresh.
    mSourceLoopEndDpsTime = std::max(mSourceLoopEndDpsTime, mixer().now());
    // Tries each loop source at most once. If only the current one has finished, it is queued
    // again and the index moves to the other, which is playing and ends the search.
    for (size_t tried = 0; tried < mSourceLoopBuf.size() && !currentSource()->isPlaying(); ++tried) {
        queuePass(currentSource());
        mSourceLoopBufPlayIndex = 1 - mSourceLoopBufPlayIndex;
    }
}

Sound::Source& Sound::currentSource() {
    return mSourceIntro->isPlaying() ? mSourceIntro : mSourceLoopBuf[mSourceLoopBufPlayIndex];
}

void Sound::scheduleLoopAfter(Source& source) {
    mIsLoad = true;
    endAtLoopEnd(source);
    // Queues first the source that currentSource turns to next, so the playing order matches the
    // index. A source that is itself playing is left out.
    for (const size_t index : {mSourceLoopBufPlayIndex, 1 - mSourceLoopBufPlayIndex}) {
        if (&mSourceLoopBuf[index] != &source)
            queuePass(mSourceLoopBuf[index]);
    }
}

void Sound::queuePass(Source& source) {
    source->playAt(mSourceLoopEndDpsTime, mLoopStartSamples);
    endAtLoopEnd(source);
}

// Makes the end of this pass the start of the next: each queuePass begins at the stored time and
// then moves it on by one pass.
void Sound::endAtLoopEnd(Source& source) {
    mSourceLoopEndDpsTime = source->timeOf(mLoopEndSamples);
    source->endAt(mSourceLoopEndDpsTime);
}

} // namespace SharpQorAudio
