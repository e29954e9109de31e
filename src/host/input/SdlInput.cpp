/*
 * Translates SDL events into calls on the shared InputState, which it changes but does not own.
 * One entry point sorts events by type and passes them to a handler for the mouse, fingers or
 * gamepads; keys go straight through the key table. Mouse positions are scaled from window units,
 * while fingers arrive as fractions and need only the screen size. Open gamepads and finger
 * numbers are remembered between events, so removals and lifts must find the entries that earlier
 * events made.
 */
#include "host/input/SdlInput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "host/input/SdlKeys.h"

namespace Tavek::Host {
namespace {

constexpr std::pair<int, PadButton> padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

struct AxisMapping {
    int sdlAxis;
    PadAxis axis;
    float direction;
};

// SDL counts a stick's y downwards and PadAxis counts it upwards, hence the -1. Axes without a row
// here, such as the triggers, are ignored.
constexpr AxisMapping padAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX, 1},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY, -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX, 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY, -1},
};

// Sticks do not come to rest exactly at the centre, and a free-moving hero would drift.
constexpr float stickDeadZone = 0.2f;

/// From fractions of the window, counted from its top left.
ScreenPosition toScreen(float x, float y, SdlInput::Size screen) {
    // SDL counts y from the top: on an 800 by 600 screen, (0.25, 0.25) becomes (200, 450).
    return {x * static_cast<float>(screen.width), (1 - y) * static_cast<float>(screen.height)};
}

float rescale(int value, int from, int to) {
    // The product is taken in double, as two large ints could overflow. A window side of 0 gives 0
    // instead of a division by zero.
    return from > 0 ? static_cast<float>(static_cast<double>(value) * to / from) : 0;
}

} // namespace

// Owns one open controller. The closing function is part of the pointer, so erasing the map entry
// closes the device.
struct SdlInput::Gamepad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> handle;
};

// Starting the subsystem queues a plug-in event for every gamepad that is there already.
SdlInput::SdlInput(InputState& state)
    : mState(state), mHasGamepadSupport(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlInput::~SdlInput() {
    // Handles must be closed while the subsystem still runs; left to the member destructors, they
    // would close after it had quit.
    mGamepads.clear();
    if (mHasGamepadSupport)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::handle(const SDL_Event& event, Size window, Size screen) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            mState.setKey(keyFromSdl(event.key.keysym), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouse(event, window, screen); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event, screen); break;
    case SDL_CONTROLLERBUTTONDOWN: handlePadButton(event.cbutton.button, true); break;
    case SDL_CONTROLLERBUTTONUP: handlePadButton(event.cbutton.button, false); break;
    case SDL_CONTROLLERAXISMOTION: handlePadAxis(event.caxis.axis, event.caxis.value); break;
    case SDL_CONTROLLERDEVICEADDED: plugIn(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
    default: break;
    }
}

void SdlInput::handleMouse(const SDL_Event& event, Size window, Size screen) {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // SDL echoes touches as mouse events.
    if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID)
        return;
    const int x = isMotion ? event.motion.x : event.button.x;
    const int y = isMotion ? event.motion.y : event.button.y;
    // Height minus y turns the axis upwards before scaling: y 150 in a window 600 high, on a
    // screen 1200 high, gives 900.
    mState.movePointer(
        {rescale(x, window.width, screen.width), rescale(window.height - y, window.height, screen.height)});
    if (!isMotion && event.button.button == SDL_BUTTON_LEFT)
        mState.setPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInput::handleFinger(const SDL_Event& event, Size screen) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID)
        return;
    const SdlFinger finger{touch.touchId, touch.fingerId};
    const int32_t id = fingerId(finger);
    // A lift carries a position too, so the finger moves there first and is then released.
    mState.touch(id, toScreen(touch.x, touch.y, screen));
    if (event.type == SDL_FINGERUP) {
        mState.lift(id);
        mFingerIds.erase(finger);
    }
}

int32_t SdlInput::fingerId(SdlFinger finger) {
    // Gives a new number only to a finger that is not in the map. As a lift erases the entry, the
    // same SDL finger gets a fresh number next time, and two quick taps within a frame stay two
    // touches in InputState.
    const auto [entry, isNew] = mFingerIds.try_emplace(finger, mNextFingerId);
    if (isNew)
        ++mNextFingerId;
    return entry->second;
}

void SdlInput::handlePadButton(int sdlButton, bool down) {
    for (const auto& [mapped, button] : padButtons) {
        if (mapped == sdlButton)
            mState.setPadButton(button, down);
    }
}

void SdlInput::handlePadAxis(int sdlAxis, int16_t value) {
    // The range is lopsided: -32768 / 32767 falls just below -1 and is clamped. A value of 6000
    // gives about 0.18, inside the dead zone, and becomes 0; 8000 gives about 0.24 and passes
    // unscaled.
    const float tilt = std::max(-1.0f, static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX);
    for (const AxisMapping& mapping : padAxes) {
        if (mapping.sdlAxis == sdlAxis)
            mState.setPadAxis(mapping.axis, std::abs(tilt) < stickDeadZone ? 0 : tilt * mapping.direction);
    }
}

void SdlInput::plugIn(int deviceIndex) {
    if (SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex)) {
        // The added event carries a device index, but the removed event carries an instance id, so
        // the map is keyed by the latter.
        mGamepads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] =
            std::make_unique<Gamepad>(Gamepad{{handle, SDL_GameControllerClose}});
    }
}

void SdlInput::unplug(int32_t instanceId) {
    mGamepads.erase(instanceId);
    // Puts the shared buttons and axes to rest, or one held while the pad was pulled out could
    // stay held.
    for (const auto& [mapped, button] : padButtons)
        mState.setPadButton(button, false);
    for (const AxisMapping& mapping : padAxes)
        mState.setPadAxis(mapping.axis, 0);
}

} // namespace Tavek::Host
