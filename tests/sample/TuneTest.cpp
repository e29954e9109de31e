/*
 * Records short tunes to Ogg and measures the decoded sound. The tests check that the right pitch
 * sounds at the right time, that the loop points found in the file join without a jump, and that a
 * bar of the wrong length is refused.
 */
#include "sample/sound/Tune.h"

#include <complex>

#include <gmock/gmock.h>

#include "host/assets/AssetList.h"
#include "host/audio/AudioClip.h"
#include "sample/Maths.h"
#include "support/TempFolder.h"

namespace Tavek::Sample {
namespace {

/// At 150 beats a minute.
constexpr int quaver = 4410, bar = 4 * quaver;

Tune shortTune(std::string_view repeated) {
    return {150, Instruments::flute, {"1---", "..5.", "k.h."}, "G: a4 - c#6 - |", repeated};
}

// Correlates one quaver of the first channel with a turning wave of the given pitch. Taking the
// magnitude makes the result independent of phase.
double strengthOf(const Host::AudioClip& clip, double hertz, int start) {
    std::complex<double> sum;
    for (int i = start; i < start + quaver; ++i)
        sum += std::polar(1.0, fullTurn * hertz * i / clip.sampleRate()) * double(clip.valueAt(i, 0));
    return std::abs(sum);
}

TEST(Tune, PlaysItsNotesInTurn) {
    const auto clip = Host::AudioClip::open(shortTune("").record());
    ASSERT_TRUE(clip);
    constexpr double a4 = 440, cSharp6 = 1108.7;
    EXPECT_GT(strengthOf(*clip, a4, 0), 10 * strengthOf(*clip, cSharp6, 0));
    // The second note fills quavers 2 and 3, so this window lies in its later half.
    EXPECT_GT(strengthOf(*clip, cSharp6, 3 * quaver), 3 * strengthOf(*clip, a4, 3 * quaver));
}

TEST(Tune, LoopsWithoutASeamAtThePointsThatPackagingFinds) {
    const Bytes ogg = shortTune("C: e5 g5 e5 . | F,G: a5 - b5 - |").record();
    Testing::TempFolder folder;
    folder.write("tune.ogg", ogg);
    // A bar is 4 * 4410 = 17640 samples, so these are the ends of bars two and four.
    EXPECT_THAT(Host::makeAssetList(folder.path(), Host::scanFolder(folder.path())),
                testing::HasSubstr("\t35280\t70560"));

    const auto clip = Host::AudioClip::open(ogg);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->length(), 4 * bar);
    double signal = 0, difference = 0;
    for (int back = 1; back <= quaver; ++back) {
        signal += std::abs(clip->valueAt(2 * bar - back, 0));
        difference += std::abs(clip->valueAt(2 * bar - back, 0) - clip->valueAt(4 * bar - back, 0));
    }
    EXPECT_LT(difference, signal / 5);
}

TEST(Tune, RefusesABarOfTheWrongLength) {
    // Three quavers where a bar takes four.
    EXPECT_THROW(shortTune("C: e5 g5 e5 |").record(), std::invalid_argument);
}

} // namespace
} // namespace Tavek::Sample
