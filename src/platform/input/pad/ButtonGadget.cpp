/*
 * Moves a pad button between its three looks and tells whether a finger works it. setState picks
 * the source and target looks, update blends position and colour by elapsed time, and finishMove
 * settles into the resting state. Touch tests use the place of the shown look, wherever the button
 * is drawn at the moment. trackTouch keeps hold of one touch point, which touchOffset measures for
 * sticks and sliders.
 */
#include "platform/input/pad/ButtonGadget.h"

#include <algorithm>

#include "host/Engine.h"
#include "platform/input/pad/ControllerVirtual.h"

namespace SharpQorIO {
namespace {

constexpr float fullChannel = 255;

Vector2 corner(const ButtonGadget::AnimData& key) {
    return {key.Pos.x, key.Pos.y};
}

} // namespace

void ButtonGadget::setShowAnim(const AnimData& key) {
    mAnimShow = key;
    mState = State::Show;
    mMoveElapsedTime = 0;
}

const ButtonGadget::AnimData* ButtonGadget::keyOf(State state) const {
    switch (state) {
    case State::ShowMove:
    case State::Show: return &mAnimShow;
    case State::DisableMove:
    case State::Disable: return &mAnimDisable;
    case State::HideMove:
    case State::Hide: return &mAnimHide;
    default: return nullptr;
    }
}

void ButtonGadget::setState(float time, State target) {
    const AnimData* from = keyOf(mState);
    const AnimData* to = keyOf(target);
    // A look's moving and resting states share one key, so repeating a request does not restart
    // the move.
    if (!to || to == from)
        return;
    if (from)
        mMoveSrc = *from;
    mMoveDst = *to;
    mState = to == &mAnimShow ? State::ShowMove : to == &mAnimHide ? State::HideMove : State::DisableMove;
    // A move that is turned back goes on from where it had got to.
    mMoveElapsedTime = std::max(0.0f, mMoveEndTime - mMoveElapsedTime);
    // Replaced only now, because the line above needs the old duration. At 0.1 s into a 0.4 s
    // hide, a 0.4 s show starts at 0.3 s, which is 75% of the way to the shown look.
    mMoveEndTime = time;
}

void ButtonGadget::update() {
    if (mState != State::ShowMove && mState != State::DisableMove && mState != State::HideMove)
        return;
    mMoveElapsedTime += Tavek::Host::engine().clock().frameTime();
    // A duration of 0 has to finish here, before the division below.
    if (mMoveEndTime < mMoveElapsedTime || mMoveEndTime == 0) {
        finishMove();
        return;
    }
    const float progress = 1 - (mMoveEndTime - mMoveElapsedTime) / mMoveEndTime;
    const Vector4 base = Color.value_or(PadImage::getColor(Parts)) / fullChannel;
    const Vector4 from = mMoveSrc.Color.value_or(base);
    const Vector4 to = mMoveDst.Color.value_or(base);
    mPosNow = Vector3::lerp(mMoveSrc.Pos, mMoveDst.Pos, progress);
    mColorNow = (from + (to - from) * progress) * fullChannel;
}

void ButtonGadget::finishMove() {
    mState = isShow() ? State::Show : isHide() ? State::Hide : State::Disable;
    mPosNow = mMoveDst.Pos;
    mColorNow = mMoveDst.Color ? std::optional(*mMoveDst.Color * fullChannel) : std::nullopt;
}

void ButtonGadget::draw() const {
    PadImage::draw(Parts, mPosNow, 0, mColorNow ? mColorNow : Color);
}

bool ButtonGadget::isRange(Vector2 position) const {
    const Vector2 topLeft = corner(mAnimShow) - mHitMargin;
    const Vector2 bottomRight = corner(mAnimShow) + boxSize() + mHitMargin;
    const Vector4 range = mHitRange.value_or(Vector4{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    return position.x >= range.x && position.y >= range.y && position.x <= range.z && position.y <= range.w;
}

bool ButtonGadget::trackTouch() {
    if (holdsTouch())
        return isRange(mTouchPoint->Pos);
    mTouchPoint.reset();
    for (const auto& point : mController.touch().GetPoint()) {
        // Only a point in state Down is taken, so a finger that slides in from elsewhere does not
        // press the button. The base isRange is named because the slider's own accepts every
        // position once a touch is held, and a second new touch anywhere would then replace the
        // first.
        if (point->State == Touch::Point::StateEnum::Down && ButtonGadget::isRange(point->Pos))
            mTouchPoint = point;
    }
    return mTouchPoint != nullptr;
}

std::optional<Vector2> ButtonGadget::touchOffset(int reach) const {
    const Vector2 centre = corner(mAnimShow) + boxSize() / 2;
    const auto isWithin = [&](int radius) {
        return checkIncideCircle(Tavek::truncated(centre), radius, Tavek::truncated(mTouchPoint->Pos));
    };
    // holdsTouch comes first because isWithin reads the touch point, which may be null.
    if (!holdsTouch() || isWithin(DEAD_ZONE) || !isWithin(reach))
        return std::nullopt;
    return mTouchPoint->Pos - centre;
}

bool ButtonGadget::checkIncideCircle(Tavek::Point centre, int radius, Tavek::Point point) {
    const auto squared = [](int64_t value) { return value * value; };
    return squared(point.x - centre.x) + squared(point.y - centre.y) < squared(radius);
}

} // namespace SharpQorIO
