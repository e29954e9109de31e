#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Tavek::Engine {

class InputCore;

/// The facade through which the game reads logical keys, whatever device they come from.
class Input {
public:
    enum class KeyStates : int32_t {
        NONE = 0,
        UP = 1 << 0,
        DOWN = 1 << 1,
        LEFT = 1 << 2,
        RIGHT = 1 << 3,
        DECIDE = 1 << 4,
        CANCEL = 1 << 5,
        MENU = 1 << 6,
        L = 1 << 7,
        R = 1 << 8,
        CAMERA_VERTICAL_ROT_UP = 1 << 9,
        CAMERA_VERTICAL_ROT_DOWN = 1 << 10,
        CAMERA_HORIZONTAL_ROT_CLOCKWISE = 1 << 11,
        CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE = 1 << 12,
        CAMERA_ZOOM_IN = 1 << 13,
        CAMERA_ZOOM_OUT = 1 << 14,
        CAMERA_POSITION_RESET = 1 << 15,
        CAMERA_CONTROL_MODE_CHANGE = 1 << 16,
        DASH = 1 << 17,
        VR_CALIBRATION = 1 << 18,
        VR_SYNC_CAMERA = 1 << 19,
    };

    enum class StateType : int32_t {
        DIRECT,     ///< Held.
        TRIGGER,    ///< Pressed this frame.
        TRIGGER_UP, ///< Released this frame.
        REPEAT,     ///< Pressed this frame, or repeating.
    };

    // So that a test reads Input::KeyTest(Input::TRIGGER, Input::DECIDE).
    using enum KeyStates;
    using enum StateType;

    /// Graphics and the pad's part sheets must be ready. The game is reached through GameLink.
    static void Initialize();
    static void finalize();
    /// Once a frame, before Touch::Update.
    static void Update();
    /// Draws the on-screen pad.
    static void Draw();

    static KeyStates GetState(StateType type);
    /// True when every one of `keys` is in that state.
    static bool KeyTest(StateType type, KeyStates keys);
    /// -1 to 1 for "PAD_X" (to the right) and "PAD_Y" (up); -2 for any other name.
    static float GetAxis(std::string_view keyName);
    /// Puts these keys, and no others, in every state until the next update.
    static void ChangeInput(KeyStates keys);

    /// Whether touch gestures count as keys.
    static bool IsVirtualPadEnable();
    static void SetVirtualPadEnable();
    static void SetVirtualPadDisable();

    static std::unique_ptr<InputCore> sInstance;

private:
    friend class InputCore;

    /// Throws std::logic_error before Initialize.
    static InputCore& core();
};

constexpr Input::KeyStates operator|(Input::KeyStates a, Input::KeyStates b) {
    return static_cast<Input::KeyStates>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr Input::KeyStates operator&(Input::KeyStates a, Input::KeyStates b) {
    return static_cast<Input::KeyStates>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr Input::KeyStates& operator|=(Input::KeyStates& a, Input::KeyStates b) {
    return a = a | b;
}

} // namespace Tavek::Engine
