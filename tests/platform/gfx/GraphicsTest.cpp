/*
 * Checks how images are loaded, shared and released by id, and which draw calls the drawing
 * functions leave in the sprite batch. Nothing is compared as pixels: a test draws, then takes the
 * call list and looks at its areas, source parts and tints. Image ids are counted up by the
 * current core, so expected ids depend on the order of the loads within a test.
 */
#include "platform/gfx/Graphics.h"

#include "core/Errors.h"
#include "platform/gfx/CanvasFixture.h"

namespace Tavek::Engine {
namespace {

using testing::ElementsAre;
using GraphicsTest = Testing::CanvasFixture;

// What the image size getters give for an id without an image; the chip size getters give 0
// instead.
constexpr int UNKNOWN = 2147483647;

Point chipSize(int id) {
    return {Graphics::GetDivWidth(id), Graphics::GetDivHeight(id)};
}

TEST_F(GraphicsTest, ImagesAreCountedByPathAndIdsAreNeverReused) {
    EXPECT_EQ(Graphics::LoadImage("sheet.png", 48, 48), 1);
    EXPECT_EQ(Graphics::LoadImageDiv("sheet.png", 2, 2), 1);
    // The second load only adds a reference. Its division into 2 x 2 would have meant chips of 100
    // x 32, but the first load's size stays.
    EXPECT_EQ(chipSize(1), (Point{48, 48}));
    // Paths that differ in case count as different images.
    EXPECT_EQ(Graphics::LoadImage("SHEET.png"), 2);

    Graphics::UnloadImage(1);
    EXPECT_EQ(Graphics::GetImageWidth(1), 200);
    // Two loads need two releases; only this one frees the image.
    Graphics::UnloadImage(1);
    EXPECT_EQ(Graphics::GetImageWidth(1), UNKNOWN);
    EXPECT_EQ(Graphics::LoadImageDiv("sheet.png", 4, -1), 3);
    // The size is divided without checking its sign, 64 / -1, while a count of 0 gives a size of
    // 0.
    EXPECT_EQ(chipSize(3), (Point{50, -64}));
    EXPECT_EQ(chipSize(Graphics::LoadImageDiv("frame.png", 0, 3)), (Point{0, 13}));
}

TEST_F(GraphicsTest, AnUnknownIdDrawsNothing) {
    Graphics::DrawImage(7, 0, 0);
    Graphics::DrawChipImage(7, 0, 0, 1, 1);
    Graphics::DrawChipImage(7, {0, 0, 8, 8}, {0, 0, 1, 1}, Colors::White, 45);
    Graphics::UnloadImage(7);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(Graphics::GetImageHeight(0), UNKNOWN);
    EXPECT_EQ(chipSize(0), Point{});
    EXPECT_THROW(Graphics::getTextureColorBuffer(7), NotFound);
}

TEST_F(GraphicsTest, HandlesHoldAReferenceEachAndLeaveALaterCoreAlone) {
    ImageHandle first = ImageHandle::load("sheet.png");
    const int id = first;
    ImageHandle copy = first;
    first.reset();
    ImageHandle moved = std::move(copy);
    EXPECT_EQ(Graphics::GetImageWidth(id), 200);
    // The assignment gives up the last reference to the sheet.
    moved = ImageHandle::load("frame.png");
    EXPECT_EQ(Graphics::GetImageWidth(id), UNKNOWN);

    Graphics::Initialize({}, true);
    Graphics::LoadImage("frame.png");
    // The new core counts from 1 again, so its sheet gets the id that the old handle still
    // carries. Resetting that handle must not release it.
    ASSERT_EQ(Graphics::LoadImage("sheet.png"), moved.id());
    moved.reset();
    EXPECT_EQ(Graphics::GetImageWidth(2), 200);
}

TEST_F(GraphicsTest, TheOriginShiftsEveryDrawAndNothingIsClipped) {
    const int id = Graphics::LoadImage("sheet.png", 16, 8);
    Graphics::SetViewport(100, 50, 30, 20);
    EXPECT_EQ(Graphics::ViewportWidth(), 30);
    Graphics::DrawImage(id, 10, 10);
    Graphics::DrawStringSoloColor(0, "a", {1.9f, -1.9f}, Colors::White);
    Graphics::setOrigin({5.9f, -5.9f});
    Graphics::DrawChipImage(id, 0, 0, 1, 1);
    Graphics::RestoreViewport();
    Graphics::DrawRect(0, 0, 10, 5, Colors::White);
    // The image exceeds the 30 x 20 viewport and stays whole. The text position loses its fraction
    // before the origin is added: 50 - 1 = 49. The rectangle's four strips share no corner.
    EXPECT_THAT(takeDestinations(), ElementsAre(Rectangle{110, 60, 200, 64}, Rectangle{101, 49, 1000, 1000},
                                                Rectangle{5, -5, 16, 8}, Rectangle{0, 0, 1, 5}, Rectangle{1, 0, 8, 1},
                                                Rectangle{9, 0, 1, 5}, Rectangle{1, 4, 8, 1}));
}

TEST_F(GraphicsTest, OnlyChipsWithAnAngleAreInsetAndByTheWidthOnBothAxes) {
    const int id = Graphics::LoadImage("sheet.png", 50, 16);
    Graphics::DrawChipImage(id, 0, 0, 1, 1);
    Graphics::DrawChipImage(id, {0, 0, 8, 8}, {1, 1, 2, 3}, Colors::White, 0);
    const auto calls = takeCalls();
    // Source parts are fractions counted from the bottom: the second row of 16 out of 64 starts at
    // 1 - 0.25 - 0.25 = 0.5.
    EXPECT_EQ(calls.at(0).src, (Host::Area{0.25f, 0.5f, 0.25f, 0.25f}));
    const Host::Area inset = calls.at(1).src;
    // The part is 0.25, 0, 0.5, 0.75 before the inset of 1 / 200 on each side, which is taken from
    // the width for y as well. An angle of 0 is enough to cause it.
    EXPECT_THAT((std::array{inset.x, inset.y, inset.width, inset.height}),
                testing::Pointwise(testing::FloatNear(1e-6f), {0.255f, 0.005f, 0.49f, 0.74f}));
}

TEST_F(GraphicsTest, TheOutlineContrastsWithTheText) {
    const struct {
        Color text;
        Host::Tint corner;
        Host::Tint edge;
    } cases[] = {
        {Colors::White, {0, 0, 0, 0.25f}, {0, 0, 0, 1}},
        {Colors::Black, {0.25f, 0.25f, 0.25f, 0.25f}, {1, 1, 1, 1}},
        {Colors::Red, {0.25f, 0.25f, 0.25f, 0.25f}, {1, 1, 1, 1}},
        {{0, 0, 0, 51}, {0.01f, 0.01f, 0.01f, 0.002f}, {0.04f, 0.04f, 0.04f, 0.008f}},
    };
    for (const auto& [text, corner, edge] : cases) {
        Graphics::DrawString(0, "a", {}, text);
        const auto calls = takeCalls();
        // Eight copies form the outline and the ninth is the text.
        ASSERT_EQ(calls.size(), 9u);
        for (const auto& [index, expected] : {std::pair{0, corner}, {1, edge}}) {
            EXPECT_FLOAT_EQ(calls[index].style.color.g, expected.g);
            EXPECT_FLOAT_EQ(calls[index].style.color.a, expected.a);
        }
    }
}

TEST_F(GraphicsTest, BoldTextIsThreeCopiesInAWiderOutline) {
    Graphics::DrawString(0, "", {}, Colors::White);
    Graphics::DrawString(0, "a", {10, 20}, Colors::White, 1, 0, true, true);
    std::vector<float> columns;
    for (const DrawCall& call : takeCalls()) {
        columns.push_back(call.dest.x);
        EXPECT_TRUE(call.style.italic);
    }
    // The empty text adds no call. The last three columns are the text copies; the ten before them
    // surround these from 10 - 1 to 12 + 1.
    EXPECT_THAT(columns, ElementsAre(9, 9, 9, 10, 10, 12, 12, 13, 13, 13, 10, 11, 12));
}

} // namespace
} // namespace Tavek::Engine
