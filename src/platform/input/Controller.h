#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/math/Vector.h"

namespace Tavek::Engine {
struct PadSituation;
}

namespace SharpQorIO {

class ControllerVirtual;

/// Answers for inputs by name ("DECIDE_0", "PAD_X") from its on-screen pad, the keyboard, the gamepad and the pointer,
/// and picks the pad's gadgets to suit the game. Only the controller of InputCore is updated and drawn.
class Controller {
public:
    enum class InputState : int32_t { BASE, KEYBOARD, GAMEPAD, TOUCHPANEL };

    Controller();
    ~Controller();

    /// Lays the pad out; its part sheets must be loaded.
    void initialize();
    void update();
    void draw() const;

    /// 1 while held; -1, 0 or 1 for an axis; 0 for a name that is not bound.
    int getValue(std::string_view keyType);
    /// The gamepad's or the pad's stick, whichever leans further, for "PAD_X" and "PAD_Y"; -2 for any other name.
    float getAxis(std::string_view keyName) const;
    /// (0, 0) when there is no touch of that index.
    SharpQorMath::Vector2 getTouchPos(int index) const;
    bool isTouchPressed(int id) const;
    bool isTouchDown(int id) const;
    /// True for "F1" and "F2" in the frame that releases them, and for no other name.
    bool isUp(std::string_view keyType) const;

    // The bindings are fixed, so registering a key has no effect and no registered key is ever held.
    void addInput(std::string_view /*name*/, int /*device*/, int /*keyCode*/, int /*value*/) {}
    bool isHold(std::string_view /*keyType*/) const { return false; }
    void Release() {}

    ControllerVirtual& virtualPad() { return *mControllerVirtual; }

    /// What the player used last. A key or a gamepad button hides the pad until the next touch.
    static InputState inputState;
    /// Set by windows to hold a direction down while one of their arrows is touched.
    static bool repeatTouchUp;
    static bool repeatTouchDown;
    static bool repeatTouchLeft;
    static bool repeatTouchRight;
    /// For how many frames an event has locked the player.
    static int elapsedFramesDuringEvent;

private:
    void showPad(const Tavek::Engine::PadSituation& situation);

    std::unique_ptr<ControllerVirtual> mControllerVirtual;
};

} // namespace SharpQorIO

namespace Tavek::Engine {
using SharpQorIO::Controller;
}
