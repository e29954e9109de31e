#include "ui/framework/AskWindow.h"

namespace Tavek::Engine {
namespace {

constexpr int QUESTION_HEIGHT = 64;

} // namespace

void AskWindow::setInfo(std::string question, std::string p1, std::string p2) {
    text = std::move(question);
    answers = {{{std::move(p1)}, {std::move(p2)}}};
    disableUpDown = true;
    maxItems = columnNum = countOf(answers);
}

void AskWindow::DrawCallback() {
    p->textDrawer.DrawString(text, {}, {innerWidth, QUESTION_HEIGHT}, TextDrawer::HorizontalAlignment::Center,
                             TextDrawer::VerticalAlignment::Center, Colors::White);
    DrawSelect(answers);
}

} // namespace Tavek::Engine
