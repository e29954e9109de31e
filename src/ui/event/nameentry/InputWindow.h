#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/event/nameentry/KeyboardPage.h"
#include "ui/framework/Blinker.h"
#include "ui/framework/CommonWindow.h"

namespace Tavek::Engine {

/// The name entry's keyboard. It reports what the player did in each frame, and keeps no text of its own.
class InputWindow final : public CommonWindow {
public:
    using InputType = InputObject::InputType;

    static constexpr int MAX_PAGES = 4;

    InputWindow() { LoadStrings({}); }

    /// One layout for each page (see KeyboardPage). Empty ones are skipped, but an empty first one leaves nothing but a
    /// cancel key.
    void LoadStrings(std::span<const std::string> loadStrings);
    /// `y` is the top edge, and the height follows from the pages. Puts the cursor on the first page's first cell.
    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    void Hide() override;
    /// Fits the height to the tallest page, at once.
    void Resize() override;

    /// This frame's report.
    InputType GetInputState() const { return inputState; }
    /// What the last character key typed.
    const std::u16string& GetCurrentInput() const { return currentInput; }
    const Blinker& GetBlinker() const { return blinker; }

private:
    void UpdateCallback() override;
    void DrawCallback() override;

    void UpdateSelectRowColumn();
    void UpdateSelectRowColumnByTouch();
    void UpdateInput();
    void ExecuteCommand();
    void moveCursor(Point to);
    std::optional<Point> touchedKey() const;
    void DrawInputObjects() const;
    void DrawHighlightWindow() const;

    const KeyboardPage& page() const { return pages[selectListIndex]; }
    /// From one column to the next.
    float offsetWidth() const;
    Vector2 cellCorner(Point cell) const;

    /// Never empty.
    std::vector<KeyboardPage> pages;
    int selectListIndex = 0;
    Point cursor;
    InputType inputState = InputType::NONE;
    std::u16string currentInput;
    /// The pointer was last held over a key, which its release then presses.
    bool canExecute = false;
    Blinker blinker = Blinker::forSelection();
};

} // namespace Tavek::Engine
