/*
 * Turns named inputs and touch gestures into four bit masks of logical keys: held, pressed,
 * released and repeating. Each update refreshes the controller, clears the masks, and then goes
 * through the binding table, adding the frame's step to the hold time of each active key and
 * zeroing that of the others. Comparing the hold time before and after the step tells which masks
 * a key belongs in. Readers see the same masks until the next update or a call of ChangeKeyStates.
 */
#include "platform/input/InputCore.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "host/Engine.h"
#include "host/input/InputState.h"
#include "platform/GameLink.h"
#include "platform/input/Touch.h"

namespace Tavek::Engine {
namespace {

/// A named input, and the side of zero on which it counts.
struct Source {
    std::string_view name;
    int sign = 1;
};

struct Binding {
    Input::KeyStates key;
    std::vector<Source> sources;
    std::optional<TouchSlideOrientation> slide;
    std::optional<GestureType> gesture;
};

using Slide = TouchSlideOrientation;

// The position in this table is also the index into the hold times, so the rows follow the order
// of the key bits and their number must equal KEY_COUNT. A Hold gesture drives two rows, CANCEL
// and MENU, and so raises both keys at once.
const Binding bindings[] = {
    {Input::UP, {{"UP_0"}, {"UP_1"}, {"UP_2"}, {"PAD_Y"}}, Slide::Up},
    {Input::DOWN, {{"DOWN_0"}, {"DOWN_1"}, {"DOWN_2"}, {"PAD_Y", -1}}, Slide::Down},
    {Input::LEFT, {{"LEFT_0"}, {"LEFT_1"}, {"LEFT_2"}, {"PAD_X", -1}}, Slide::Left},
    {Input::RIGHT, {{"RIGHT_0"}, {"RIGHT_1"}, {"RIGHT_2"}, {"PAD_X"}}, Slide::Right},
    {Input::DECIDE, {{"DECIDE_0"}, {"DECIDE_1"}, {"DECIDE_2"}, {"PAD_DECIDE"}}, {}, GestureType::Tap},
    {Input::CANCEL, {{"CANCEL_0"}, {"CANCEL_1"}, {"CANCEL_2"}, {"PAD_CANCEL"}}, {}, GestureType::Hold},
    {Input::MENU, {{"MENU_0"}, {"MENU_1"}}, {}, GestureType::Hold},
    {Input::L, {{"L"}, {"PAD_L"}}},
    {Input::R, {{"R"}, {"PAD_R"}}},
    {Input::CAMERA_VERTICAL_ROT_UP, {{"CAMERA_VERTICAL_ROT_UP"}, {"PAD_CAMERA_VERTICAL_ROT_UP"}}},
    {Input::CAMERA_VERTICAL_ROT_DOWN, {{"CAMERA_VERTICAL_ROT_DOWN"}, {"PAD_CAMERA_VERTICAL_ROT_DOWN", -1}}},
    {Input::CAMERA_HORIZONTAL_ROT_CLOCKWISE,
     {{"CAMERA_HORIZONTAL_ROT_CLOCKWISE"}, {"PAD_CAMERA_HORIZONTAL_ROT_CLOCKWISE", -1}}},
    {Input::CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE,
     {{"CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE"}, {"PAD_CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE"}}},
    {Input::CAMERA_ZOOM_IN, {{"CAMERA_ZOOM_IN"}, {"PAD_CAMERA_ZOOM_IN"}}},
    {Input::CAMERA_ZOOM_OUT, {{"CAMERA_ZOOM_OUT"}, {"PAD_CAMERA_ZOOM_OUT"}}},
    {Input::CAMERA_POSITION_RESET, {{"CAMERA_POSITION_RESET"}, {"PAD_CAMERA_POSITION_RESET"}}},
    {Input::CAMERA_CONTROL_MODE_CHANGE, {{"CAMERA_CONTROL_MODE_CHANGE"}, {"PAD_CAMERA_CONTROL_MODE_CHANGE"}}},
    {Input::DASH, {{"DASH_0"}, {"DASH_1"}, {"PAD_DASH"}}},
    {Input::VR_CALIBRATION, {{"VR_CALIBRATION"}, {"PAD_VR_CALIBRATION"}}},
    {Input::VR_SYNC_CAMERA, {{"VR_SYNC_CAMERA"}, {"PAD_VR_SYNC_CAMERA"}}},
};

// One active source is enough. The sign splits an axis between two keys: PAD_Y at -1 gives -1 for
// UP, which stays inactive, and -1 * -1 = 1 for DOWN, which becomes active.
bool isActive(const Binding& binding, Controller& controller, const TouchState& touch) {
    const auto holds = [&](const Source& source) { return controller.getValue(source.name) * source.sign > 0; };
    return std::ranges::any_of(binding.sources, holds) || (binding.slide && touch.IsSlide(*binding.slide)) ||
           binding.gesture == touch.Gesture;
}

// A repeat falls where the hold time wraps past a multiple of the interval, seen as a remainder
// above 2 that drops below 2. With a step of 1, going from 31 to 32 turns the remainder from 3 to
// 0, so the first repeat comes at 32 and the next at 36. A step longer than half the interval
// could jump over that pattern, so then every frame past the delay repeats.
bool repeats(float heldBefore, float held, float step) {
    constexpr float interval = InputCore::REPEAT_INTERVAL;
    constexpr float half = interval / 2;
    const bool crossedInterval = std::fmod(held, interval) < half && std::fmod(heldBefore, interval) > half;
    return held > InputCore::REPEAT_TIME && (crossedInterval || step > half);
}

} // namespace

InputCore::InputCore() {
    controller.initialize();
}

void InputCore::Update() {
    static_assert(std::size(bindings) == KEY_COUNT);
    const TouchState touch = vPadEnable ? Touch::GetState() : TouchState{};
    const float step = GameLink::current().getRelativeParam60FPS();
    // Must come before the sources are read below, since it updates the on-screen pad that
    // getValue asks first.
    controller.update();

    // classify only adds bits, so without this a key would stay in its masks after it was let go.
    ChangeKeyStates(Input::NONE);
    for (size_t slot = 0; slot < KEY_COUNT; ++slot) {
        const float heldBefore = keyBuffer[slot];
        // A single inactive frame drops the hold time to 0, so the repeat delay starts over with
        // the next press.
        keyBuffer[slot] = isActive(bindings[slot], controller, touch) ? heldBefore + step : 0;
        classify(bindings[slot].key, heldBefore, keyBuffer[slot], step);
    }
}

// From 0 to 1 a key is held, pressed and repeating; from 12 to 0 it is only released. A press
// counts as a repeat at once, so menus react before the delay has passed.
void InputCore::classify(Input::KeyStates key, float heldBefore, float held, float step) {
    const bool pressed = held > 0 && heldBefore == 0;
    if (held > 0)
        nowState |= key;
    if (pressed)
        triggerState |= key;
    if (held == 0 && heldBefore > 0)
        triggerState2 |= key;
    if (pressed || repeats(heldBefore, held, step))
        repeatState |= key;
}

void InputCore::Draw() const {
    controller.draw();
}

Input::KeyStates InputCore::GetState(Input::StateType type) const {
    switch (type) {
    case Input::DIRECT: return nowState;
    case Input::TRIGGER: return triggerState;
    case Input::TRIGGER_UP: return triggerState2;
    case Input::REPEAT: return repeatState;
    }
    return Input::NONE;
}

// The hold times are left alone, so keys forced this way neither start nor end a press for the
// next update.
void InputCore::ChangeKeyStates(Input::KeyStates keys) {
    nowState = triggerState = triggerState2 = repeatState = keys;
}

// Goes through Input::core() and so throws before Input::Initialize. The pointer queries below ask
// the host directly and do not need it.
Vector2 InputCore::getTouchPos(int id) {
    return Input::core().controller.getTouchPos(id);
}

bool InputCore::isTouchDown(int id) {
    return Input::core().controller.isTouchDown(id);
}

bool InputCore::isPointerDown() {
    return Host::engine().input().wasPointerPressed();
}

bool InputCore::isPointerHeld() {
    return Host::engine().input().isPointerHeld();
}

bool InputCore::isPointerUp() {
    return Host::engine().input().wasPointerReleased();
}

} // namespace Tavek::Engine
