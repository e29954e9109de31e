/*
 * Shows one text in a frame at the centre of the screen. A call to show() stores the text and
 * starts the opening animation, whose state then decides everything else. Each update first judges
 * time and keys, then advances the animation, and drawing adds the text once the frame is fully
 * open.
 */
#include "ui/event/ToastWindow.h"

#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {
namespace {

constexpr Vector2 CENTRE{Graphics::ScreenWidth() / 2, Graphics::ScreenHeight() / 2};

} // namespace

void ToastWindow::show(std::string str) {
    text = std::move(str);
    animation.open();
}

void ToastWindow::Update() {
    const bool dismissed =
        Input::KeyTest(Input::TRIGGER, Input::DECIDE) || Input::KeyTest(Input::TRIGGER, Input::CANCEL);
    // The update that ends the opening shows the text, whatever the keys.
    if (animation.isOpen() && (dismissed || animation.elapsed() > DEFAULT_VIEWTIME))
        animation.close();
    else if (animation.state() == WindowState::OPENING_WINDOW && dismissed &&
             animation.elapsed() < PopupAnimation::DURATION)
        animation.reverse();
    // Comes last, so the checks above see the state and time that the previous update left.
    animation.update();
}

void ToastWindow::Draw() const {
    if (!isVisible())
        return;
    // The frame grows with the text: a text of 100 by 20 with margins of 16 by 16 gives 116 by 36,
    // whose corner lies 58 by 18 from the centre.
    const Vector2 size = res.textDrawer.MeasureString(text) + res.window.margins();
    animation.drawFrame(res.window, CENTRE, size);
    if (animation.isOpen())
        res.textDrawer.DrawString(text, CENTRE - size / 2 + res.window.contentOffset(), Colors::White);
}

} // namespace Tavek::Engine
