/*
 * Exercises the on-screen pad by touching fixed points and checking the keys, the state of the
 * gadgets and the pixels drawn. Gadgets slide in and out over several frames, so tests settle
 * before they rely on a position or a picture. Touches go through tap, drag or steer, which run
 * the frames needed for a press to be noticed; the situation in the fixture decides which gadgets
 * are available.
 */
#include "platform/input/InputFixture.h"
#include "platform/input/pad/ControllerVirtual.h"
#include "support/Pictures.h"

namespace Tavek::Engine {
namespace {

using Pad = SharpQorIO::ControllerVirtual;
using enum Input::KeyStates;

// These points are screen pixels from the top left, on a 960 x 540 screen where they equal canvas
// positions.
constexpr Point stickCentre{120, 405};
constexpr Point checkButton{850, 480};
constexpr Point dashButton{900, 340};
constexpr Point menuButton{930, 30};
constexpr Point cameraButton{30, 30};
constexpr Point nowhere{480, 200};

class VirtualPadTest : public InputFixture {
protected:
    VirtualPadTest() { settle(); }

    static Pad& pad() { return controller().virtualPad(); }
    static Host::Bitmap screenshot() { return Host::engine().display().screenshot(); }
    void settle() { step(30); }

    Input::KeyStates tap(Point at) {
        touch(0, at);
        step();
        // Read before the finger lifts, so the result holds the keys of the first pressed frame.
        // The frame after the lift lets the pad see the release.
        const Input::KeyStates keys = held();
        devices().lift(0);
        step();
        return keys;
    }

    /// Leaves the finger down.
    Input::KeyStates drag(Point from, Point to) {
        // An earlier drag may have left the finger down. Without a frame in between, the new start
        // would look like a move of the old touch.
        devices().lift(0);
        step();
        touch(0, from);
        step();
        touch(0, to);
        step();
        return held();
    }

    Input::KeyStates steer(Point offset) { return drag(stickCentre, stickCentre + offset); }

    /// One letter a gadget, "S" for shown, "d" for disabled and "-" for hidden: CHECK, DASH, MENU, CAMERA and the
    /// stick, then FPS, RESET, the zoom buttons and the sliders.
    static std::string looks() {
        const std::vector<SharpQorIO::ButtonGadget*> all = pad().getShowGadget(Pad::ShowGadget::All).shown;
        std::string letters;
        // The indices put the stick, number 8, right after the four buttons. A gadget that counts
        // as both shown and disabled would read "S", since that is asked first.
        for (const size_t index : {0, 1, 2, 3, 8, 4, 5, 6, 7, 9, 10})
            letters += all[index]->isShow() ? 'S' : all[index]->isDisable() ? 'd' : '-';
        return letters.insert(5, " ");
    }
};

/// A cell of the pad's sheets, at the pad's opacity.
testing::Matcher<Color> Shows(Color cell, Color background) {
    // The result lies 0.4 of the way from background to cell: over black, a red of 230 comes out
    // near 92.
    return Testing::IsColor(Color::lerp(background, cell, 0.4f));
}

Color colorAt(const Host::Bitmap& picture, Point at) {
    return picture.at(at.x, at.y);
}

TEST_F(VirtualPadTest, DrawsHidesOnAKeyAndReturnsOnATouch) {
    const Host::Bitmap walking = screenshot();
    const Color background = colorAt(walking, nowhere);
    // A picture of nothing but background, so comparing with it also catches leftovers away from
    // the buttons.
    const Host::Bitmap empty(walking.width, walking.height, background);
    EXPECT_THAT(colorAt(walking, checkButton), Shows(cellColor(1), background));
    EXPECT_THAT(colorAt(walking, menuButton), Shows(cellColor(2), background));
    EXPECT_THAT(colorAt(walking, cameraButton), Shows(cellColor(3), background));
    EXPECT_THAT(colorAt(walking, dashButton), Shows(cellColor(5), background));

    devices().setKey(Host::Key::Other, true);
    // Pressed and released between two frames, the key still hides the pad, so the press must not
    // be lost.
    devices().setKey(Host::Key::Other, false);
    settle();
    EXPECT_EQ(screenshot(), empty);

    tap(nowhere);
    settle();
    EXPECT_EQ(screenshot(), walking);

    situation.visibleVirtualPad = false;
    EXPECT_EQ(tap(checkButton), NONE);
    // No settling here: the pad must be gone within the two frames of the tap.
    EXPECT_EQ(screenshot(), empty);
}

TEST_F(VirtualPadTest, TheVerticalSliderIsDrawnUprightAndItsKnobFollowsTheFinger) {
    tap(cameraButton);
    settle();
    const Host::Bitmap resting = screenshot();
    const Color background = colorAt(resting, nowhere);
    EXPECT_THAT(resting.at(50, 110), Shows(cellColor(0), background));
    EXPECT_THAT(resting.at(50, 245), Shows(cellColor(3), background));
    // Bare background at rest. With the finger at y 120 the same spot shows a cell, so the drawing
    // has moved up.
    EXPECT_EQ(resting.at(50, 90), background);

    drag({50, 178}, {50, 120});
    const Host::Bitmap raised = screenshot();
    Testing::keepPicture(raised, "pad-camera-gadgets");
    EXPECT_THAT(raised.at(50, 90), Shows(cellColor(4), background));
    EXPECT_THAT(raised.at(50, 200), Shows(cellColor(2), background));
}

TEST_F(VirtualPadTest, ShowsTheGadgetsThatSuitTheSituation) {
    using Scene = PadSituation::Scene;
    // Several flags are set together to show which one wins: the title outranks a battle, an open
    // menu or choice outranks a message, and a battle keeps the stick and DASH although the player
    // is locked.
    const struct {
        Scene scene;
        std::optional<PadSituation::MapState> map;
        const char* looks;
    } cases[] = {
        {Scene::Other, PadSituation::MapState{}, "SSSSS ------"},
        {Scene::Other, std::nullopt, "----- ------"},
        {Scene::Other, {{.cursorVisible = false}}, "----- ------"},
        {Scene::Logo, PadSituation::MapState{}, "----- ------"},
        {Scene::Title, {{.isBattle = true}}, "d---d ------"},
        {Scene::Other, {{.menuOpen = true, .messageOpen = true}}, "d---d ------"},
        {Scene::Other, {{.choicesOpen = true, .messageOpen = true}}, "d---d ------"},
        {Scene::Other, {{.messageOpen = true, .isBattle = true}}, "S---d ------"},
        {Scene::Other, {{.isBattle = true, .playerLocked = true}}, "SS--S ------"},
        {Scene::Other, {{.playerLocked = true}}, "S---d ------"},
    };
    for (const auto& expected : cases) {
        situation.scene = expected.scene;
        situation.map = expected.map;
        // Two frames are needed because a locked player takes effect in steps, as the next test
        // shows.
        step(2);
        EXPECT_EQ(looks(), expected.looks) << "case " << &expected - cases;
    }
}

TEST_F(VirtualPadTest, AnEventHidesTheWalkingGadgetsOnlyFromItsSecondFrame) {
    situation.map->playerLocked = true;
    step();
    // The stick is disabled at once, while the buttons stay for one more frame.
    EXPECT_EQ(looks(), "SSSSd ------");
    step();
    EXPECT_EQ(looks(), "S---d ------");
}

TEST_F(VirtualPadTest, TheCameraButtonCyclesThroughWhatTheMapAllows) {
    // Successive taps on the camera button step through the looks of a row. What the map fixes is
    // left out; with both fixed the first tap already hides everything.
    const struct {
        bool fixCamera, fixMode;
        std::vector<const char*> looks;
    } cases[] = {
        {false, false, {"SSSSS SSSSSS", "----- ------"}},
        {true, false, {"SSSSS S-----", "----- ------"}},
        {false, true, {"SSSSS -SSSSS", "----- ------"}},
        {true, true, {"----- ------"}},
    };
    for (const auto& map : cases) {
        situation.map->mapFixCamera = map.fixCamera;
        situation.map->mapFixCameraMode = map.fixMode;
        for (const char* expected : map.looks) {
            tap(cameraButton);
            EXPECT_EQ(looks(), expected);
        }
        // Once all is hidden, a touch anywhere brings back the walking gadgets and starts the next
        // row from the same state.
        tap(nowhere);
        EXPECT_EQ(looks(), "SSSSS ------");
    }
}

TEST_F(VirtualPadTest, ButtonsAndSlidersGiveTheirKeys) {
    tap(cameraButton);
    // A press belongs to the gadget it began on: sliding onto CHECK from outside gives nothing,
    // while a press begun there lasts until x 750 and ends at 749. The horizontal slider needs 15
    // pixels of travel, so 688 counts and 687 doesn't.
    const std::tuple<Point, Point, Input::KeyStates> drags[] = {
        {checkButton, {750, 422}, DECIDE},
        {checkButton, {749, 422}, NONE},
        {nowhere, checkButton, NONE},
        {dashButton, dashButton, DASH},
        {menuButton, menuButton, CANCEL},
        {{150, 50}, {150, 50}, CAMERA_CONTROL_MODE_CHANGE},
        {{800, 50}, {800, 50}, CAMERA_POSITION_RESET},
        {{910, 225}, {910, 225}, CAMERA_ZOOM_IN},
        {{910, 140}, {910, 140}, CAMERA_ZOOM_OUT},
        {{50, 178}, {60, 90}, CAMERA_VERTICAL_ROT_UP},
        {{95, 178}, {50, 290}, CAMERA_VERTICAL_ROT_DOWN},
        {{50, 178}, {200, 170}, NONE},
        {{673, 496}, {300, 496}, CAMERA_HORIZONTAL_ROT_CLOCKWISE},
        {{673, 496}, {688, 496}, CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE},
        {{673, 496}, {687, 496}, NONE},
    };
    for (const auto& [from, to, expected] : drags)
        EXPECT_EQ(drag(from, to), expected) << from.x << "," << from.y << " to " << to.x << "," << to.y;

    situation.map->isBattle = true;
    // In battle the dash button gives CANCEL as well.
    EXPECT_EQ(drag(dashButton, dashButton), DASH | CANCEL);
}

TEST_F(VirtualPadTest, TheStickIsFourWayOnTheGridAndEightWayOffIt) {
    // Fourteen pixels are within the dead zone and 15 are not. Off the grid, {87, -50} leans 29.9
    // degrees and is still plain RIGHT, while {82, -57} at 34.8 is diagonal. On the grid the
    // longer direction wins, and the tie {50, 50} goes to RIGHT. At 540 the finger is too far away
    // to steer.
    const std::tuple<Point, Input::KeyStates, Input::KeyStates> cases[] = {
        {{14, 0}, NONE, NONE},           {{15, 0}, RIGHT, RIGHT},        {{87, -50}, RIGHT, RIGHT},
        {{82, -57}, RIGHT, RIGHT | UP},  {{69, -72}, UP, RIGHT | UP},    {{0, -300}, UP, UP},
        {{-60, -50}, LEFT, LEFT | UP},   {{-50, 60}, DOWN, LEFT | DOWN}, {{50, 50}, RIGHT, RIGHT | DOWN},
        {{87, 50}, RIGHT, RIGHT | DOWN}, {{540, 0}, NONE, NONE},
    };
    for (const auto& [offset, onGrid, free] : cases) {
        situation.snapToGrid = true;
        EXPECT_EQ(steer(offset), onGrid) << offset.x << "," << offset.y;
        situation.snapToGrid = false;
        EXPECT_EQ(steer(offset), free) << offset.x << "," << offset.y;
    }
}

TEST_F(VirtualPadTest, TheAxisIsThatOfWhicheverStickLeansFurther) {
    // An offset 50 long gives 0.6 across and, with up positive, 0.8. The finger stays down while
    // the gamepad is tilted.
    steer({30, -40});
    devices().setPadAxis(Host::PadAxis::LeftX, -0.7f);
    devices().setPadAxis(Host::PadAxis::LeftY, -0.7f);
    step();
    // The choice is made for each axis separately: 0.7 beats 0.6 across, but 0.8 beats 0.7
    // upwards.
    EXPECT_FLOAT_EQ(Input::GetAxis("PAD_X"), -0.7f);
    EXPECT_FLOAT_EQ(Input::GetAxis("PAD_Y"), 0.8f);
    // The answer for this name lies outside -1 to 1, so it can't be mistaken for a tilt.
    EXPECT_EQ(Input::GetAxis("PAD_Z"), -2);
}

TEST_F(VirtualPadTest, TheDisabledStickSteersOnTheTitleButNotInMenusOrMessages) {
    const auto steersWhenSettled = [&] {
        settle();
        return steer({0, 50}) == DOWN;
    };
    situation.map->messageOpen = true;
    EXPECT_FALSE(steersWhenSettled());
    *situation.map = {.menuOpen = true};
    EXPECT_FALSE(steersWhenSettled());
    // The menu flag is still set, so this also shows that the title takes precedence over it.
    situation.scene = PadSituation::Scene::Title;
    EXPECT_TRUE(steersWhenSettled());
}

TEST_F(VirtualPadTest, AMoveThatIsTurnedBackGoesOnFromWhereItWas) {
    const SharpQorIO::ButtonGadget& menu = pad().getButton(Pad::Button::MENU);
    situation.scene = PadSituation::Scene::Logo;
    step(6);
    situation.scene = PadSituation::Scene::Other;
    step();
    // The way back runs at 10 pixels a frame from wherever the button had got to. A restart from
    // either end would miss this position.
    EXPECT_NEAR(menu.Pos().x, 880 + 60, 0.01);
    step();
    EXPECT_NEAR(menu.Pos().x, 880 + 50, 0.01);
    // The remaining 50 pixels take five frames, which leaves one to spare.
    step(6);
    EXPECT_EQ(menu.state(), SharpQorIO::ButtonGadget::State::Show);
}

} // namespace
} // namespace Tavek::Engine
