#pragma once

#include "platform/input/pad/ButtonGadget.h"

namespace SharpQorIO {

/// The pad's movement stick. A touch that begins on it steers it until the finger lifts, wherever it goes.
class StickGadget : public ButtonGadget {
public:
    /// Counter-clockwise from the right.
    enum class Button : int32_t { None, RIGHT, RIGHT_UP, UP, LEFT_UP, LEFT, LEFT_DOWN, DOWN, RIGHT_DOWN };

    using ButtonGadget::ButtonGadget;

    void update() override;
    void draw() const override;
    bool isRange(Vector2 position) const override { return holdsTouch() || ButtonGadget::isRange(position); }
    bool isTouch() override { return (IsForceTouchDown || isShow()) && trackTouch(); }

    /// Also brings the axis up to date.
    Button getTouchButton();
    /// x to the right and y up; of length 1, or (0, 0).
    Vector2 getAxis() const { return axis; }

    PadImage::Parts PartsCenter = PadImage::Parts::None;
    bool IsFourWay = false;
    /// Lets the stick steer while it is disabled.
    bool IsForceTouchDown = false;

private:
    bool canSteer() const;
    void calculateAxix(Vector2 offset);
    /// Which way the knob leans, in the axis's terms.
    Vector2 lean();

    Vector3 mPosCenter;
    Vector2 axis;
};

} // namespace SharpQorIO
