/*
 * Drives the sprite manager on a running map, first by direct calls and at the end through script
 * commands. The results are read back as pixels of the rendered frame or as sprite centres. Moves
 * progress only while frames are stepped, so the number of steps before a check is part of what is
 * tested.
 */
#include "ScriptTest.h"
#include "database/resource/Sprite.h"
#include "support/Pictures.h"

namespace Tavek::Engine {
namespace {

using Testing::boundsOf;
using Testing::IsColor;
using Testing::near;
using Alignment = SpriteManager::Alignment;

class Sprites : public ScriptTest {
protected:
    // Member initializers run before this body, so the flag image is already registered when the
    // map starts.
    Sprites() { startOnMap(); }

    Point centerOf(int slot) const {
        Point center;
        sprites().GetPosition(slot, center.x, center.y);
        return center;
    }

    /// 100 x 50: blue on the left, white on the right.
    const Guid flag =
        addImage<Resource::Sprite>("res/flag.png", Testing::blocks(2, {Colors::Blue, Colors::White}, 50)).guId;
};

TEST_F(Sprites, APictureGrowsAboutItsCentreAndANegativeZoomMirrors) {
    // The position is the top left corner at zoom 100, so the centre is (150, 125) and zoom 200
    // covers x 50 to 250 and y 75 to 175. The probes lie just inside two corners and just outside
    // the left edge.
    sprites().ShowPicture(1, flag, 200, Colors::White, 0, 100, 100, false);
    sprites().ShowPicture(2, flag, -100, 100, Colors::White, 0, 800, 100);
    step();
    const Host::Bitmap shot = picture();
    EXPECT_THAT(shot.at(52, 77), IsColor(Colors::Blue));
    EXPECT_THAT(shot.at(247, 172), IsColor(Colors::White));
    EXPECT_THAT(shot.at(47, 77), testing::Not(IsColor(Colors::Blue)));
    EXPECT_THAT(shot.at(752, 77), IsColor(Colors::White));
    EXPECT_THAT(shot.at(847, 122), IsColor(Colors::Blue));
}

TEST_F(Sprites, ATextIsAlignedAboutItsPosition) {
    // Slot 1 is reused for the three alignments, so a new text replaces the one before it and the
    // bounds cover a single text.
    const auto boundsWith = [&](Alignment alignment) {
        sprites().ShowText(1, "HHHH\nHH\nHHHH", 100, Colors::White, 300, 200, alignment);
        step();
        return boundsOf(picture(), near(Colors::White));
    };
    const Rectangle left = boundsWith(Alignment::Left), right = boundsWith(Alignment::Right);
    const Rectangle centered = boundsWith(Alignment::Center);
    EXPECT_NEAR(left.x, 300, 5);
    EXPECT_NEAR(left.y, 200, 10);
    EXPECT_NEAR(right.x + right.width, 300, 5);
    EXPECT_NEAR(centered.x + centered.width / 2, 300, 3);
    EXPECT_NEAR(centered.y + centered.height / 2, 200, 5);
}

TEST_F(Sprites, AMoveSkipsAtMostThreeFramesAndIsNotHandedToTheNextPicture) {
    sprites().ShowPicture(1, flag, 100, Colors::White, 0, 0, 0, true);
    // A move of 0 frames lands at once: (200, 100) plus half of 100 x 50 gives (250, 125).
    sprites().Move(1, 100, 0, Colors::White, 200, 100);
    EXPECT_EQ(centerOf(1), (Point{250, 125}));

    // A step of 0.1 s is worth six frames at 60 a second but counts as three. Five steps thus make
    // 15 of the 30 frames, halfway from x 250 to 450.
    host().clock().setFrameStep(0.1f);
    sprites().Move(1, 100, 30, Colors::White, 400, 100);
    step(5);
    EXPECT_EQ(centerOf(1), (Point{350, 125}));
    // Shown without a position, the new picture stays at (350, 125). Had it inherited the rest of
    // the move, five more steps would bring it to x 450.
    sprites().ShowPicture(1, flag, 100, Colors::White, 0, true);
    step(5);
    EXPECT_EQ(centerOf(1), (Point{350, 125}));
}

TEST_F(Sprites, OnlyTheScriptsSlotsAreSavedEachWhereItWillComeToRest) {
    // Slots -1 and 1024 are out of range and show nothing. Slot 1000 can be used but is left out
    // of the save.
    for (const int slot : {-1, 1024, 1000, 5})
        sprites().ShowPicture(slot, flag, 100, Colors::White, 9, 10, 10, false);
    sprites().Move(5, 50, 30, Colors::Red, 60, 70);
    sprites().ShowText(2, "text", 100, Colors::White, Alignment::Left);
    sprites().Hide(2);
    EXPECT_FALSE(sprites().isVisible(-1) || sprites().isVisible(1024));

    // No frame has passed since Move, yet slot 5 is saved with its final zoom, colour and place,
    // (60, 70) plus (50, 25). The hidden text in slot 2 is saved too and comes back hidden.
    const std::vector<GameData::Sprite> saved = sprites().save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].zoom, 50);
    sprites().Clear();
    sprites().load(saved);
    EXPECT_FALSE(sprites().isVisible(2) || sprites().isVisible(1000) || sprites().isMoving(5));
    EXPECT_EQ(centerOf(2), (Point{0, 0}));
    EXPECT_EQ(centerOf(5), (Point{110, 95}));
    EXPECT_EQ(sprites().GetColor(5), Colors::Red);
}

TEST_F(Sprites, PictureCommandsReadVariablesAndWaitForTheirMoves) {
    system().Variables[1] = 300;
    system().Variables[2] = 40;
    EXPECT_EQ(play({Command(SPPICTURE, 7, flag, 100, 0xFFFFFFFFu, 1, 0, 0, -2, 1)}), 1);
    EXPECT_FALSE(sprites().isVisible(7));

    // Position kind 2 takes x and y from variables 1 and 2, so (300, 40) puts the centre at (350,
    // 65).
    EXPECT_EQ(play({Command(SPPICTURE, 7, flag, 100, 0xFFFFFFFFu, 2, 1, 2, 0, 1)}), 1 + 30);
    EXPECT_EQ(centerOf(7), (Point{350, 65}));
    // 200 ms are 12 frames. The colour's bytes are read from the highest down as 128, 255, 64 and
    // 32.
    EXPECT_EQ(play({Command(SPMOVE, 7, 100, 200, 1, 0x80FF4020u, 1, 0, 10)}), 1 + 12);
    EXPECT_EQ(sprites().GetColor(7), Color(128, 255, 64, 32));
    EXPECT_EQ(centerOf(7), (Point{50, 35}));
    EXPECT_EQ(play({Command(SPHIDE, 7, 1)}), 1 + 30);
    EXPECT_FALSE(sprites().isVisible(7));
}

} // namespace
} // namespace Tavek::Engine
