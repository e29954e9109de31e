#pragma once

#include <string>
#include <string_view>

#include "ui/framework/CommonWindow.h"

namespace Tavek::Engine {

class InputWindow;

/// The name entry's text so far, one character to a slot. It follows the keyboard's report, so it is updated after it.
class OutputStringWindow final : public CommonWindow {
public:
    explicit OutputStringWindow(const InputWindow& keyboard) : inputWindow(keyboard) {}

    /// In UTF-16 units.
    void SetStringLength(int length) { stringLength = length; }
    /// Also what the cancel key restores. A text over the limit is dropped.
    void SetInputs(std::string_view text);
    std::string GetInputs() const;

private:
    void UpdateCallback() override;
    void DrawCallback() override;

    void type(std::u16string_view character);
    void erase();
    int slotCount() const;
    Vector2 slotPosition(int slot) const;

    const InputWindow& inputWindow;
    std::u16string inputs;
    std::u16string defaultInputs;
    int stringLength = 10;
};

} // namespace Tavek::Engine
