#pragma once

#include "ui/event/PopupAnimation.h"

namespace Tavek::Engine {

struct WindowParamSet;

/// The party's money at the top right, beside an inn or a shop. Each map scene owns one.
class MoneyWindow {
public:
    using WindowState = PopupAnimation::State;

    explicit MoneyWindow(WindowParamSet& res) : res(res) {}

    // Each starts its animation afresh, whatever the state.
    void Show() { animation.open(); }
    void Hide() { animation.close(); }

    void Update() { animation.update(); }
    void Draw() const;

    WindowState getWindowState() const { return animation.state(); }

private:
    WindowParamSet& res;
    PopupAnimation animation;
};

} // namespace Tavek::Engine
