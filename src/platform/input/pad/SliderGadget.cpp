/*
 * Turns a held touch into the plus or minus side of a camera slider and slides the knob to that
 * end. Vertical sliders use the same artwork turned by 90 degrees, so their box, knob and drawing
 * swap the axes.
 */
#include "platform/input/pad/SliderGadget.h"

#include <cmath>

namespace SharpQorIO {

SliderGadget::Button SliderGadget::getTouchButton() {
    constexpr int reach = 1000;
    const std::optional<Vector2> offset = isTouch() ? touchOffset(reach) : std::nullopt;
    if (!offset)
        return Button::None;
    // Canvas y grows downwards, so it is negated to make up count as PLUS. On a vertical slider,
    // an offset of (30, -40) gives 40 along and 30 across: PLUS.
    const float along = IsVertical ? -offset->y : offset->x;
    const float across = IsVertical ? offset->x : offset->y;
    if (std::abs(along) <= std::abs(across))
        return Button::None;
    return along > 0 ? Button::PLUS : Button::MINUS;
}

int SliderGadget::side() {
    const Button button = getTouchButton();
    return (button == Button::PLUS) - (button == Button::MINUS);
}

void SliderGadget::update() {
    ButtonGadget::update();
    constexpr float knobDepth = -2;
    const float length = PadImage::getSize(Parts).x;
    const Vector2 knob = PadImage::getSize(PartsCenter);
    const float rest = length / 2 - knob.x / 2;
    const float shift = (length / 2 - knob.y / 2) * static_cast<float>(side());
    // With a length of 200 and a 40 by 40 knob, rest and shift are both 80, so the knob starts at
    // 80 and goes to 0 or 160.
    mPosCenter = Pos() + (IsVertical ? Vector3(0, rest - shift, knobDepth) : Vector3(rest + shift, 0, knobDepth));
}

void SliderGadget::draw() const {
    drawPart(Parts, Pos());
    drawPart(PartsCenter, mPosCenter);
}

Vector2 SliderGadget::boxSize() const {
    const Vector2 size = PadImage::getSize(Parts);
    return IsVertical ? Vector2(size.y, size.x) : size;
}

void SliderGadget::drawPart(PadImage::Parts part, Vector3 position) const {
    if (!IsVertical) {
        PadImage::draw(part, position);
        return;
    }
    // A part turns about its centre, so it starts off its box in order to end up on it.
    const Vector2 size = PadImage::getSize(part);
    // A 200 by 40 part has an overhang of 80. Drawn at (-80, 80), its centre is at (20, 100), the
    // middle of the upright 40 by 200 box.
    const float overhang = size.x / 2 - size.y / 2;
    PadImage::draw(part, position + Vector3(-overhang, overhang, 0), 90);
}

} // namespace SharpQorIO
