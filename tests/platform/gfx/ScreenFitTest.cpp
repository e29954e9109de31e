/*
 * Draws images, window frames and text in canvas coordinates of 960 x 540 and checks where they
 * land on screens of other shapes. The parameterized tests get a screen size with the rectangle
 * the canvas should fill; onScreen maps canvas points into it, and colorAt, quarters and part read
 * the picture member, which a test must take first. The same mapping is checked for the camera's
 * viewport and, backwards, for clicks. The plain tests at the end build their own hosts for text
 * measuring, the held frame and empty screens.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "database/resource/Window.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/scene/Camera.h"
#include "host/scene/World.h"
#include "platform/GameLink.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/TextDrawer.h"
#include "platform/gfx/WindowDrawer.h"
#include "platform/input/Input.h"
#include "platform/input/InputCore.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tavek::Engine {
namespace {

using namespace Testing;
using Common::Resource::Window;
using SharpQorGfx::SpriteBatch;

constexpr Color BACKDROP{40, 70, 110};
constexpr Color RED = Colors::Red, GREEN = Colors::Green, BLUE = Colors::Blue, YELLOW = Colors::Yellow;
constexpr Color WHITE = Colors::White, GREY = Colors::Gray;

struct Screen {
    Point size;
    /// Where the canvas lies.
    Rectangle content;
};

// GoogleTest calls this to show the parameter in its messages; the size is enough to tell the
// screens apart.
void PrintTo(const Screen& screen, std::ostream* out) {
    PrintTo(screen.size, out);
}

class ScreenFitTest : public testing::TestWithParam<Screen> {
protected:
    // Runs while the members are being initialized: it fills the game folder with the images
    // before the host is made from the returned options.
    Host::Options makeGame() const {
        // The chip is 64 pixels wide, with a different colour in each 32 pixel quarter, so any
        // flip or turn shows in the order of the colours.
        Host::savePng(blocks(2, {RED, GREEN, BLUE, YELLOW}, 32), game / "chip.png");
        // Red corners, yellow edges, and a centre that is half blue and half grey.
        Host::savePng(blocks(4, {RED, YELLOW, YELLOW, RED, YELLOW, BLUE, GREY, YELLOW, RED, YELLOW, YELLOW, RED}, 10),
                      game / "frame.png");
        return {.gameFolder = game.path(), .width = GetParam().size.x, .height = GetParam().size.y};
    }

    // Scales a canvas point into the content rectangle. On the 2400 x 1080 screen, x = 64 becomes
    // 240 + 64 * 1920 / 960 = 368.
    Point onScreen(Point p) const {
        return {content.x + p.x * content.width / 960, content.y + p.y * content.height / 540};
    }
    Color colorAt(Point p) const { return picture.at(onScreen(p).x, onScreen(p).y); }
    /// Top left, top right, bottom left, bottom right.
    std::vector<Color> quarters(Point centre) const {
        // 16 pixels from the centre is the middle of a quarter when the chip is drawn at its own
        // size.
        return {colorAt(centre + Point{-16, -16}), colorAt(centre + Point{16, -16}), colorAt(centre + Point{-16, 16}),
                colorAt(centre + Point{16, 16})};
    }
    // Cuts out an area given in canvas coordinates. Both corners are mapped and the size is their
    // difference, so the edges agree with onScreen.
    Host::Bitmap part(Rectangle area) const {
        const Point corner = onScreen({area.x, area.y});
        const Point size = onScreen({area.right(), area.bottom()}) - corner;
        return crop(picture, {corner.x, corner.y, size.x, size.y});
    }

    // Five chips stand in a row with centres at x = 64, 164, 264, 364 and 464, all at y = 64.
    static void drawImages() {
        const int chip = Graphics::LoadImageDiv("chip.png", 1, 1);
        Graphics::DrawImage(chip, 32, 32);
        // A negative source width mirrors the image left to right.
        Graphics::DrawImage(chip, {132, 32, 64, 64}, {64, 0, -64, 64});
        // A negative target height flips the image; it fills y from 96 up to 32, level with the
        // others.
        Graphics::DrawImage(chip, {232, 96, 64, -64}, {0, 0, 64, 64});
        Graphics::DrawChipImage(chip, {332, 32, 64, 64}, {0, 0, 1, 1}, WHITE, 90);
        Graphics::DrawChipImage(chip, {432, 32, 64, 64}, {0, 0, 1, 1}, WHITE, 45);
    }

    static void drawFrames() {
        Window record;
        record.left = record.right = record.top = record.bottom = 10;
        const WindowDrawer drawer(&record, Graphics::LoadImage("frame.png"));
        drawer.Draw({30, 130}, {400, 100});
        // The drawer was given a pointer to the record, so this change affects the next draw
        // without a new drawer.
        record.fillType = Window::FillType::FILL_REPEAT;
        drawer.Draw({500, 130}, {400, 100});
    }

    static void drawTexts() {
        const TextDrawer text;
        text.DrawString("Illumination", {30, 260}, WHITE);
        text.DrawString("Illumination", {30, 300}, WHITE, 1, true, false);
        text.DrawString("Illumination", {30, 340}, WHITE, 1, false, true);
        text.DrawString("勇者の冒険がはじまる ▶", {30, 380}, WHITE);
        text.DrawString("Dark text,\non two lines", {500, 260}, Colors::Black, 1.5f);
        text.DrawStringSoloColor("Small and plain: the quick brown fox", {500, 380}, YELLOW, 0.7f);
    }

    const Rectangle content = GetParam().content;
    // Must be declared before the host, because makeGame writes into this folder while the host is
    // being initialized.
    TempFolder game;
    TestHost host{makeGame()};
    Host::Bitmap picture;
};

TEST_P(ScreenFitTest, ImagesFramesAndTextAreFittedBetweenBlackBars) {
    picture = host.picture([] {
        // Reaches 200 beyond the canvas on every side, so the next check proves that drawing is
        // cut off at the bars.
        Graphics::DrawFillRect(-200, -200, 1360, 940, BACKDROP, 5);
        drawImages();
        drawFrames();
        drawTexts();
    });
    keepPicture(picture, fmt::format("canvas-{}x{}", picture.width, picture.height));

    EXPECT_EQ(boundsOf(picture, farFrom(Colors::Black)), content);

    EXPECT_EQ(quarters({64, 64}), (std::vector{RED, GREEN, BLUE, YELLOW}));
    EXPECT_EQ(quarters({164, 64}), (std::vector{GREEN, RED, YELLOW, BLUE}));
    EXPECT_EQ(quarters({264, 64}), (std::vector{BLUE, YELLOW, RED, GREEN}));
    // A turn of 90 goes clockwise: the bottom left blue quarter moves to the top left.
    EXPECT_EQ(quarters({364, 64}), (std::vector{BLUE, RED, YELLOW, GREEN}));
    // Turned by 45, the chip's red corner points up and reaches y = 64 - 32 * 1.41 = 19. Unturned,
    // the chip would begin at 32 and miss this point.
    EXPECT_THAT(colorAt({464, 26}), IsColor(RED));

    // The first frame stretches its centre, so blue fills the left half and grey the right. The
    // second repeats a 20 pixel tile from x = 510: 515 is blue, 525 grey, and 875 is 5 pixels into
    // a tile, blue again.
    for (const auto& [x, y, color] : {std::tuple{425, 225, RED},
                                      {200, 135, YELLOW},
                                      {150, 180, BLUE},
                                      {300, 180, GREY},
                                      {895, 135, RED},
                                      {515, 185, BLUE},
                                      {525, 185, GREY},
                                      {875, 185, BLUE}})
        EXPECT_THAT(colorAt({x, y}), IsColor(color)) << x << ", " << y;

    const auto line = [&](int y) { return part({20, y, 400, 40}); };
    const auto ink = near(WHITE, 100);
    EXPECT_GT(countPixels(line(260), near(Colors::Black, 30)), countPixels(line(260), ink) / 2) << "outline";
    EXPECT_GT(countPixels(line(300), ink), countPixels(line(260), ink) * 3 / 2) << "bold";
    const auto leftEdgeOfTop = [&](int y) {
        const Rectangle all = boundsOf(line(y), ink);
        return boundsOf(crop(line(y), {0, all.y, all.right(), 2}), ink).x;
    };
    EXPECT_GE(leftEdgeOfTop(340), leftEdgeOfTop(260) + 2) << "italic";
    EXPECT_GT(boundsOf(line(380), ink).width, 200 * content.width / 960) << "Japanese";
}

TEST_P(ScreenFitTest, TheCameraSeesThroughTheCanvas) {
    host.frame();
    // The viewport is given in fractions of the screen, so it is multiplied by the size to compare
    // it with the content in pixels.
    const auto [x, y, width, height] = host.engine.world().mainCamera()->viewport;
    const Point size = GetParam().size;
    EXPECT_THAT((std::array{x * size.x, y * size.y, width * size.x, height * size.y}),
                testing::Pointwise(testing::FloatNear(0.01f), {content.x, content.y, content.width, content.height}));
}

// Goes full circle: draws one canvas pixel, finds it in the picture, clicks there and expects the
// touch to come back at the same canvas point, give or take one for rounding.
TEST_P(ScreenFitTest, AClickLandsOnWhatIsDrawnThere) {
    Input::Initialize();
    Vector2 touched;
    host.onUpdate = [&] {
        Input::Update();
        // Reading only while the pointer is held keeps the last position after the click is over.
        if (host.engine.input().isPointerHeld())
            touched = InputCore::getTouchPos(0);
    };
    for (const Point spot : {Point{1, 1}, Point{700, 123}, Point{958, 538}}) {
        picture = host.picture([&] { Graphics::DrawFillRect(spot.x, spot.y, 1, 1, RED); });
        const Rectangle drawn = boundsOf(picture, near(RED));
        host.loop.click({drawn.x, drawn.y});
        EXPECT_NEAR(touched.x, spot.x, 1);
        EXPECT_NEAR(touched.y, spot.y, 1);
    }
}

// The three screens have no bars, bars at the sides and bars above and below. For 1024 x 768 the
// width decides: the height is 1024 * 540 / 960 = 576, leaving (768 - 576) / 2 = 96 on top.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         testing::Values(Screen{{960, 540}, {0, 0, 960, 540}},
                                         Screen{{2400, 1080}, {240, 0, 1920, 1080}},
                                         Screen{{1024, 768}, {0, 96, 1024, 576}}));

TEST(ScreenFit, MeasuredTextMatchesDrawnTextAtWholeScales) {
    for (const int scale : {1, 2, 3}) {
        TestHost host({.width = 960 * scale, .height = 540 * scale});
        const std::string text = "Will it fit, 勇者 of 1,000 little hills? ";
        // Returns the right edge of the ink. The text ends in a space, which leaves no ink, so a
        // block is drawn after it; taking away the edge of the block alone leaves the text's full
        // advance.
        const auto markerOf = [&](const std::string& drawn, float x) {
            const Host::Bitmap picture = host.picture([&] {
                Graphics::DrawFillRect(0, 0, 960, 540, Colors::Black);
                Graphics::DrawStringSoloColor(0, drawn, {x, 0}, WHITE);
            });
            return boundsOf(crop(picture, {0, 0, picture.width, 40 * scale}), near(WHITE, 128)).right();
        };
        EXPECT_NEAR(markerOf(text + "■", 0) - markerOf("■", 0), Graphics::MeasureString(0, text).x * scale, 0.5)
            << scale;
    }
}

TEST(ScreenFit, TheHeldFrameLiesUnderTheListAndShowsBeyondTheBars) {
    struct HoldingGame : GameLink {
        void drawCapturedFB() override {
            Host::engine().display().canvas().draw(
                Host::Quad{std::make_shared<Host::Texture>(1, 1, BLUE), {0, 0, 2160, 540}});
        }
    } link;
    link.install();
    TestHost host({.width = 2160, .height = 540});
    const Host::Bitmap picture = host.picture([] { Graphics::DrawFillRect(0, 0, 10, 10, RED); });
    EXPECT_EQ(boundsOf(picture, near(RED)), (Rectangle{600, 0, 10, 10}));
    // The black bars reach 256 pixels beyond each side of the canvas, from 600 - 256 = 344, so the
    // blue of the held frame is visible only farther out.
    EXPECT_EQ(boundsOf(picture, near(Colors::Black)), (Rectangle{344, 0, 1472, 540}));
    EXPECT_THAT(picture.at(0, 0), IsColor(BLUE));
}

// With no width or no height there is nothing to draw on, yet the queued calls must still be
// cleared and the viewport must keep a width of 1.
TEST(ScreenFit, AnEmptyScreenDropsTheList) {
    for (const Point size : {Point{0, 540}, Point{960, 0}, Point{0, 0}}) {
        TestHost host({.width = size.x, .height = size.y});
        const Host::Bitmap picture = host.picture([] { Graphics::DrawString(0, "a", {}, WHITE); });
        EXPECT_TRUE(picture.pixels.empty());
        EXPECT_TRUE(SpriteBatch::drawCalls.empty());
        EXPECT_TRUE(host.engine.display().canvas().items().empty());
        EXPECT_EQ(host.engine.world().mainCamera()->viewport.width, 1);
    }
}

} // namespace
} // namespace Tavek::Engine
