/*
 * Keeps an object's running animation and the values it changes, and turns a slide offset into
 * pixels.
 */
#include "shell/title/TitleObject.h"

namespace Tavek::Engine {
namespace {

float slid(float position, float offset, float extent) {
    // At position 300 of 1280, offset 1 gives 300 - 940 = -640, offset -1 gives 1920, and 0 stays
    // at 300.
    const float toEdge = offset > 0 ? position : extent - position;
    return position - offset * (extent / 2 + toEdge);
}

} // namespace

// Leaves colour, scale and frame count alone; ResetAnimationValue clears those.
void TitleObjectBase::StartAnimation(TitleObjectAnimation animation) {
    CurrentAnimation = animation;
    AnimationThread = animation ? animation(*this) : Routine();
    isPlayAnimation = false;
}

void TitleObjectBase::ResetAnimationValue() {
    color = Colors::White;
    animationOffset = {};
    animationScale = {1, 1};
    animationFrameCount = 0;
}

Vector2 TitleObjectBase::CalcPositionAddAnimation(int screenWidth, int screenHeight) const {
    const Vector2 screen{screenWidth, screenHeight};
    return {slid(position.x, animationOffset.x, screen.x), slid(position.y, animationOffset.y, screen.y)};
}

} // namespace Tavek::Engine
