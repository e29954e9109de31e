/*
 * Turns the controller's touch inputs into taps and holds. Each update clears the last gesture,
 * scales the position to pixels, calls press or release, and lets countHold judge the result. Both
 * gestures go through DecideGestureType, whose flag lets the first one win.
 */
#include "platform/input/TouchCore.h"

namespace Tavek::Engine {
namespace {

/// The position inputs are fractions of an area of this size.
constexpr Point touchArea{640, 480};

} // namespace

void TouchCore::Update() {
    touchState.Gesture = GestureType::None;

    const Point position{controller.getValue("TOUCHPOS_X") * touchArea.x,
                         controller.getValue("TOUCHPOS_Y") * touchArea.y};
    if (position.x < 0 || position.x > touchArea.x || position.y < 0 || position.y > touchArea.y) {
        // Zeroes the frame count, so a finger that leaves the area and lifts there gives no tap.
        touchState = {.TouchBeginPosition = touchState.TouchBeginPosition,
                      .TouchCurrentPosition = touchState.TouchCurrentPosition};
        return;
    }

    if (controller.getValue("TOUCH") > 0)
        press({position.x, position.y});
    else
        release();
    countHold();
}

void TouchCore::DecideGestureType(GestureType gesture) {
    if (touchState.IsDecideGesture)
        return;
    touchState.Gesture = gesture;
    touchState.IsDecideGesture = true;
}

void TouchCore::press(Vector2 position) {
    if (++touchState.TouchFrameCount == 1)
        touchState.TouchBeginPosition = position;
    touchState.TouchCurrentPosition = position;
}

void TouchCore::release() {
    if (touchState.TouchFrameCount > 0 && touchState.SlideOrientation == TouchSlideOrientation::None)
        DecideGestureType(GestureType::Tap);
    // Cleared only after the tap is decided, or a long hold would end as a tap too.
    touchState.IsDecideGesture = false;
    touchState.TouchFrameCount = 0;
}

void TouchCore::countHold() {
    const float strayed = (touchState.TouchCurrentPosition - touchState.TouchBeginPosition).length();
    // Straying 32 pixels or more restarts the count, so a hold needs 60 updates in a row near the
    // start.
    holdGestureCount = touchState.TouchFrameCount > 0 && strayed < EnableTouchPixel ? holdGestureCount + 1 : 0;
    if (holdGestureCount >= GestureHoldTriggerCount)
        DecideGestureType(GestureType::Hold);
}

} // namespace Tavek::Engine
