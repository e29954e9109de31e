#pragma once

#include <string>

#include "ui/event/PopupAnimation.h"

namespace Tavek::Engine {

struct WindowParamSet;

/// A short notice in the middle of the screen, which closes by itself or at a key. Each map scene owns one, and holds
/// its other windows still while it shows.
class ToastWindow {
public:
    using WindowState = PopupAnimation::State;

    /// In frames.
    static constexpr int DEFAULT_VIEWTIME = 60;

    explicit ToastWindow(WindowParamSet& res) : res(res) {}

    void show(std::string str);
    bool isVisible() const { return animation.isVisible(); }

    void Update();
    void Draw() const;

private:
    WindowParamSet& res;
    PopupAnimation animation;
    std::string text;
};

} // namespace Tavek::Engine
