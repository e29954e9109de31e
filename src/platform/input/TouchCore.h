#pragma once

#include "platform/input/Controller.h"
#include "platform/input/TouchState.h"

namespace Tavek::Engine {

/// Recognises taps and holds in the controller's "TOUCH" input. Owned by Touch.
class TouchCore {
public:
    /// How far a touch may stray and still become a hold.
    static constexpr float EnableTouchPixel = 32;
    /// In updates.
    static constexpr int GestureHoldTriggerCount = 60;

    TouchCore() { controller.initialize(); }

    void Update();
    void Reset() { controller.Release(); }
    /// Reports a gesture, unless the current touch has had one.
    void DecideGestureType(GestureType gesture);

    TouchState touchState;

private:
    void press(Vector2 position);
    void release();
    void countHold();

    int holdGestureCount = 0;
    Controller controller;
};

} // namespace Tavek::Engine
