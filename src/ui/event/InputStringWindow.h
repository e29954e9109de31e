#pragma once

#include "ui/event/nameentry/InputWindow.h"
#include "ui/event/nameentry/OutputStringWindow.h"

namespace Tavek::Engine {

/// The name entry: a text above an on-screen keyboard. Each map scene owns one; the script that opens it holds the
/// control lock.
class InputStringWindow {
public:
    explicit InputStringWindow(WindowParamSet& res) : res(res) {}

    // Each use calls these five in this order.
    void LoadStrings(std::span<const std::string> loadStrings) { inputWindow.LoadStrings(loadStrings); }
    void SetStringLength(int stringLength) { outputStringWindow.SetStringLength(stringLength); }
    void SetInputString(std::string_view inputString) { outputStringWindow.SetInputs(inputString); }
    /// Places the centre of the text's window.
    void Move(int x, int y);
    void Show();

    /// True for one frame, after the end key or the cancel key.
    bool haveFinisedInputing() const;
    std::string GetInputString() const { return outputStringWindow.GetInputs(); }
    void Hide();

    void Update();
    void Draw();

private:
    WindowParamSet& res;
    InputWindow inputWindow;
    OutputStringWindow outputStringWindow{inputWindow};
};

} // namespace Tavek::Engine
