#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Geometry.h"
#include "platform/input/ResourceManager.h"
#include "platform/input/pad/Touch.h"

namespace SharpQorIO {

class ControllerVirtual;

using SharpQorMath::Vector2;
using SharpQorMath::Vector3;
using SharpQorMath::Vector4;
using PadImage = Tavek::Engine::ResourceManager::Image;

/// A button of the on-screen pad, which owns it: one part with a shown, a disabled and a hidden look, timed moves
/// between them, and a touch area. Positions are canvas pixels and times are seconds.
class ButtonGadget {
public:
    enum class State : int32_t { None, ShowMove, Show, DisableMove, Disable, HideMove, Hide };

    /// One look.
    struct AnimData {
        /// The top left corner and a depth.
        Vector3 Pos;
        /// RGBA as fractions; without one, the gadget's base colour.
        std::optional<Vector4> Color;
    };

    explicit ButtonGadget(ControllerVirtual& controller) : mController(controller) {}
    ButtonGadget(const ButtonGadget&) = delete;
    ButtonGadget& operator=(const ButtonGadget&) = delete;
    virtual ~ButtonGadget() = default;

    /// Also puts the gadget in state Show.
    void setShowAnim(const AnimData& key);
    void setDisableAnim(const AnimData& key) { mAnimDisable = key; }
    void setHideAnim(const AnimData& key) { mAnimHide = key; }
    const AnimData& GetAnimShow() const { return mAnimShow; }
    /// (left, top, right, bottom), in place of the part's own rectangle.
    void setHitRange(Vector4 range) { mHitRange = range; }
    /// Added on every side of the part's own rectangle.
    void setHitMargin(Vector2 margin) { mHitMargin = margin; }

    // Each is true at rest and on the way there.
    bool isShow() const { return mState == State::ShowMove || mState == State::Show; }
    bool isDisable() const { return mState == State::DisableMove || mState == State::Disable; }
    bool isHide() const { return mState == State::HideMove || mState == State::Hide; }
    State state() const { return mState; }

    void show(float time) { setState(time, State::Show); }
    void disable(float time) { setState(time, State::Disable); }
    void hide(float time) { setState(time, State::Hide); }
    /// Starts the move to a look, unless the gadget has it or is on its way there.
    void setState(float time, State target);

    Vector3 Pos() const { return mPosNow; }

    virtual void update();
    virtual void draw() const;
    virtual bool isRange(Vector2 position) const;
    /// Takes hold of a touch that begins in range, and is true while that touch is in range.
    virtual bool isTouch() { return isShow() && trackTouch(); }

    static bool checkIncideCircle(Tavek::Point centre, int radius, Tavek::Point point);

    PadImage::Parts Parts = PadImage::Parts::None;
    /// The base colour, RGBA 0 to 255; without one, the part's.
    std::optional<Vector4> Color;

protected:
    /// Sticks and sliders give no direction this close to their centre.
    static constexpr int DEAD_ZONE = 15;

    /// The size that the gadget covers.
    virtual Vector2 boxSize() const { return PadImage::getSize(Parts); }

    bool trackTouch();
    bool holdsTouch() const { return mTouchPoint && mTouchPoint->State != Touch::Point::StateEnum::Up; }
    /// From the centre of the shown gadget to the held touch; nothing in the dead zone, or at `reach` and beyond.
    std::optional<Vector2> touchOffset(int reach) const;

    ControllerVirtual& mController;
    /// RGBA 0 to 255; empty at rest in a look without a colour.
    std::optional<Vector4> mColorNow;

private:
    const AnimData* keyOf(State state) const;
    void finishMove();

    State mState = State::None;
    Vector3 mPosNow;
    AnimData mAnimShow, mAnimDisable, mAnimHide;
    AnimData mMoveSrc, mMoveDst;
    float mMoveEndTime = -1;
    float mMoveElapsedTime = 0;
    std::optional<Vector4> mHitRange;
    Vector2 mHitMargin;
    std::shared_ptr<const Touch::Point> mTouchPoint;
};

} // namespace SharpQorIO
