#include "ui/framework/CommonWindow.h"

#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

using enum CommonWindow::WindowState;

void CommonWindow::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    p = &pset;
    windowPos = {x, y};
    maxWindowSize = {maxWidth, maxHeight};
    innerWidth = maxWidth - p->window.paddingLeft() - p->window.paddingRight();
    innerHeight = maxHeight - p->window.paddingTop() - p->window.paddingBottom();
}

void CommonWindow::Show() {
    if (!showsContent())
        enter(OPENING_WINDOW);
}

void CommonWindow::Hide() {
    if (windowState != HIDE_WINDOW)
        enter(CLOSING_WINDOW);
}

void CommonWindow::Resize() {
    startWindowSize = windowSize;
    startWindowPos = targetWindowPos = windowPos;
    enter(RESIZING_WINDOW);
}

void CommonWindow::enter(WindowState state) {
    windowState = state;
    frame = 0;
}

bool CommonWindow::showsContent() const {
    return windowState == SHOW_WINDOW || windowState == RESIZING_WINDOW;
}

void CommonWindow::Update() {
    if (windowState == HIDE_WINDOW)
        return;
    if (windowState != SHOW_WINDOW)
        animate();
    frame += GameMain::getRelativeParam60FPS();
    if (windowState == SHOW_WINDOW && !locked)
        UpdateCallback();
}

void CommonWindow::animate() {
    const float t = frame / static_cast<float>(maxFrame);
    const bool finished = frame >= static_cast<float>(maxFrame);
    const float opened = finished ? 1 : 1 - (1 - t) * (1 - t) * (1 - t);

    if (windowState == OPENING_WINDOW) {
        windowSize = maxWindowSize * opened;
    } else if (windowState == RESIZING_WINDOW) {
        windowSize = maxWindowSize * opened + startWindowSize * (1 - opened);
        windowPos = targetWindowPos * opened + startWindowPos * (1 - opened);
    } else if (!finished) {
        windowSize = maxWindowSize * (1 - t * t * t);
    }
    if (finished)
        enter(windowState == CLOSING_WINDOW ? HIDE_WINDOW : SHOW_WINDOW);
}

void CommonWindow::Draw() {
    if (windowState == HIDE_WINDOW)
        return;
    const Vector2 corner = windowPos - windowSize / 2 + GameMain::halfOffset;
    p->window.Draw(corner, windowSize);
    if (!showsContent())
        return;

    const Point origin = truncated(corner + (maxWindowSize - Vector2(innerWidth, innerHeight)) * 0.5f);
    Graphics::SetViewport(origin.x, origin.y, innerWidth, innerHeight);
    DrawCallback();
    Graphics::SetViewport(0, 0, Graphics::ScreenWidth(), Graphics::ScreenHeight());
}

Vector2 CommonWindow::innerCorner() const {
    return {toInt(windowPos.x) - innerWidth / 2, toInt(windowPos.y) - innerHeight / 2};
}

} // namespace Tavek::Engine
