/*
 * Plays small hand-built effects and checks their node positions, picture, flash colours, sounds
 * and end. A test fills the key frames of `effect` through frame(), then play() hands them to the
 * player and update() moves the time on. An update shows the time reached so far before it adds
 * its own step, so a state is seen one update late.
 */
#include "battle/view/EffectDrawer.h"

#include <gmock/gmock.h>

#include "database/resource/EffectSource.h"
#include "database/resource/Se.h"
#include "platform/audio/Audio.h"
#include "support/GameFolder.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "support/Wav.h"

namespace Tavek::Engine {
namespace {

using Rom::Effect;
using Testing::IsColor;
using enum Effect::InterpolateType;

class Effects : public testing::Test {
protected:
    Effects() {
        const Bytes png = Host::encodePng(Testing::blocks(2, {Colors::Red, Colors::Blue}, 20));
        auto& sheet = game.addResource<Resource::EffectSource>("res/sheet.png", png);
        sheet.xDiv = 2;
        effect.graphic = sheet.guId;
        // The difference of the two addresses is the index, 0 or 1, so `sound` has to be a
        // reference into the array.
        for (auto& sound : sounds)
            sound = &game.addResource<Resource::Se>(fmt::format("res/{}.wav", &sound - sounds),
                                                    Testing::wavFile(8000, 1, Testing::ramp(8000)));
        host.emplace(game.options);
        Audio::Initialize();
    }

    Effect::Frame& frame(int timing) { return *effect.getFrameByTiming(timing, true); }

    void play() {
        player.load(&effect, game.authored);
        player.initialize();
    }

    /// Shows the state at that time, after the one at 0.
    void playTo(float time) {
        play();
        player.update(true, time);
        player.update(true, 1);
    }

    Testing::GameFolder game;
    Resource::Se* sounds[2]{};
    std::optional<Testing::TestHost> host;
    Effect effect;
    EffectDrawer player;
};

TEST_F(Effects, TheKeyAtTheEndOfASegmentEasesIt) {
    // The node at index 200 has a cell but no position key, and the list of positions is expected
    // to leave it out.
    frame(0).nodes = {{.posScale = {{}}, .cell = {{}}}, {.index = 200, .cell = {{}}}};
    // Half way through, EASE_IN gives 1 - 0.5² = 0.75 and EASE_OUT 0.5² = 0.25; the cubic pair
    // gives 87.5 and 12.5, which lose their fractions.
    for (const auto& [type, x] :
         {std::pair{NONE, 0}, {LINEAR, 50}, {EASE_IN, 75}, {EASE_OUT, 25}, {EASE_IN_3X, 87}, {EASE_OUT_3X, 12}}) {
        frame(10).nodes = {{.posScale = {{.x = 100, .interpolate = type}}}};
        playTo(5);
        ASSERT_EQ(player.getAvailableNodePosList().size(), 1u);
        EXPECT_EQ(player.getAvailableNodePosList()[0].x, x);
    }
}

TEST_F(Effects, DrawTheirCellsOverTheFlash) {
    frame(0).nodes = {{.posScale = {{.x = 50, .scaleX = 200, .scaleY = 100}}, .cell = {{.srcX = 1}}}};
    frame(0).screenFlash = {{{0, 200, 0, 255}}};
    frame(10).screenFlash = {{{0, 0, 0, 255, true}}};
    // No earlier key sets this colour, so it starts from white: half way from 255 to 55 is 155.
    frame(10).targetFlash = {{{55, 255, 255, 255, true}}};
    playTo(5);

    const Host::Bitmap picture = host->picture([&] { player.draw(300, 200); });
    EXPECT_THAT(picture.at(5, 500), IsColor({0, 100, 0}));
    // The 20 pixel cell is doubled in width and centred on 300 + 50, which puts its left edge at
    // 350 - 20 = 330.
    EXPECT_EQ(Testing::boundsOf(picture, Testing::near(Colors::Blue)), (Rectangle{330, 190, 40, 20}));
    EXPECT_EQ(player.getNowTargetColor(), Color(155, 255, 255));
}

TEST_F(Effects, StartOneSoundAnUpdateAndEndAnUpdateAfterTheLastKey) {
    frame(0);
    frame(1).se = sounds[0]->guId;
    frame(2).se = sounds[1]->guId;
    play();
    player.update(true, 5);
    EXPECT_FALSE(player.isEndPlaying);

    // Time 5 is past both sound keys, yet one sound starts per update; the second has to wait
    // although the effect has already ended.
    player.update(true, 1);
    EXPECT_TRUE(player.isEndPlaying);
    EXPECT_TRUE(Audio::IsSePlaying(sounds[0]));
    EXPECT_FALSE(Audio::IsSePlaying(sounds[1]));
    player.update(true, 1);
    EXPECT_TRUE(Audio::IsSePlaying(sounds[1]));
}

TEST_F(Effects, HaveEndedOnceFinalizedInMidPlay) {
    effect.nodeNum = -1;
    frame(0).targetFlash = {{{255, 0, 0, 255}}};
    frame(60);
    playTo(5);
    ASSERT_FALSE(player.isEndPlaying);

    player.finalize();
    EXPECT_TRUE(player.isEndPlaying);
    EXPECT_EQ(player.getNowTargetColor(), Colors::White);
}

} // namespace
} // namespace Tavek::Engine
