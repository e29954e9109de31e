/*
 * Checks which music plays after the music and jingle commands, and how long sounds live once
 * their script has ended or stopped them. Lengths are given in seconds, so a jingle of 0.5 lasts
 * about 30 frames, and the steps are chosen to fall during or after it.
 */
#include "../ScriptTest.h"
#include "database/resource/Bgm.h"
#include "database/resource/Se.h"
#include "platform/audio/Audio.h"

namespace Tavek::Engine {
namespace {

class SoundCommands : public ScriptTest {
protected:
    // The map's music is set before the start, so the theme is already playing when a test begins.
    SoundCommands() {
        fanfare.isLoop = chime.isLoop = false;
        map.mapBgm = theme.guId;
        startOnMap();
    }

    static Guid playing() { return Audio::GetNowBgm() ? Audio::GetNowBgm()->rom->guId : Guid(); }

    Resource::Bgm& theme = addSound<Resource::Bgm>("theme", 20);
    Resource::Bgm& march = addSound<Resource::Bgm>("march", 20);
    Resource::Bgm& fanfare = addSound<Resource::Bgm>("fanfare", 0.5f);
    Resource::Bgm& chime = addSound<Resource::Bgm>("chime", 0.5f);
    Resource::Se& bell = addSound<Resource::Se>("bell", 0.5f);
};

TEST_F(SoundCommands, MusicIsTheNamedOneTheMapsOrNone) {
    // The bell is a sound effect and no music, so nothing plays. A last argument of 1 chooses the
    // map's own theme over the march that is named.
    for (const auto& [line, music] : {std::pair{Command(PLAYBGM, march.guId, 100, 100, 0), march.guId},
                                      {Command(PLAYBGM, bell.guId), Guid()},
                                      {Command(PLAYBGM, march.guId, 100, 100, 1), theme.guId}}) {
        play({line});
        EXPECT_EQ(playing(), music);
    }
}

TEST_F(SoundCommands, TheMusicComesBackAfterJinglesOneWithinTheOther) {
    EXPECT_NEAR(play({Command(PLAYJINGLE, fanfare.guId, 100, 100, 1)}), 32, 8);
    EXPECT_EQ(playing(), theme.guId);

    // The chime interrupts the fanfare, which must resume before the theme does.
    play({Command(PLAYJINGLE, fanfare.guId), Line::wait(5), Command(PLAYJINGLE, chime.guId, 100, 100, 1)});
    EXPECT_EQ(playing(), fanfare.guId);
    step(60);
    EXPECT_EQ(playing(), theme.guId);
}

TEST_F(SoundCommands, NewMusicEndsAJingleForGood) {
    // Whether or not the script waits for its jingle, the march must stay and the theme must not
    // return.
    for (const int waits : {0, 1}) {
        const Runner jingle =
            launch({Command(PLAYBGM, theme.guId), Command(PLAYJINGLE, fanfare.guId, 100, 100, waits)}, Trigger::NONE);
        step(3);
        play({Command(PLAYBGM, march.guId)});
        step(60);
        EXPECT_EQ(jingle->state, State::Stopped);
        EXPECT_EQ(playing(), march.guId);
    }
}

TEST_F(SoundCommands, ASoundOutlivesItsRunnerUntilItHasPlayed) {
    const Runner runner = launch({Command(PLAYSE, bell.guId)});
    step(2);
    runner->finalize();
    // Twelve frames in, the sound is still playing without its runner; after 40 more it has ended
    // and been released.
    step(10);
    EXPECT_TRUE(Audio::IsSePlaying(&live(bell)));
    step(40);
    EXPECT_EQ(Audio::GetSeId(&live(bell)), -1);
}

TEST_F(SoundCommands, StoppingASoundLeavesItToItsHolder) {
    const SoundHandle held = SoundHandle::load(&live(bell));
    Audio::PlaySound(held);
    const Runner runner = launch({Command(STOPSE, bell.guId)});
    step(2);
    runner->finalize();
    step(60);
    // STOPSE and the end of its runner leave the sound loaded, because the handle above still
    // holds it.
    EXPECT_EQ(Audio::GetSeId(&live(bell)), held.id());
}

} // namespace
} // namespace Tavek::Engine
