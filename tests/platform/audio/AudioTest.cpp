/*
 * Plays generated clips through the audio layer and compares the mixer's output sample by sample.
 * Most clips are ramps, in which a sample's value tells its position, so a lost, doubled or
 * misplaced sample shows at once; a level clip of 1000 serves where volume matters. The fixture
 * writes the clips and the asset list with their loop points, opens the game and then initializes
 * the audio. A test plays something, lets run or runUnevenly produce frames and hands the
 * recording to loops or to a matcher.
 */
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>

#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/resource/Se.h"
#include "host/audio/Mixer.h"
#include "host/scene/World.h"
#include "platform/gfx/HostUtil.h"
#include "support/GameFolder.h"
#include "support/Wav.h"

namespace Tavek::Engine {
namespace {

using testing::Each;
using Testing::ramp;
using Testing::wavFile;

constexpr int rate = Host::Mixer::sampleRate;
// The samples of one frame at 60 frames per second.
constexpr int frameLength = rate / 60;
// A ramp up to 16000 still fits into 16 bits.
constexpr int clipLength = 16000;
constexpr int loopStart = 3000;
constexpr int loopEnd = 13000;

/// Plays ramps, whose value is their position plus 1, and records the left channel in 16-bit units.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        addFile("theme.wav", wavFile(rate, 1, ramp(clipLength)), loopPoints(loopStart, loopEnd));
        addFile("theme44k.wav", wavFile(44100, 1, ramp(clipLength)), loopPoints(loopStart, loopEnd));
        addFile("plain.wav", wavFile(rate, 1, ramp(clipLength)));
        addFile("overlong.wav", wavFile(rate, 1, ramp(clipLength)), loopPoints(loopStart, 99999));
        addFile("backwards.wav", wavFile(rate, 1, ramp(clipLength)), loopPoints(loopEnd, loopStart));
        addFile("level.wav", wavFile(rate, 1, std::vector<int16_t>(clipLength, 1000)));
        addFile("long.wav", longWav());
        addFile("damaged.wav", asBytes("RIFF"));
        addFile("tagged.wav", taggedWav());
        addFile("good.sli", asBytes("#2.00\nLink { From=900; To=200; Smooth=True; }"));
        addFile("cut.sli", asBytes("Link { To=200; From="));
        // The list is complete only after the last addFile, and it has to be on disk before the
        // game is opened.
        game.files.write("assets", assetList);

        // The output interleaves left and right, so every second value is the left channel.
        // Scaling by 32768 undoes the conversion to floats.
        game.open().mixer().setListener([this](std::span<const float> output) {
            for (size_t i = 0; i < output.size(); i += 2)
                heard.push_back(output[i] * 32768);
        });
        HostUtil::Initialize();
        Audio::Initialize();
    }

    // Adds a new record on every call, even for the same file. A test that needs the same music
    // twice therefore keeps the pointer. The file need not exist.
    template <class Record = Resource::Bgm>
    Record* record(const std::string& file) {
        Record& added = game.add<Record>();
        added.path = pathOf(file);
        return &added;
    }

    static std::string pathOf(const std::string& file) { return Catalog::sResourceDir + file; }

    /// Runs one frame of each length, in samples, and gives what they played.
    std::vector<float> run(const std::vector<int>& lengths = {frameLength}) {
        Host::Entry idle;
        // Each run starts an empty recording, so the positions that a test expects count from the
        // end of the run before.
        heard.clear();
        for (const int length : lengths) {
            // The clock's step decides how many samples the frame plays: length / rate seconds.
            Host::engine().clock().setFrameStep(static_cast<float>(length) / rate);
            Host::engine().runFrame(idle);
        }
        return heard;
    }

    // Splits the samples into frames of very different lengths, so that frame borders fall at odd
    // places in the clip. The last frame is cut to fit: 1000 becomes 800, 37 and 163.
    std::vector<float> runUnevenly(int samples) {
        constexpr int pattern[] = {800, 37, 2900, 801, 1, 1599, 4100, 333};
        std::vector<int> lengths;
        for (; samples > 0; samples -= lengths.back())
            lengths.push_back(std::min(samples, pattern[lengths.size() % std::size(pattern)]));
        return run(lengths);
    }

    /// Whether `signal` is a ramp that is read from `position` on, `step` samples at a time, and jumps from `end` to
    /// `start`.
    static testing::AssertionResult loops(const std::vector<float>& signal, double position, double step = 1,
                                          int start = loopStart, int end = loopEnd) {
        for (size_t i = 0; i < signal.size(); ++i) {
            double expected = position + static_cast<double>(i) * step;
            if (expected >= end)
                expected = start + std::fmod(expected - end + 1e-6, end - start);
            // The tiny addition keeps a position that rounding left just below a full loop from
            // landing at the loop's end. With a loop from 3000 to 13000, position 23000 becomes
            // 3000 again.
            if (std::abs(signal[i] - 1 - expected) > 0.1)
                return testing::AssertionFailure() << "sample " << i << " is " << signal[i] - 1 << ", not " << expected;
        }
        // An empty recording counts as a failure; otherwise a silent listener would pass.
        return testing::AssertionResult(!signal.empty());
    }

    Testing::GameFolder game;

private:
    // The leading tab leaves an empty field between the name and the points: "F", the name,
    // nothing, 3000, 13000.
    static std::string loopPoints(int start, int end) { return fmt::format("\t{}\t{}", start, end); }

    /// Twelve ramps in a row: more than is decoded when a clip is opened.
    static Bytes longWav() {
        std::vector<int16_t> samples(12 * clipLength);
        // The value starts again at 1 with each ramp, which keeps it within 16 bits.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(i % clipLength + 1);
        return wavFile(rate, 1, samples);
    }

    static Bytes taggedWav() {
        // The tags follow the sound data as plain text. LOOPSTART occurs twice, and the later
        // value, 20, is the one that counts.
        Testing::ByteBuilder file{wavFile(rate, 1, ramp(100))};
        return file.raw(asBytes("LOOPSTART=1 LOOPLENGTH=50 LOOPSTART=20")).bytes;
    }

    void addFile(const char* name, ByteView content, const std::string& extras = {}) {
        game.files.write(name, content);
        assetList += fmt::format("F\t{}\t{}\n", name, extras);
    }

    std::string assetList;
    std::vector<float> heard;
};

TEST_F(AudioTest, MusicPlaysItsIntroAndLoopsWithoutASampleLostOrDoubled) {
    Audio::PlayBgm(record("theme.wav"));
    // One sample short of the loop's end, the first pass is still running.
    EXPECT_TRUE(loops(runUnevenly(loopEnd - 1), 0));
    EXPECT_TRUE(Audio::IsBgmPlaying());
    // These samples cross the loop's end four times, the first time right after their first
    // sample.
    EXPECT_TRUE(loops(runUnevenly(35000), loopEnd - 1));
    EXPECT_FALSE(Audio::IsBgmPlaying()) << "only the first pass counts";
}

TEST_F(AudioTest, LoopPointsHoldAtAnyClipRateAndTempo) {
    // The step is the clip's rate over the mixer's, times the tempo: 44100 / 48000 = 0.91875, and
    // 1.5 times that is 1.378125.
    const std::tuple<const char*, float, double> cases[] = {
        {"theme44k.wav", 1, 0.91875}, {"theme.wav", 0.75f, 0.75}, {"theme44k.wav", 1.5f, 1.378125}};
    for (const auto& [file, tempo, step] : cases) {
        Audio::PlayBgm(record(file), 1, tempo);
        EXPECT_TRUE(loops(runUnevenly(60000), 0, step)) << file << " at " << tempo;
    }
}

TEST_F(AudioTest, PlayingTheCurrentMusicAgainChangesItsTempoWithoutLosingThePlace) {
    const Resource::Bgm* theme = record("theme.wav");
    Audio::PlayBgm(theme);
    runUnevenly(1000);
    Audio::PlayBgm(theme, 1, 2);
    EXPECT_TRUE(loops(runUnevenly(12000), 1000, 2));
    Audio::PlayBgm(theme, 1, 0.5f);
    // At double tempo 12000 samples lead from 1000 to 25000. That is 12000 past the loop's end, or
    // 2000 into the loop, hence 5000.
    EXPECT_TRUE(loops(runUnevenly(60000), 5000, 0.5));
}

TEST_F(AudioTest, MissingOrSenselessLoopPointsFallBackOnTheClipsEnds) {
    // An end beyond the clip is replaced by the clip's end while its start stays; points in the
    // wrong order are dropped altogether.
    const std::pair<const char*, int> cases[] = {{"plain.wav", 0}, {"overlong.wav", loopStart}, {"backwards.wav", 0}};
    for (const auto& [file, start] : cases) {
        Audio::PlayBgs(record<Resource::Bgs>(file));
        EXPECT_TRUE(loops(runUnevenly(50000), 0, 1, start, clipLength)) << file;
    }
}

TEST_F(AudioTest, LongMusicIsDecodedAheadOfPlaying) {
    Audio::PlayBgm(record("long.wav"));
    // The clip holds 12 ramps, so 14 lengths also pass its end. As the ramps are alike, the whole
    // can be checked as a loop over one of them.
    EXPECT_TRUE(loops(runUnevenly(14 * clipLength), 0, 1, 0, clipLength));
}

TEST_F(AudioTest, MusicSurvivesAStallLongerThanItsQueuedPasses) {
    Audio::PlayBgm(record("theme.wav"));
    // A single frame of two seconds uses up everything queued. Its own sound is not checked, only
    // that the loop then starts afresh.
    run({2 * rate});
    EXPECT_TRUE(loops(runUnevenly(35000), loopStart));
}

TEST_F(AudioTest, MusicSetAsideResumesWhereItWasUnlessTheLoopWasAboutToEnd) {
    // The positions are folded into the loop: 23100 is 10100 past its end, which gives 3100. In
    // the last case only 1600 samples, two frames, are left before the end, and the loop's start
    // is taken instead.
    const std::pair<int, int> playedAndResumed[] = {
        {2000, 2000}, {loopEnd + 2500, loopStart + 2500}, {23100, loopStart + 100}, {loopEnd - rate / 30, loopStart}};
    Resource::Bgm* jingle = record("level.wav");
    jingle->isLoop = false;

    for (const auto& [played, resumed] : playedAndResumed) {
        SCOPED_TRACE(played);
        Audio::PlayBgm(record("theme.wav"));
        runUnevenly(played);
        // With true the music is taken out of the player, and the returned handle keeps its place.
        const auto theme = Audio::GetNowBgm(true);
        EXPECT_EQ(Audio::GetNowBgm(false), nullptr);

        Audio::PlayBgm(jingle);
        // Without looping the jingle sounds for exactly its length and is followed by silence.
        EXPECT_THAT(runUnevenly(clipLength), Each(1000));
        EXPECT_FALSE(Audio::IsBgmPlaying());
        EXPECT_THAT(run(), Each(0));

        Audio::SwapBgm(theme);
        EXPECT_TRUE(loops(runUnevenly(35000), resumed));
    }
}

TEST_F(AudioTest, SwappingKeepsTheCurrentMusicReplaysAReleasedOneAndSilencesForNull) {
    Audio::PlayBgm(record("theme.wav"));
    run();
    // With false the music stays with the player, so playing another one releases it and loses its
    // place.
    const auto theme = Audio::GetNowBgm(false);
    Audio::SwapBgm(theme);
    EXPECT_TRUE(loops(run(), frameLength));

    Audio::PlayBgm(record("level.wav"));
    run();
    Audio::SwapBgm(theme);
    EXPECT_TRUE(loops(run(), 0));

    Audio::SwapBgm(nullptr);
    EXPECT_THAT(run(), Each(0));
}

TEST_F(AudioTest, EachChannelFollowsItsMasterVolume) {
    Audio::setMasterVolume(0.5f, 0.25f);
    Audio::PlayBgm(record("level.wav"), 0.5f);
    // 1000 x 0.5 for the music master x 0.5 for the music's own factor.
    EXPECT_THAT(run(), Each(250));
    Audio::PlayBgs(record<Resource::Bgs>("level.wav"));
    EXPECT_THAT(run(), Each(250 + 250));
    Audio::PlaySound(Audio::LoadSound(record<Resource::Se>("level.wav")), 0, 0.5f);
    // Effects and background sounds share the second master: 1000 x 0.25 x 0.5 = 125 for the
    // effect.
    EXPECT_THAT(run(), Each(250 + 250 + 125));

    // The music loses its own factor, and an effect that is playing keeps its volume.
    Audio::setMasterVolume(0.5f, 1);
    EXPECT_THAT(run(), Each(500 + 1000 + 125));
    Audio::StopAllSound();
    // Only effects are stopped; the music and the background sound go on.
    EXPECT_THAT(run(), Each(500 + 1000));
}

TEST_F(AudioTest, AnEffectIsOneVoiceThatLastsAsLongAsItsLastHandle) {
    const auto* effect = record<Resource::Se>("theme.wav");
    SoundHandle first = SoundHandle::load(effect);
    SoundHandle second = SoundHandle::load(effect);
    SoundHandle copy = second;
    EXPECT_EQ(first.id(), second.id());

    Audio::PlaySound(first);
    run();
    Audio::PlaySound(second);
    // The second handle restarts the same voice from 0 instead of adding another to the one
    // already playing.
    EXPECT_TRUE(loops(runUnevenly(clipLength), 0, 1, 0, clipLength)) << "effects ignore loop points";
    EXPECT_FALSE(Audio::IsSePlaying(effect));

    Audio::PlaySound(copy);
    first.reset();
    second.reset();
    EXPECT_TRUE(Audio::IsSePlaying(effect));
    copy.reset();
    // With the last handle gone the effect has no id, makes no sound and leaves no object in the
    // world.
    EXPECT_EQ(Audio::GetSeId(effect), -1);
    EXPECT_THAT(run(), Each(0));
    EXPECT_TRUE(Host::engine().world().find("Sound")->children().empty());
}

TEST_F(AudioTest, AnAbsentFileLeavesTheMusicAloneAndADamagedOneIsSilence) {
    Audio::PlayBgm(record("level.wav"));
    Audio::PlayBgm(nullptr);
    Audio::PlayBgm(record("absent.wav"));
    // Neither null nor a missing file replaces the music that is playing.
    EXPECT_THAT(run(), Each(1000));

    Audio::PlayBgm(record("damaged.wav"));
    Audio::PlayBgs(record<Resource::Bgs>("damaged.wav"));
    const SoundHandle effect = SoundHandle::load(record<Resource::Se>("damaged.wav"));
    Audio::PlaySound(effect);
    // Volume changes and swaps must also cope with a clip that could not be decoded.
    Audio::setMasterVolume(1, 1);
    Audio::SwapBgm(Audio::GetNowBgm(true));
    EXPECT_THAT(run(), Each(0));
    EXPECT_FALSE(Audio::IsBgmPlaying() || Audio::IsSePlaying(effect));
}

TEST_F(AudioTest, WhatOutlivesItsRunDoesNotTouchTheNextOne) {
    const auto* effect = record<Resource::Se>("level.wav");
    SoundHandle stale = SoundHandle::load(effect);
    Audio::PlayBgm(record("theme.wav"));
    auto music = Audio::GetNowBgm(true);

    // Opening the game again begins a new run while the two handles of the old one are still held.
    game.open();
    Audio::Initialize();
    const SoundHandle fresh = SoundHandle::load(effect);
    // Ids start over with the run. Without this clash the resets below could not hit the new
    // sound, and the test would prove nothing.
    ASSERT_EQ(fresh.id(), stale.id());
    stale.reset();
    music.reset();
    EXPECT_EQ(Audio::GetSeId(effect), fresh.id());
}

TEST_F(AudioTest, LoopPointsAlsoComeFromTagsAndLoopInformationFiles) {
    Audio::PlayBgm(record("tagged.wav"));
    AudioCore::SoundDef& def = *Audio::GetNowBgm(false);
    const auto points = [&] { return std::pair(def.loopStart, def.loopEnd); };

    EXPECT_TRUE(AudioCore::getLoopPointByMetadata(def));
    // The end is the start plus the length: 20 + 50.
    EXPECT_EQ(points(), std::pair(20, 70));
    // A file that breaks off in the middle is refused and leaves the earlier points as they were.
    EXPECT_FALSE(AudioCore::getLoopPointByKirikiri2Format(pathOf("cut.sli"), def));
    EXPECT_EQ(points(), std::pair(20, 70));
    EXPECT_TRUE(AudioCore::getLoopPointByKirikiri2Format(pathOf("good.sli"), def));
    // From is where the jump happens, the loop's end, and To is where it leads, the loop's start.
    EXPECT_EQ(points(), std::pair(200, 900));
}

} // namespace
} // namespace Tavek::Engine
