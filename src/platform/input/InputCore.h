#pragma once

#include <array>
#include <cstddef>

#include "platform/input/Controller.h"
#include "platform/input/Input.h"

namespace Tavek::Engine {

/// Turns the controller's named inputs and the touch gestures into logical keys, once a frame. Owned by Input.
class InputCore {
public:
    /// Frames of holding before a key repeats, and between repeats.
    static constexpr float REPEAT_TIME = 30.000002f;
    static constexpr float REPEAT_INTERVAL = 4;

    InputCore();

    void Update();
    void Draw() const;
    Input::KeyStates GetState(Input::StateType type) const;
    void ChangeKeyStates(Input::KeyStates keys);

    /// Where the touch of that index (or, as index 0, the held pointer) is on the canvas; (0, 0) when there is none.
    static SharpQorMath::Vector2 getTouchPos(int id);
    /// True in the first frame of a press, provided that the game has an on-screen pad.
    static bool isTouchDown(int id);
    // The pointer's primary button went down in this frame, is held, or went up in this frame.
    static bool isPointerDown();
    static bool isPointerHeld();
    static bool isPointerUp();

    /// The one controller that is updated and drawn.
    Controller controller;

    bool vPadEnable = true;

private:
    static constexpr size_t KEY_COUNT = 20;

    void classify(Input::KeyStates key, float heldBefore, float held, float step);

    /// For how many 60-fps frames each key has been held, by the number of its bit.
    std::array<float, KEY_COUNT> keyBuffer{};
    Input::KeyStates nowState = Input::NONE;
    Input::KeyStates triggerState = Input::NONE;
    Input::KeyStates triggerState2 = Input::NONE;
    Input::KeyStates repeatState = Input::NONE;
};

} // namespace Tavek::Engine
