/*
 * Draws window frames through a recording canvas and compares the pieces with hand-worked
 * rectangles. A test sets borders or fill type on the shared record, calls Draw, then takes the
 * recorded calls as screen destinations or as pixels of the image. Taking empties the recording,
 * so a second look at the same window needs a second Draw.
 */
#include "platform/gfx/WindowDrawer.h"

#include "database/resource/Window.h"
#include "platform/gfx/CanvasFixture.h"

namespace Tavek::Engine {
namespace {

using Common::Resource::Window;
using testing::ElementsAre;
using R = Rectangle;

class WindowDrawerTest : public Testing::CanvasFixture {
protected:
    WindowDrawerTest() { record.left = record.right = record.top = record.bottom = 10; }

    /// In pixels of the frame image, 50 x 40.
    static std::vector<Rectangle> takeSources() {
        const auto whole = [](float value) { return toInt(std::round(value)); };
        std::vector<Rectangle> sources;
        for (const DrawCall& call : takeCalls()) {
            const auto [u, v, width, height] = call.src;
            // Source rectangles come as fractions with v counted from the bottom, so the top row
            // is 1 - v - height. A 6 pixel top border has v 0.85 and height 0.15, which gives row
            // 0. Rounding removes float noise before the exact comparison.
            sources.push_back({whole(u * 50), whole((1 - v - height) * 40), whole(width * 50), whole(height * 40)});
        }
        return sources;
    }

    Window record;
    // Holds a pointer to the record above, so borders that a test changes later still count at the
    // next Draw.
    WindowDrawer drawer{&record, Graphics::LoadImage("frame.png")};
};

TEST_F(WindowDrawerTest, AStretchedFrameIsCornersThenEdgesThenCentre) {
    record.left = 4;
    record.top = 6;
    record.bottom = 8;
    // The scale widens the borders to 8 and 20 but leaves the heights, so the middle is 100 - 8 -
    // 20 = 72 wide. The position 10.9 is cut to 10, not rounded.
    drawer.Draw({10.9f, 20}, {100, 60}, Vector2{2, 1}, Colors::White);
    EXPECT_THAT(takeDestinations(),
                ElementsAre(R{10, 20, 8, 6}, R{90, 20, 20, 6}, R{10, 72, 8, 8}, R{90, 72, 20, 8}, R{18, 20, 72, 6},
                            R{10, 26, 8, 46}, R{18, 72, 72, 8}, R{90, 26, 20, 46}, R{18, 26, 72, 46}));
    drawer.Draw({}, {100, 60});
    EXPECT_THAT(takeSources(),
                ElementsAre(R{0, 0, 4, 6}, R{40, 0, 10, 6}, R{0, 32, 4, 8}, R{40, 32, 10, 8}, R{4, 0, 36, 6},
                            R{0, 6, 4, 26}, R{4, 32, 36, 8}, R{40, 6, 10, 26}, R{4, 6, 36, 26}));
}

TEST_F(WindowDrawerTest, BordersShareAWindowThatIsTooNarrow) {
    // Two borders of 10 don't fit in 9, so the left takes 4 and the right the remaining 5, cut
    // from the outer edges of the image.
    drawer.Draw({}, {9, 40});
    const auto sources = takeSources();
    EXPECT_EQ(sources.at(0), (R{0, 0, 4, 10}));
    EXPECT_EQ(sources.at(1), (R{45, 0, 5, 10}));
}

TEST_F(WindowDrawerTest, ANegativeSizeFlipsEachPieceInItsPlace) {
    drawer.Draw({}, {200, 100});
    const auto upright = takeDestinations();
    drawer.Draw({}, {-200, 100});
    EXPECT_EQ(takeDestinations(), upright);
    drawer.Draw({}, {-200, -100});
    // The top right corner normally reads from 40, 0. Flipped both ways it starts at its far
    // corner, 50, 10, and runs backwards.
    EXPECT_EQ(takeSources().at(1), (R{50, 10, -10, -10}));
}

TEST_F(WindowDrawerTest, TilesRepeatTheCentreAndEndWithItsBeginning) {
    record.fillType = Window::FillType::FILL_REPEAT;
    const auto afterCorners = [](const std::vector<Rectangle>& all) { return std::vector(all.begin() + 4, all.end()); };
    // The centre tile is 30 x 20 and the inside 50 x 25, leaving a last column of 20 and a last
    // row of 5. The side borders come with the first column alone.
    drawer.Draw({}, {70, 45});
    EXPECT_THAT(afterCorners(takeDestinations()),
                ElementsAre(R{10, 0, 30, 10}, R{10, 35, 30, 10}, R{0, 10, 10, 20}, R{60, 10, 10, 20}, R{10, 10, 30, 20},
                            R{0, 30, 10, 5}, R{60, 30, 10, 5}, R{10, 30, 30, 5}, R{40, 0, 20, 10}, R{40, 35, 20, 10},
                            R{40, 10, 20, 20}, R{40, 30, 20, 5}));
    drawer.Draw({}, {70, 45});
    EXPECT_EQ(takeSources().back(), (R{10, 10, 20, 5}));
}

TEST_F(WindowDrawerTest, WithNothingToTileOnlyTheCornersAreDrawn) {
    record.fillType = Window::FillType::FILL_REPEAT;
    WindowDrawer(&record, Graphics::LoadImage("missing.png")).Draw({}, {100, 100});
    EXPECT_EQ(takeCalls().size(), 4u);
    drawer.Draw({}, {-100, 100});
    EXPECT_EQ(takeCalls().size(), 4u);
    // A top of 30 and a bottom of 10 use up all 40 rows of the image. The second value is the
    // largest int, so adding the bottom border as an int would overflow.
    for (const int top : {30, 2147483647}) {
        record.top = top;
        drawer.Draw({}, {100, 100});
        EXPECT_EQ(takeCalls().size(), 4u);
    }
}

TEST_F(WindowDrawerTest, AnAbsurdWidthIsTiledOnlySoFar) {
    record.fillType = Window::FillType::FILL_REPEAT;
    // Full tiling would take over three million columns of 30 pixels.
    drawer.Draw({}, {1e8f, 40});
    EXPECT_LT(takeCalls().size(), 10'000u);
}

TEST_F(WindowDrawerTest, WithoutARecordOrAnImageNothingIsDrawn) {
    record.fillType = Window::FillType::FILL_REPEAT;
    WindowDrawer(&record, 0).Draw({}, {100, 100});
    const WindowDrawer bare(nullptr, drawer.WindowImageID());
    bare.Draw({}, {100, 100});
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(bare.paddingLeft(), 0);
}

} // namespace
} // namespace Tavek::Engine
