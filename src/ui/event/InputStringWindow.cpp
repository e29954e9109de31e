/*
 * Joins an on-screen keyboard and the text typed on it into one window, passing each call on to
 * both. The keyboard alone decides when the entry is over.
 */
#include "ui/event/InputStringWindow.h"

namespace Tavek::Engine {
namespace {

constexpr int WINDOW_WIDTH = 500;
constexpr int OUTPUT_WINDOW_HEIGHT = 100;
/// From the centre of the text's window to the keyboard's top edge.
constexpr int DISTANCE_FROM_INPUT_2_OUTPUT = 70;

} // namespace

void InputStringWindow::Move(int x, int y) {
    // The two share x; with y = 100 the keyboard starts at 170.
    outputStringWindow.Initialize(res, x, y, WINDOW_WIDTH, OUTPUT_WINDOW_HEIGHT);
    inputWindow.Initialize(res, x, Wrapping::add(y, DISTANCE_FROM_INPUT_2_OUTPUT), WINDOW_WIDTH, 0);
}

void InputStringWindow::Show() {
    outputStringWindow.Show();
    inputWindow.Show();
}

void InputStringWindow::Hide() {
    outputStringWindow.Hide();
    inputWindow.Hide();
}

bool InputStringWindow::haveFinisedInputing() const {
    using enum InputObject::InputType;
    return inputWindow.GetInputState() == END || inputWindow.GetInputState() == CANCEL;
}

void InputStringWindow::Update() {
    // The keyboard goes first, as the text window is built on it and follows its input.
    inputWindow.Update();
    outputStringWindow.Update();
}

void InputStringWindow::Draw() {
    outputStringWindow.Draw();
    inputWindow.Draw();
}

} // namespace Tavek::Engine
