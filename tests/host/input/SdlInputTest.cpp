/*
 * Tests the translation of SDL events into the input state. Most tests hand made-up events
 * straight to the translator, while the gamepad test attaches a virtual device and pumps SDL's own
 * queue. Results show after a snapshot, as they would in a frame.
 */
#include "host/input/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Tavek::Host {
namespace {

class SdlInputTest : public testing::Test {
protected:
    /// The window is twice the size of the screen that the game sees.
    void send(const SDL_Event& event) { translator.handle(event, {1920, 1080}, {960, 540}); }

    void sendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
    }

    // Passes on all waiting events before the snapshot, so that they count for this frame.
    void pumpFrame() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            send(event);
        input.snapshot();
    }

    InputState input;
    SdlInput translator{input};
};

// The key at the place of Y that types z counts as Z, as on a German keyboard. The Cyrillic letter
// has no Latin key, so there the place of the key decides and gives X.
TEST_F(SdlInputTest, LetterKeysFollowTheLayoutUnlessItHasNoLatinLetters) {
    constexpr SDL_Keycode cyrillicChe = 0x447;
    send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_Y, SDLK_z}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_X, cyrillicChe}}});
    input.snapshot();
    EXPECT_TRUE(input.isHeld(Key::Z));
    EXPECT_TRUE(input.isHeld(Key::X));

    send({.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_Y, SDLK_z}}});
    input.snapshot();
    EXPECT_FALSE(input.isHeld(Key::Z));
}

TEST_F(SdlInputTest, OnlyTheLeftButtonOfARealMouseCountsAndItsPositionIsFromTheScreensBottomLeft) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    // SDL makes such mouse events out of touches, which already arrive as fingers.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    input.snapshot();
    EXPECT_FALSE(input.isPointerHeld());

    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 80}});
    input.snapshot();
    EXPECT_TRUE(input.isPointerHeld());
    EXPECT_EQ(input.pointer().x, 100);
    // The window is halved to the screen and y is turned over: 540 - 80 / 2 = 500.
    EXPECT_EQ(input.pointer().y, 500);
}

TEST_F(SdlInputTest, FingersKeepTheirIdsWhateverSdlCallsThem) {
    // The two ids differ only above their lower 32 bits, so cutting them to the game's 32-bit ids
    // would merge the fingers.
    constexpr SDL_FingerID first = 5, second = first + (1LL << 40);
    sendFinger(SDL_FINGERDOWN, first, 0, 0);
    sendFinger(SDL_FINGERDOWN, second, 0, 0);
    input.snapshot();
    ASSERT_EQ(input.touches().size(), 2u);
    const int32_t secondId = input.touches()[1].id;

    sendFinger(SDL_FINGERUP, first, 0, 0);
    sendFinger(SDL_FINGERMOTION, second, 0.5f, 0.25f);
    input.snapshot();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, secondId);
    // Finger positions are fractions of the window: 0.5 * 960 = 480, and (1 - 0.25) * 540 = 405
    // from the bottom.
    EXPECT_EQ(input.touches()[0].position.x, 480);
    EXPECT_EQ(input.touches()[0].position.y, 405);
}

TEST_F(SdlInputTest, AGamepadWorksOncePluggedInAndLetsGoWhenPulledOut) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pumpFrame();
    // SDL finds a joystick by its instance only while it is open, so a result shows that the
    // translator opened it.
    SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(opened, nullptr);
    pumpFrame();

    SDL_JoystickSetVirtualButton(opened, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(opened, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(opened, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    pumpFrame();
    EXPECT_TRUE(input.isHeld(PadButton::South));
    // SDL counts upward as negative, and the game as positive.
    EXPECT_EQ(input.axis(PadAxis::LeftY), 1);
    EXPECT_EQ(input.axis(PadAxis::LeftX), 0) << "a stick at rest must not drift";

    // No release is sent by hand, so pulling the pad out must itself clear its button and axes.
    SDL_JoystickDetachVirtual(index);
    pumpFrame();
    EXPECT_FALSE(input.isHeld(PadButton::South));
    EXPECT_EQ(input.axis(PadAxis::LeftY), 0);
}

} // namespace
} // namespace Tavek::Host
