/*
 * Draws the title screen with a TitleDrawer of its own and measures the pixels, then checks the
 * animations behind it on a bare TitleObjectBase. In the drawing tests a case changes the running
 * game's title settings, show() builds a fresh drawer from them, and picture() draws it and
 * returns the frame. The animation tests need no game: they replay an animation from its start up
 * to a given frame and read the pose. Both fixtures set the elapsed time themselves, since they
 * update without the game's frame loop.
 */
#include "shell/title/TitleDrawer.h"

#include <fmt/format.h>

#include "database/resource/Sprite.h"
#include "platform/gfx/Graphics.h"
#include "shell/HostEntry.h"
#include "support/Pictures.h"
#include "support/TestGame.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using enum TitleScreen::ContentAlignment;
using Choice = TitleDrawer::SelectItemKind;
using Entrance = TitleScreen::TitleAnimation;
using Loop = TitleScreen::CursorAnimation;
using Orientation = TitleScreen::SelectItemSortOrientation;

constexpr Color LOGO_COLOR = Colors::Red;
constexpr Color BACKGROUND = Colors::Blue;

/// A drawer on the running game's settings, drawn in place of the game.
class TitleDrawing : public testing::Test, private Host::Entry {
protected:
    // The image and the version are set before the start, so that the running game has them. The
    // elapsed time comes last, because the frames of a starting game may set it too.
    TitleDrawing() {
        game.settings.title.titleGraphics =
            game.addImage<Resource::Sprite>("res/logo.png", {200, 100, LOGO_COLOR}).guId;
        game.options.version = "1.2";
        game.start();
        GameMain::setElapsedTime(1.0f / 60);
    }

    // Once the game runs, changes have to go to its live settings; those in game.settings are the
    // ones it was started with.
    TitleScreen& title() { return game.live(game.settings).title; }

    /// Makes a new drawer and updates it that often.
    void show(int updates = 3) {
        // emplace destroys the previous drawer, so no cursor position or animation carries over
        // from one case to the next.
        drawer.emplace().SetTitleData(title(), *game.main().catalog);
        while (updates-- > 0)
            drawer->Update();
    }

    /// What has been drawn since the last frame.
    Host::Bitmap drawn() {
        // The test itself is the entry of this frame, so the host calls repaint() below and the
        // game does not draw over the drawer's output.
        game.host().runFrame(*this);
        return game.picture();
    }

    Host::Bitmap picture(bool withChoices = true, std::string_view name = {}) {
        drawer->Draw(960, 540, withChoices);
        Host::Bitmap shot = drawn();
        if (!name.empty())
            keepPicture(shot, name);
        return shot;
    }

    void repaint() override { HostEntry::self()->repaint(); }

    TestGame game;
    // Declared after the game, so it is destroyed before it.
    std::optional<TitleDrawer> drawer;
};

TEST_F(TitleDrawing, AnImageLogoFillsItsCorner) {
    title().titleMode = TitleScreen::TitleMode::Graphics;
    // The corner follows from the size of the logo: centered it is at (960 - 200) / 2 = 380 and
    // (540 - 100) / 2 = 220, and at the bottom right at 760 and 440.
    const std::pair<TitleScreen::ContentAlignment, Point> cases[] = {
        {TopLeft, {0, 0}}, {MiddleCenter, {380, 220}}, {BottomRight, {760, 440}}, {TopCenter, {380, 0}}};
    for (const auto& [place, corner] : cases) {
        title().titleLogoDisplayPosition = place;
        show();
        EXPECT_EQ(boundsOf(picture(false), near(LOGO_COLOR)), (Rectangle{corner.x, corner.y, 200, 100}));
    }
    EXPECT_THAT(drawnTexts(), testing::IsEmpty());
}

TEST_F(TitleDrawing, ASlideInStartsHalfAScreenOutside) {
    title().titleMode = TitleScreen::TitleMode::Graphics;
    title().titleLogoDisplayPosition = MiddleCenter;
    // After 60 of 90 frames a third of the way is left: of 960 pixels across, or of 540 down.
    const std::pair<Entrance, Point> cases[] = {{Entrance::SlideInFromLeft, {160, 270}},
                                                {Entrance::SlideInFromRight, {800, 270}},
                                                {Entrance::SlideInFromTop, {480, 90}},
                                                {Entrance::SlideInFromBottom, {480, 450}}};
    for (const auto& [entrance, centre] : cases) {
        title().titleAnimation = entrance;
        show(62);
        // The center is compared and not a corner, so the expected points do not depend on the
        // size of the logo.
        const Point found = boundsOf(picture(), near(LOGO_COLOR)).center();
        EXPECT_NEAR(found.x, centre.x, 1);
        EXPECT_NEAR(found.y, centre.y, 1);
        // The choices were asked for, but they stay hidden while the title is still moving.
        EXPECT_THAT(drawnTexts(), testing::Not(testing::Contains("New game")));
    }
}

TEST_F(TitleDrawing, ATextTitleKeepsATenthOfItsBoxFromTheEdges) {
    title().titleLogoDisplayPosition = BottomRight;
    title().titleTextDisplayWindow = game.settings.menuWindow;
    game.live(game.settings).subTitle = "The long way round";
    show();
    const Rectangle box = boundsOf(picture(false), farFrom(BACKGROUND));
    const Vector2 name = Graphics::MeasureString(SharpQorGfx::Font(72), "Test Quest");
    const Vector2 sub = Graphics::MeasureString(SharpQorGfx::Font(48), "The long way round");
    // The box is as wide as the wider line and 16 pixels more. In height the subtitle counts for
    // three quarters of its measured size.
    EXPECT_NEAR(box.width, std::max(name.x, sub.x) + 16, 1);
    EXPECT_NEAR(box.height, name.y + 0.75 * sub.y + 16, 1);
    // The gap is a tenth of the box, not of the screen: a box 400 wide would start at 960 - 440 =
    // 520 and leave 40 pixels at its right.
    EXPECT_NEAR(box.x, 960 - 1.1 * box.width, 2);
    EXPECT_NEAR(box.y, 540 - 1.1 * box.height, 2);
    EXPECT_THAT(drawnTexts(), testing::ElementsAre("Test Quest", "The long way round"));
}

TEST_F(TitleDrawing, EveryTextEffectHasALookOfItsOwn) {
    game.live(game.settings).subTitle = "A sequel";
    title().titleTextColor = Colors::Yellow;
    title().titleTextPosition = TitleScreen::TitleTextPosition::Center;
    std::vector<Host::Bitmap> seen;
    // The effects are run through by number, with Italic as the last. One added behind it is
    // tested only if this bound moves too.
    for (int effect = 0; effect <= numberOf(TitleScreen::TitleTextEffect::Italic); ++effect) {
        title().titleTextEffect = TitleScreen::TitleTextEffect{effect};
        show();
        const Host::Bitmap shot = picture(false, fmt::format("title-effect-{}", effect));
        EXPECT_GT(countPixels(shot, near(Colors::Yellow)), 1000) << effect;
        // Each picture is compared with all earlier ones, so two effects that draw alike fail
        // here.
        EXPECT_THAT(seen, testing::Not(testing::Contains(shot))) << effect;
        seen.push_back(shot);
    }
}

TEST_F(TitleDrawing, ChoicesAreHitWhereTheCursorFramesThem) {
    // For each choice, a point just inside its box next to its anchor.
    const struct {
        Orientation orientation;
        TitleScreen::ContentAlignment place;
        std::array<Vector2, 3> inside;
    } cases[] = {
        {Orientation::Vertical, BottomCenter, {{{480, 380}, {480, 450}, {480, 520}}}},
        {Orientation::DiagonalRightUp, MiddleLeft, {{{286, 200}, {160, 270}, {34, 340}}}},
        {Orientation::DiagonalRightDown, BottomRight, {{{674, 380}, {800, 450}, {926, 520}}}},
        {Orientation::Horizontal, MiddleCenter, {{{370, 270}, {490, 270}, {600, 270}}}},
    };
    for (const auto& [orientation, place, inside] : cases) {
        title().selectItemSortOrientation = orientation;
        title().selectItemPosition = place;
        show();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(fmt::format("orientation {}, choice {}", numberOf(orientation), i));
            const Host::Bitmap shot = picture(true, fmt::format("title-layout-{}", numberOf(orientation)));
            // The selected color marks the frame of the cursor, which gives the box of the current
            // choice as it was really drawn.
            const Rectangle cursor = boundsOf(shot, near(TestGame::SELECTED_COLOR));
            EXPECT_TRUE(cursor.contains(truncated(inside[i])));
            EXPECT_EQ(drawer->selectItemAt(inside[i]), Choice{i});
            EXPECT_EQ(drawer->selectItemAt({cursor.x + 10, cursor.y + 10}), Choice{i});
            EXPECT_EQ(drawer->selectItemAt({cursor.right() - 10, cursor.bottom() - 10}), Choice{i});
            // The area that can be hit is a little smaller than the frame: 10 pixels inside its
            // corner count, 4 pixels do not.
            EXPECT_EQ(drawer->selectItemAt({cursor.x + 4, cursor.y + 4}), std::nullopt);
            drawer->MoveCursorNextItem();
        }
        // Three moves over three choices lead back to the first.
        EXPECT_EQ(drawer->CurrentSelectItemKind(), Choice::NewGame);
    }
}

TEST_F(TitleDrawing, TheLayoutGuideShowsTheGridInsideTheArea) {
    show();
    drawer->Draw(960, 540, true);
    // Both calls come before drawn(), so the guide and the title end up in the same frame.
    drawer->DrawEditGridAndPoint(960, 540);
    const Host::Bitmap guide = drawn();
    for (const Point onLine : {Point{0, 20}, {320, 20}, {959, 20}, {20, 360}, {20, 539}, {156, 450}})
        EXPECT_THAT(guide.at(onLine.x, onLine.y), IsColor({0, 255, 0})) << onLine.x << ", " << onLine.y;
    // Four pixels beside the line at 156 the background shows again, so the lines are thin and the
    // cells are not filled.
    EXPECT_THAT(guide.at(160, 450), IsColor(BACKGROUND));
}

TEST_F(TitleDrawing, ShowsAGreyContinueAndTheVersion) {
    title().selectItemTextOutline = TitleScreen::SelectItemTextOutline::Disable;
    show();
    // Every call draws a new picture, so the second count sees the disabled choice. The crop
    // surrounds the place of Continue, and the count of 0 before shows that nothing else there is
    // grey.
    const auto greyPixels = [&] { return countPixels(crop(picture(), {400, 430, 160, 40}), near(Colors::Gray)); };
    EXPECT_EQ(greyPixels(), 0);
    drawer->SetSelectItemEnable(Choice::Continue, false);
    EXPECT_GT(greyPixels(), 50);
    EXPECT_THAT(drawnTexts(), testing::Contains("Version:1.2"));
}

class TitleAnimations : public testing::Test {
protected:
    TitleAnimations() { GameMain::setElapsedTime(1.0f / 60); }

    /// Starts over, and shows the pose of that frame.
    const TitleObjectBase& at(TitleObjectBase::TitleObjectAnimation animation, int frame) {
        object.StartAnimation(animation);
        object.ResetAnimationValue();
        // Frame 0 is the pose after the first update, so frame n takes n + 1 updates.
        for (int i = 0; i <= frame; ++i)
            object.UpdateAnimation();
        return object;
    }

    int lengthOf(Entrance entrance) {
        int frames = 0;
        // Every length is tried from the start again, and the first frame that no longer plays is
        // the result. The limit of 200 ends the search for an animation that does not stop.
        while (frames < 200 && at(entranceAnimation(entrance), frames).isPlayAnimation)
            ++frames;
        return frames;
    }

    Host::Engine host;
    TitleObjectBase object;
};

TEST_F(TitleAnimations, EntrancesTakeTheirTimeAndEndAtRest) {
    const std::pair<Entrance, int> cases[] = {{Entrance::None, 0},
                                              {Entrance{99}, 0},
                                              {Entrance::FadeIn, 60},
                                              {Entrance::PopUp, 82},
                                              {Entrance::SlideInFromLeft, 90}};
    for (const auto& [entrance, frames] : cases) {
        EXPECT_EQ(lengthOf(entrance), frames);
        // lengthOf leaves the object in the pose of its last try, which is the resting pose
        // checked here.
        EXPECT_EQ(object.color, Colors::White);
        EXPECT_EQ(object.animationScale, Vector2(1, 1));
        EXPECT_EQ(object.animationOffset, Vector2());
    }
    GameMain::setElapsedTime(1.0f / 30);
    // Twice the time per frame halves the number of frames, so the length is fixed in seconds.
    EXPECT_EQ(lengthOf(Entrance::FadeIn), 30);
}

TEST_F(TitleAnimations, PosesAlongTheWay) {
    const auto fadeIn = entranceAnimation(Entrance::FadeIn), popUp = entranceAnimation(Entrance::PopUp);
    const auto flash = loopAnimation(Loop::Flash), blink = loopAnimation(Loop::Blink), pan = loopAnimation(Loop::Pan);
    const struct {
        TitleObjectBase::TitleObjectAnimation animation;
        int frame;
        int opacity;
        float scale;
    } cases[] = {
        {fadeIn, 0, 0, 1},      {fadeIn, 30, 127, 1},   {popUp, 0, 0, 0.5f},  {popUp, 8, 127, 0.85f},
        {popUp, 16, 255, 1.2f}, {popUp, 19, 255, 1.1f}, {popUp, 22, 255, 1},  {flash, 29, 255, 1},
        {flash, 30, 0, 1},      {flash, 59, 0, 1},      {flash, 60, 255, 1},  {blink, 15, 191, 1},
        {blink, 60, 0, 1},      {blink, 75, 63, 1},     {pan, 20, 255, 1.2f}, {pan, 35, 255, 1.05f},
    };
    for (const auto& [animation, frame, opacity, scale] : cases) {
        // at() has to run first, because the scale below is read from the object it moved. All
        // four channels fade together.
        EXPECT_EQ(at(animation, frame).color, Color(opacity, opacity, opacity, opacity)) << frame;
        EXPECT_NEAR(object.animationScale.x, scale, 1e-4) << frame;
    }
}

} // namespace
} // namespace Tavek::Testing
