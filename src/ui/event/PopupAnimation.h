#pragma once

#include <cstdint>

#include "core/Geometry.h"

namespace Tavek::Engine {

class WindowDrawer;

/// How the frame of an event window grows from its centre and shrinks back. Each such window keeps one.
class PopupAnimation {
public:
    enum class State : int32_t { OPENING_WINDOW, SHOW_WINDOW, CLOSING_WINDOW, HIDE_WINDOW };

    /// In frames.
    static constexpr float DURATION = 12;

    /// From nothing, whatever the state.
    void open() { enter(State::OPENING_WINDOW); }
    /// From the full size, whatever the state.
    void close() { enter(State::CLOSING_WINDOW); }
    /// Closes a window that is still opening from the size that it has reached.
    void reverse();
    void snapOpen() { enter(State::SHOW_WINDOW); }

    /// True in the update that ends an opening or a closing.
    bool update();
    /// The same with a step of the caller's own.
    bool update(float frames);

    State state() const { return mState; }
    bool isVisible() const { return mState != State::HIDE_WINDOW; }
    bool isOpen() const { return mState == State::SHOW_WINDOW; }
    /// The frames spent in the present state.
    float elapsed() const { return mFrame; }

    /// In whole pixels, unless fully open.
    Vector2 size(Vector2 fullSize) const;
    /// Draws nothing while hidden.
    void drawFrame(const WindowDrawer& skin, Vector2 centre, Vector2 fullSize) const;

private:
    void enter(State state);

    State mState = State::HIDE_WINDOW;
    float mFrame = 0;
    /// How much of the full size shows.
    float mExtent = 0;
};

} // namespace Tavek::Engine
