#pragma once

#include "platform/input/pad/ButtonGadget.h"

namespace SharpQorIO {

/// A camera slider of the pad. A touch that begins on it works it until the finger lifts, wherever it goes.
class SliderGadget : public ButtonGadget {
public:
    /// PLUS is up or to the right.
    enum class Button : int32_t { None, MINUS, PLUS };

    using ButtonGadget::ButtonGadget;

    void update() override;
    void draw() const override;
    bool isRange(Vector2 position) const override { return holdsTouch() || ButtonGadget::isRange(position); }

    Button getTouchButton();
    /// 1 for PLUS, -1 for MINUS, else 0.
    int side();

    PadImage::Parts PartsCenter = PadImage::Parts::None;
    bool IsVertical = false;

private:
    Vector2 boxSize() const override;
    void drawPart(PadImage::Parts part, Vector3 position) const;

    Vector3 mPosCenter;
};

} // namespace SharpQorIO
