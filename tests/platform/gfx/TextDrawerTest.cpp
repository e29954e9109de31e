/*
 * Checks how text is aligned, shortened, split and fitted, using characters of a known width so
 * that positions can be worked out by hand. Drawing tests read the last destination recorded by
 * the canvas fixture, while the others look only at returned values. The width limits tested here
 * are strict: text exactly as wide as the limit does not fit.
 */
#include "platform/gfx/TextDrawer.h"

#include "platform/gfx/CanvasFixture.h"

namespace Tavek::Engine {
namespace {

using testing::ElementsAre;
using H = TextDrawer::HorizontalAlignment;
using V = TextDrawer::VerticalAlignment;

class TextDrawerTest : public Testing::CanvasFixture {
protected:
    /// Where the text itself was drawn, after any outline.
    static Point takePosition() {
        const Rectangle last = takeDestinations().back();
        return {last.x, last.y};
    }

    TextDrawer drawer;
};

// The Chinese characters of these tests are as wide as the font's size: 24 pixels.

TEST_F(TextDrawerTest, OffsetsAreMadeOfTruncatedHalves) {
    // 200 / 2 - 101 / 2 is 100 - 50 = 50 in whole numbers, not 49.5.
    EXPECT_EQ(TextDrawer::CalcTextDrawOffset(200, 101, H::Center), Vector2(50, 0));
    EXPECT_EQ(TextDrawer::CalcTextDrawOffset(200, 101, H::Right), Vector2(99, 0));
    // Text higher than its area gets a negative offset: 5 - 15 = -10.
    EXPECT_EQ(TextDrawer::CalcTextDrawOffset(11, 30, V::Center), Vector2(0, -10));
    // An unknown alignment value gives no offset.
    EXPECT_EQ(TextDrawer::CalcTextDrawOffset(11, 30, V{7}), Vector2(0, 0));
}

TEST_F(TextDrawerTest, TextIsAlignedInAnAreaOrAboutAPoint) {
    const int height = toInt(drawer.MeasureString("国").y);
    // Without an area the text is centred on the point: two characters are 48 wide, so x = 100 -
    // 24 = 76.
    drawer.DrawString("王国", {100, 100}, H::Center, V::Center, Colors::White);
    EXPECT_EQ(takePosition(), (Point{76, 100 - height / 2}));
    // In an area 200 wide the right edge is at 300, and 300 - 48 = 252.
    drawer.DrawString("王国", {100, 100}, Vector2{200, 50}, H::Right, V::Bottom, Colors::White);
    EXPECT_EQ(takePosition(), (Point{252, 150 - height}));
    drawer.DrawString("王国", {100, 100}, 200, H::Right, Colors::White, 0.5f);
    EXPECT_EQ(takePosition(), (Point{276, 100}));
    // At font size 16 the text is 32 wide, and an area of zero size puts it to the left of the
    // point.
    drawer.DrawString(SharpQorGfx::Font(16), "王国", {100, 100}, Vector2{}, H::Right, V::Top, Colors::White);
    EXPECT_EQ(takePosition(), (Point{68, 100}));

    // Without an outline the halves are not truncated: 100.5 + 50.5 - 24.
    drawer.DrawStringSoloColor("王国", {100.5f, 100}, Vector2{101, 0}, H::Center, V::Top, Colors::White);
    EXPECT_EQ(takePosition(), (Point{127, 100}));
}

TEST_F(TextDrawerTest, ATextThatDoesNotFitEndsInAnEllipsis) {
    const int ellipsis = toInt(std::ceil(drawer.MeasureString("...").x));
    // The case of width 96 needs three characters and the ellipsis to fit: 72 + 24.
    ASSERT_LE(ellipsis, 24);
    const struct {
        int width;
        float scale;
        const char* result;
    } cases[] = {
        {97, 1, "東西南北"},         {96, 1, "東西南..."}, {49, 0.5f, "東西南北"}, {48 + ellipsis, 1, "東西..."},
        {47 + ellipsis, 1, "東..."}, {1, 1, "..."},        {-5, 1, "..."},
    };
    // The whole text of 96 needs more than 96, so 97 keeps it and 96 cuts it. A shortened text may
    // fill the width exactly, and the ellipsis stays even when the width is negative.
    for (const auto& [width, scale, result] : cases)
        EXPECT_EQ(drawer.GetContentText("東西南北", width, scale), result) << width;
    EXPECT_EQ(drawer.GetContentText("", 0), "");
}

TEST_F(TextDrawerTest, SplittingIsGreedyAndAlwaysEnds) {
    EXPECT_THAT(drawer.SplitString("東西南", 49), ElementsAre("東西", "南"));
    EXPECT_THAT(drawer.SplitString("東西南", 48), ElementsAre("東", "西", "南"));
    // A line takes at least one whole character even at width 0, so the splitting moves on and a
    // character of several bytes is not torn apart.
    EXPECT_THAT(drawer.SplitString("東😀", 0), ElementsAre("東", "😀"));
    EXPECT_THAT(drawer.SplitString("", 10), ElementsAre());
}

TEST_F(TextDrawerTest, FittingAllowsFourPixels) {
    // The room from 10 to 103 is 93, and with four more pixels 96 < 97 holds; up to 102 it would
    // be 96 < 96.
    EXPECT_TRUE(drawer.CanTextFitInto("東西南北", 1, 10, 103));
    EXPECT_FALSE(drawer.CanTextFitInto("東西南北", 1, 10, 102));
}

} // namespace
} // namespace Tavek::Engine
