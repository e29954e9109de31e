/*
 * Checks how keyboard, gamepad, pointer and touches merge into one set of logical keys, and how
 * touch positions reach the canvas. The tests set raw device state, run frames through the fixture
 * and read the keys as held, newly pressed, repeating or released. State carries over from frame
 * to frame, so the order of the steps within a test matters.
 */
#include <gmock/gmock.h>

#include "platform/input/InputFixture.h"

namespace Tavek::Engine {
namespace {

using Host::Key;
using Host::PadAxis;
using Host::PadButton;
using testing::ElementsAre;

class InputTest : public InputFixture {
protected:
    /// Runs some frames and lists those, counted from 1, in which the keys are in that state.
    std::vector<int> framesWith(Input::StateType type, Input::KeyStates keys, int frames) {
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            if (Input::KeyTest(type, keys))
                found.push_back(frame);
        }
        return found;
    }
};

TEST_F(InputTest, KeysGamepadAndTouchesGiveLogicalKeysFrameByFrame) {
    using enum Input::KeyStates;
    // The rows form one story: whatever a row presses stays down until a later row lets it go. No
    // key is held long enough to repeat, which is why REPEAT is compared with the same keys as
    // TRIGGER.
    const struct {
        std::function<void()> action;
        Input::KeyStates held, pressed, released;
    } script[] = {
        {[] {
             touch(0, {120, 340});
         },
         UP, UP, NONE},
        {[] {
             // A second finger adds its key while the first goes on steering. UP is still held but
             // isn't reported as pressed again.
             touch(1, {850, 480});
         },
         UP | DECIDE, DECIDE, NONE},
        {[] {
             // The first finger slides across the stick without lifting, so one frame reports both
             // LEFT as pressed and UP as released.
             touch(0, {30, 405});
         },
         LEFT | DECIDE, LEFT, UP},
        {[] { devices().lift(0), devices().lift(1); }, NONE, NONE, LEFT | DECIDE},
        {[] { devices().setKey(Key::Z, true); }, DECIDE, DECIDE, NONE},
        {[] { devices().setPadButton(PadButton::South, true); }, DECIDE, NONE, NONE},
        {[] { devices().setKey(Key::Z, false); }, DECIDE, NONE, NONE},
        {[] { devices().setPadButton(PadButton::South, false); }, NONE, NONE, DECIDE},
        {[] { devices().setKey(Key::Z, true), devices().setKey(Key::Z, false); }, DECIDE, DECIDE, NONE},
        {[] { devices().setPadAxis(PadAxis::LeftX, 0.5f); }, NONE, NONE, DECIDE},
        {[] { devices().setPadAxis(PadAxis::LeftX, 0.6f); }, RIGHT, RIGHT, NONE},
        {[] { Controller::repeatTouchDown = true; }, RIGHT | DOWN, DOWN, NONE},
    };
    // Gives the pad time to slide into place before the first touch.
    step(30);
    for (const auto& frame : script) {
        SCOPED_TRACE(&frame - script);
        frame.action();
        step();
        EXPECT_EQ(held(), frame.held);
        EXPECT_EQ(Input::GetState(Input::TRIGGER), frame.pressed);
        EXPECT_EQ(Input::GetState(Input::REPEAT), frame.pressed);
        EXPECT_EQ(Input::GetState(Input::TRIGGER_UP), frame.released);
    }
    // The test needs all the keys it is asked for: with RIGHT and DOWN held, RIGHT | UP fails
    // although RIGHT matches.
    EXPECT_TRUE(Input::KeyTest(Input::DIRECT, RIGHT | DOWN));
    EXPECT_FALSE(Input::KeyTest(Input::DIRECT, RIGHT | UP));
}

TEST_F(InputTest, EveryControlGivesItsKeyAndNoOther) {
    using enum Input::KeyStates;
    // The comparison is for equality, so an extra key fails as well as a missing one. C is
    // expected to give two keys at once, and the last row lists controls that must give none.
    const struct {
        Input::KeyStates expected;
        std::vector<const char*> keys;
        std::vector<PadButton> buttons;
        std::vector<std::pair<PadAxis, float>> tilts;
    } cases[] = {
        {UP, {"Up", "W"}, {PadButton::DpadUp}, {{PadAxis::LeftY, 1}}},
        {DOWN, {"Down", "S"}, {PadButton::DpadDown}, {{PadAxis::LeftY, -1}}},
        {LEFT, {"Left", "A"}, {PadButton::DpadLeft}, {{PadAxis::LeftX, -1}}},
        {RIGHT, {"Right", "D"}, {PadButton::DpadRight}, {{PadAxis::LeftX, 1}}},
        {DECIDE, {"Z", "Return", "Space"}, {PadButton::South}},
        {CANCEL, {"X", "Escape", "Right Ctrl"}, {PadButton::East}},
        {DASH, {"Left Shift", "Right Shift"}, {PadButton::West}},
        {MENU | CAMERA_ZOOM_IN, {"C"}},
        {CAMERA_ZOOM_IN, {}, {PadButton::RightShoulder}},
        {CAMERA_ZOOM_OUT, {"V"}, {PadButton::LeftShoulder}},
        {CAMERA_VERTICAL_ROT_UP, {"R"}, {}, {{PadAxis::RightY, 1}}},
        {CAMERA_VERTICAL_ROT_DOWN, {"F"}, {}, {{PadAxis::RightY, -1}}},
        {CAMERA_HORIZONTAL_ROT_CLOCKWISE, {"Q"}, {}, {{PadAxis::RightX, -1}}},
        {CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE, {"E"}, {}, {{PadAxis::RightX, 1}}},
        {CAMERA_POSITION_RESET, {"K"}, {PadButton::RightStick}},
        {CAMERA_CONTROL_MODE_CHANGE, {"B"}, {PadButton::North}},
        {NONE, {"L", "Left Ctrl"}, {PadButton::Start}},
    };
    const auto keysAfterAFrame = [&] {
        step();
        // Clearing the devices doesn't change what held() returns, since the keys were worked out
        // during the step. It keeps one control from leaking into the next.
        devices() = {};
        return held();
    };
    for (const auto& control : cases) {
        for (const char* name : control.keys) {
            // An unknown name makes value() throw, so a misspelt key fails the test instead of
            // passing unnoticed.
            devices().setKey(Host::keyFromName(name).value(), true);
            EXPECT_EQ(keysAfterAFrame(), control.expected) << name;
        }
        for (const PadButton button : control.buttons) {
            devices().setPadButton(button, true);
            EXPECT_EQ(keysAfterAFrame(), control.expected) << "button " << numberOf(button);
        }
        for (const auto& [axis, tilt] : control.tilts) {
            devices().setPadAxis(axis, tilt);
            EXPECT_EQ(keysAfterAFrame(), control.expected) << "axis " << numberOf(axis);
        }
    }
}

TEST_F(InputTest, AHeldKeyRepeatsByTheFrameRate) {
    const auto repeatsAt = [&](int framesPerSecond, int frames) {
        devices().setKey(Key::S, false);
        // A frame with the key up makes the next press a new one; otherwise the wait before
        // repeating would carry on from the previous rate.
        step();
        elapsed = 1.0f / static_cast<float>(framesPerSecond);
        devices().setKey(Key::S, true);
        return framesWith(Input::REPEAT, Input::DOWN, frames);
    };
    // The press itself counts as frame 1. At 60 frames a second the first repeat comes 31 frames
    // later and then every 4; at 120 the gaps are 63 and 8, about the same in seconds. The gaps
    // don't follow the rate evenly throughout: at 30 no repeat comes within 45 frames, while at 20
    // they start at frame 11 and come in each frame.
    EXPECT_THAT(repeatsAt(60, 45), ElementsAre(1, 32, 36, 40, 44));
    EXPECT_THAT(repeatsAt(120, 75), ElementsAre(1, 64, 72));
    EXPECT_THAT(repeatsAt(30, 45), ElementsAre(1));
    EXPECT_THAT(repeatsAt(20, 13), ElementsAre(1, 11, 12, 13));
}

TEST_F(InputTest, ANestedUpdateWithoutTimeDoesNotPressAKeyTwice) {
    devices().setKey(Key::Z, true);
    step();
    elapsed = 0;
    // Calls Update directly, with no time passed and the key still down. It stays held, but its
    // press has already been reported.
    Input::Update();
    EXPECT_EQ(held(), Input::DECIDE);
    EXPECT_EQ(Input::GetState(Input::TRIGGER) | Input::GetState(Input::REPEAT), Input::NONE);
}

TEST_F(InputTest, ThePointerTapsAndHoldsOnlyWhileTheCursorIsHidden) {
    const auto keysOfAPress = [&](int frames) {
        std::map<int, Input::KeyStates> keys;
        // Three more frames run after the release, because the key of a short press comes two
        // frames after the last pressed one. Frames without keys are left out of the map.
        for (int frame = 1; frame <= frames + 3; ++frame) {
            devices().setPointerButton(frame <= frames);
            step();
            if (held() != Input::NONE)
                keys[frame] = held();
        }
        return keys;
    };
    situation.visibleVirtualPad = false;
    EXPECT_THAT(keysOfAPress(5), ElementsAre());

    situation.map->cursorVisible = false;
    // A press of 59 frames counts as a tap and gives DECIDE in frame 61, after the release. A
    // longer one gives its keys in frame 61 while still down, and nothing more when it ends.
    EXPECT_THAT(keysOfAPress(59), ElementsAre(testing::Pair(61, Input::DECIDE)));
    EXPECT_THAT(keysOfAPress(130), ElementsAre(testing::Pair(61, Input::CANCEL | Input::MENU)));

    Input::SetVirtualPadDisable();
    EXPECT_THAT(keysOfAPress(5), ElementsAre());
}

TEST_F(InputTest, TouchesMapThroughTheBlackBarsOntoTheCanvas) {
    // The canvas is 960 x 540 and keeps its shape. On 2400 x 1080 the scale is 2 and the bars at
    // the sides are 240 wide, so x 840 becomes (840 - 240) / 2 = 300. Touches on a bar are clamped
    // to the nearest edge: x 2300 would be 1030 and becomes 960.
    const struct {
        Point screen, touch;
        Vector2 canvas;
    } cases[] = {
        {{960, 540}, {100, 100}, {100, 100}},  {{960, 540}, {0, 0}, {0, 0}},
        {{960, 540}, {960, 540}, {960, 540}},  {{2400, 1080}, {840, 400}, {300, 200}},
        {{2400, 1080}, {100, 400}, {0, 200}},  {{2400, 1080}, {2300, 400}, {960, 200}},
        {{1024, 768}, {512, 384}, {480, 270}}, {{1024, 768}, {256, 20}, {240, 0}},
    };
    for (const auto& expected : cases) {
        Host::engine().display().resize(expected.screen.x, expected.screen.y);
        touch(0, expected.touch);
        step();
        EXPECT_EQ(InputCore::getTouchPos(0), expected.canvas) << "case " << &expected - cases;
    }

    // The finger of the last case is still down, but a screen without size has no canvas to map it
    // to, so it must not count as pressed.
    Host::engine().display().resize(0, 0);
    step();
    EXPECT_FALSE(controller().isTouchPressed(0));
}

TEST_F(InputTest, TheHeldPointerStandsInForATouchUntilThereIsOne) {
    devices().movePointer({400, 340});
    step();
    EXPECT_EQ(InputCore::getTouchPos(0), Vector2());

    devices().setPointerButton(true);
    step();
    // The pointer's y is counted from the bottom, so 340 becomes 540 - 340 = 200 on the canvas.
    EXPECT_EQ(InputCore::getTouchPos(0), Vector2(400, 200));
    EXPECT_EQ(InputCore::getTouchPos(1), Vector2());
    EXPECT_TRUE(InputCore::isTouchDown(0));

    touch(4, {500, 100});
    step();
    // The finger takes slot 0 whatever its own number, and wins although the pointer is still
    // pressed. Slot 0 was already in use, so this isn't a new touch.
    EXPECT_EQ(InputCore::getTouchPos(0), Vector2(500, 100));
    EXPECT_FALSE(InputCore::isTouchDown(0));
}

} // namespace
} // namespace Tavek::Engine
