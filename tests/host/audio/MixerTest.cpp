/*
 * Tests the mixer, its sources and the decoding of clips by the samples that come out. Sources
 * register with a mixer and play on its clock, which moves on with each mix, so successive calls
 * of listen() hear successive stretches of sound. Short made-up clips are compared sample by
 * sample, while longer sounds are recognised by their loudest frequency. Some tests read sound
 * files installed on the system and need them to be there.
 */
#include "host/audio/Mixer.h"

#include <complex>
#include <cstdlib>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "core/Files.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioSource.h"
#include "support/Wav.h"

namespace Tavek::Host {
namespace {

using testing::ElementsAre;
using Testing::ramp;
using Testing::wavFile;

constexpr int rate = Mixer::sampleRate;
constexpr double turn = 2 * std::numbers::pi;
const std::filesystem::path systemSounds = "/usr/share/sounds";

struct Output {
    std::vector<float> left, right;
};

/// In the units of 16-bit samples.
Output listen(Mixer& mixer, size_t length) {
    // Left and right alternate in the mix. Scaling by 32768, a power of two, is exact, so whole
    // sample values can be compared without a tolerance.
    std::vector<float> mixed(length * 2);
    mixer.mix(mixed);
    Output output;
    for (size_t i = 0; i < length; ++i) {
        output.left.push_back(mixed[2 * i] * 32768);
        output.right.push_back(mixed[2 * i + 1] * 32768);
    }
    return output;
}

/// The loudest frequency from 200 to 1000 Hz, to 5 Hz.
int pitchOf(const std::vector<float>& signal) {
    // Correlates the signal with a turning unit vector for each candidate. Every eighth sample is
    // enough as long as rate / 8 stays above twice the highest candidate. Pairs compare by
    // strength first and then by frequency, so silence yields 1000.
    constexpr size_t stride = 8;
    std::pair<double, int> loudest;
    for (int hertz = 200; hertz <= 1000; hertz += 5) {
        std::complex<double> sum;
        for (size_t i = 0; i < signal.size(); i += stride)
            sum += std::polar(1.0, turn * hertz * static_cast<double>(i) / rate) * double{signal[i]};
        loudest = std::max(loudest, {std::abs(sum), hertz});
    }
    return loudest.second;
}

std::shared_ptr<const AudioClip> monoClip(const std::vector<int16_t>& samples) {
    return AudioClip::open(wavFile(rate, 1, samples));
}

TEST(Mixer, StartsAndEndsOnTheScheduledSampleAndCountsAsPlayingMeanwhile) {
    Mixer mixer;
    mixer.advance(3600);
    AudioSource source(mixer, monoClip(ramp(100)));
    source.playAt(mixer.now() + 3.0 / rate, 10);
    // Three silent samples, then four from position 10 on: 11 and 12 in the first stretch, 13 and
    // 14 in the second. The source counts as playing even during the silence before its start.
    source.endAt(mixer.now() + 7.0 / rate);

    EXPECT_TRUE(source.isPlaying());
    EXPECT_THAT(listen(mixer, 5).left, ElementsAre(0, 0, 0, 11, 12));
    EXPECT_EQ(source.position(), 12);
    EXPECT_THAT(listen(mixer, 2).left, ElementsAre(13, 14));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(listen(mixer, 2).left, ElementsAre(0, 0));
}

TEST(Mixer, SumsSourcesWithTheirVolumeAndPanAndClipsTheSum) {
    Mixer mixer;
    AudioSource quiet(mixer, monoClip({1000, 30000}));
    AudioSource panned(mixer, monoClip({400, 30000}));
    quiet.setVolume(0.5f);
    panned.setPan(0.75f);
    quiet.playAt(0, 0);
    panned.playAt(0, 0);

    const Output output = listen(mixer, 3);
    // The first source gives 500 on both sides. A pan of 0.75 leaves the second a quarter on the
    // left and all of it on the right, so 500 + 100 and 500 + 400. In the next sample the right
    // side would be 15000 + 30000 and is cut to 32768.
    EXPECT_THAT(output.left, ElementsAre(600, 22500, 0));
    EXPECT_THAT(output.right, ElementsAre(900, 32768, 0));
}

TEST(Mixer, ARateChangeGoesOnFromWhereTheSourceIsAndNoRatePlaysForEver) {
    Mixer mixer;
    AudioSource source(mixer, monoClip(ramp(100)));
    source.playAt(0, 0);
    listen(mixer, 10);
    source.setRate(2);
    // Ten samples were heard at normal rate, so position 10 comes next, with the value 11, and
    // then every second sample.
    EXPECT_THAT(listen(mixer, 3).left, ElementsAre(11, 13, 15));

    // With none of these rates may a source hang: a clip of 100 samples has to be over within a
    // quarter of a second.
    for (const float badRate : {0.0f, -1.0f, NAN, INFINITY}) {
        source.setRate(badRate);
        source.playAt(mixer.now(), 0);
        listen(mixer, rate / 4);
        EXPECT_FALSE(source.isPlaying()) << badRate;
    }
}

TEST(Mixer, ADevicePullsFromItAndAMissingDeviceIsNoError) {
    Mixer mixer;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(AudioDevice::open(mixer), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::open(mixer);
    // Comes before the assertion, which leaves the test on failure and would otherwise keep the
    // variable set for later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    AudioSource source(mixer, monoClip(ramp(3000)));
    source.playAt(mixer.now(), 0);
    // The device pulls in its own time, so this waits for the end, for about 30 seconds at most.
    for (int tries = 0; tries < 3000 && source.isPlaying(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source.isPlaying());
}

// The figures were measured with other decoders.
TEST(AudioClip, FilesFromElsewherePlayAtTheirPitchAndForTheirLength) {
    const struct {
        const char* file;
        int channels;
        double seconds;
        int hertz;
    } cases[] = {
        {"freedesktop/stereo/phone-outgoing-busy.oga", 1, 23078 / 8000.0, 425},
        {"freedesktop/stereo/dialog-error.oga", 2, 22009 / 44100.0, 500},
        {"sound-icons/piano-3.wav", 1, 12111 / 16000.0, 595},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.file);
        const auto clip = AudioClip::open(readFile(systemSounds / expected.file).value());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), expected.channels);

        Mixer mixer;
        AudioSource source(mixer, clip);
        source.playAt(0, 0);
        // The right side is heard for mono files too, since one channel goes to both sides.
        EXPECT_EQ(pitchOf(listen(mixer, rate / 2).right), expected.hertz);
        EXPECT_NEAR(source.timeOf(clip->length()), expected.seconds, 1e-9);
    }
}

TEST(AudioClip, StereoKeepsItsSidesAndMoreChannelsFoldIntoOne) {
    std::vector<int16_t> samples;
    // Half a second of sound at 22050 Hz, with 440 Hz on the left and 660 Hz on the right. Heard
    // at the mixer's rate, the pitches hold only if the clip is converted from its own rate.
    for (int i = 0; i < 11025; ++i) {
        for (const int hertz : {440, 660})
            samples.push_back(static_cast<int16_t>(9000 * std::sin(turn * hertz * i / 22050)));
    }
    Mixer mixer;
    AudioSource stereo(mixer, AudioClip::open(wavFile(22050, 2, samples)));
    stereo.playAt(0, 0);
    const Output output = listen(mixer, rate / 2);
    EXPECT_EQ(pitchOf(output.left), 440);
    EXPECT_EQ(pitchOf(output.right), 660);

    AudioSource surround(mixer, AudioClip::open(wavFile(rate, 3, {30, 60, 90, 0, 0, 300})));
    surround.playAt(mixer.now(), 0);
    // Three channels become their mean: (30 + 60 + 90) / 3 = 60 and (0 + 0 + 300) / 3 = 100.
    EXPECT_THAT(listen(mixer, 3).right, ElementsAre(60, 100, 0));
}

TEST(AudioClip, AnOggThatIsCutShortIsAsLongAsWhatIsLeftOfIt) {
    constexpr int wholeLength = 294128;
    Bytes ogg = readFile(systemSounds / "freedesktop/stereo/alarm-clock-elapsed.oga").value();
    EXPECT_EQ(AudioClip::open(ogg)->length(), wholeLength);
    EXPECT_FALSE(AudioClip::open(ogg)->isLoaded());

    ogg.resize(ogg.size() * 3 / 4);
    const auto clip = AudioClip::open(ogg);
    ASSERT_NE(clip, nullptr);
    // Just a range is checked, because a cut by bytes does not fall on a known sample.
    EXPECT_THAT(clip->length(), testing::AllOf(testing::Gt(wholeLength / 2), testing::Lt(wholeLength)));
}

// A file that cannot be played gives a null clip and no exception, whether its container, its
// headers or its format values are at fault.
TEST(AudioClip, DamagedFilesGiveNothing) {
    const Bytes ogg = readFile(systemSounds / "freedesktop/stereo/dialog-error.oga").value();
    const Bytes wav = wavFile(8000, 1, ramp(100));
    Bytes scrambled = ogg;
    std::fill_n(scrambled.begin() + 200, 100, 0x55);

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"no sound file", Bytes(500, 'x')},
        {"Ogg cut in its headers", {ogg.begin(), ogg.begin() + 1000}},
        {"Ogg with scrambled headers", scrambled},
        {"WAV cut in its header", {wav.begin(), wav.begin() + 30}},
        {"no samples", wavFile(8000, 1, {})},
        {"no rate", wavFile(0, 1, ramp(100))},
        {"no channels", wavFile(8000, 0, ramp(100))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(AudioClip::open(bytes), nullptr) << name;
}

} // namespace
} // namespace Tavek::Host
