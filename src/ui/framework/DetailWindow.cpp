#include "ui/framework/DetailWindow.h"

#include <algorithm>

namespace Tavek::Engine {
namespace {

constexpr float NOTE_SCALE = 0.8f;

} // namespace

void DetailWindow::Show() {
    CommonWindow::Show();
    detail_right.reset();
}

void DetailWindow::DrawCallback() {
    using enum TextDrawer::HorizontalAlignment;
    const Vector2 area(innerWidth - 2 * TEXT_OFFSET, innerHeight);
    const Vector2 measured = p->textDrawer.MeasureString(detail_right ? detail + " " + *detail_right : detail);
    const float scale = std::min({1.0f, area.x / measured.x, maxWindowSize.y / measured.y});

    const auto drawText = [&](const std::string& text, TextDrawer::HorizontalAlignment side, float textScale) {
        p->textDrawer.DrawString(text, {TEXT_OFFSET, 0}, area, side, TextDrawer::VerticalAlignment::Center,
                                 Colors::White, textScale);
    };
    drawText(detail, detail_right ? Left : Center, scale);
    if (detail_right)
        drawText(*detail_right, Right, scale * NOTE_SCALE);
}

} // namespace Tavek::Engine
