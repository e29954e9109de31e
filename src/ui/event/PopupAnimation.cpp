/*
 * Keeps a state, the frames spent in it and the share of the full size to show, and draws a window
 * frame from them. An update finishes a movement or sets its extent from the frames so far, and
 * then adds its step. Extents follow a square curve, fast near nothing and slow near full size.
 */
#include "ui/event/PopupAnimation.h"

#include "platform/gfx/WindowDrawer.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

using enum PopupAnimation::State;

void PopupAnimation::enter(State state) {
    mState = state;
    mFrame = 0;
    mExtent = state == SHOW_WINDOW || state == CLOSING_WINDOW ? 1 : 0;
}

void PopupAnimation::reverse() {
    mState = CLOSING_WINDOW;
    // Three frames into an opening the extent is 1 - 0.75², or 0.4375. Closing from frame 9 gives
    // the same value, so the size does not jump.
    mFrame = DURATION - mFrame;
}

bool PopupAnimation::update() {
    return update(GameMain::getRelativeParam60FPS());
}

bool PopupAnimation::update(float frames) {
    const bool opening = mState == OPENING_WINDOW;
    const bool moving = opening || mState == CLOSING_WINDOW;
    const bool finished = moving && mFrame >= DURATION;
    if (finished) {
        enter(opening ? SHOW_WINDOW : HIDE_WINDOW);
    } else if (moving) {
        const float t = opening ? 1 - mFrame / DURATION : mFrame / DURATION;
        mExtent = 1 - t * t;
    }
    // Added after a change of state as well, so elapsed is one step, not zero, when an update
    // reports the end.
    mFrame += frames;
    return finished;
}

Vector2 PopupAnimation::size(Vector2 fullSize) const {
    const Point whole = truncated(fullSize * mExtent);
    return isOpen() ? fullSize : Vector2(whole.x, whole.y);
}

void PopupAnimation::drawFrame(const WindowDrawer& skin, Vector2 centre, Vector2 fullSize) const {
    if (isVisible())
        skin.Draw(centre - size(fullSize) / 2, size(fullSize));
}

} // namespace Tavek::Engine
