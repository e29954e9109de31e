#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/audio/AudioSource.h"
#include "host/scene/Node.h"

namespace SharpQorAudio {

/// One playing clip, owned by its sound entry. It has a scene object of its own, through which the host steps it.
///
/// One source plays the first pass. A looping sound goes on with two more, which take turns at the loop and are
/// scheduled back to back on the audio clock, so frame times decide when a pass is queued but not when it sounds.
/// Positions are in the clip's samples.
class Sound {
public:
    /// Null when the file is missing or damaged. Sounds of one file share its clip, which goes with the last of them.
    static std::shared_ptr<Sound> load(const std::string& path);
    explicit Sound(std::shared_ptr<Tavek::Host::AudioClip> clip);

    /// Makes the sound jump back from `from` to `to`; negative points stand for the clip's ends.
    void setLoopInfo(int32_t to, int32_t from);

    /// Resumes a paused sound, and starts any other from the beginning.
    void play();
    void pause();
    void stop();
    /// With `oneLoopOnly`, only the first pass counts.
    bool isPlaying(bool oneLoopOnly) const;

    void setVolume(float volume);
    void setPan(float pan);
    void setTempo(float tempo);

    /// False once released, after which the sound does nothing.
    bool isAvailable() const { return mClip != nullptr; }
    void Release();

private:
    class Driver;
    using Source = std::optional<Tavek::Host::AudioSource>;

    void update();
    void queueFinishedPasses();
    void dropClip();
    bool isLoop() const { return mLoopEndSamples > mLoopStartSamples; }
    int32_t resumePosition() const;
    Source& currentSource();
    void scheduleLoopAfter(Source& source);
    void queuePass(Source& source);
    void endAtLoopEnd(Source& source);

    template <class Action>
    void forEachSource(Action action) {
        action(mSourceIntro);
        for (Source& source : mSourceLoopBuf)
            action(source);
    }

    std::shared_ptr<Tavek::Host::AudioClip> mClip;
    Tavek::Host::OwnedNode mSceneObject;
    Source mSourceIntro;
    std::array<Source, 2> mSourceLoopBuf;

    int32_t mLoopStartSamples = -1;
    int32_t mLoopEndSamples = -1;
    std::optional<int32_t> mPauseSamples;
    /// The loop's passes are scheduled for this run.
    bool mIsLoad = false;
    /// A loop pass has begun at some time in this sound's life.
    bool mLooped = false;
    /// The loop source that plays now or next.
    size_t mSourceLoopBufPlayIndex = 0;
    /// When the last scheduled pass ends.
    double mSourceLoopEndDpsTime = 0;
};

} // namespace SharpQorAudio
