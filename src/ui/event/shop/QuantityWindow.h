#pragma once

#include <optional>

#include "ui/event/PopupAnimation.h"
#include "ui/event/shop/Ware.h"
#include "ui/framework/Blinker.h"
#include "ui/framework/IconSheets.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {

/// Asks how many of a ware to trade, and shows what they come to. The shop owns it.
class QuantityWindow {
public:
    explicit QuantityWindow(WindowParamSet& res);
    QuantityWindow(const QuantityWindow&) = delete;
    QuantityWindow& operator=(const QuantityWindow&) = delete;
    ~QuantityWindow();

    void Show(const Ware& offered, int quantity, int maximum);
    /// Gives the answer in the update in which the window starts to close, and nothing in any other. Declining is 0.
    std::optional<int> Update();
    void Draw() const;

    PopupAnimation::State state() const { return animation.state(); }

private:
    std::optional<int> readInput();
    /// True when the pointer is held outside the window.
    bool readPointer();
    /// A touched arrow works by holding its key down.
    static void holdArrows(bool up, bool down);
    void drawNumberBox() const;
    void drawTexts() const;

    Vector2 fullSize() const;
    Vector2 innerCorner() const;
    Vector2 numberBoxCorner() const;
    float innerWidth() const;

    WindowParamSet& res;
    ImageHandle cursorImgId;
    IconSheets iconDic;
    Blinker blinker = Blinker::forSelection();
    PopupAnimation animation;

    Ware ware;
    int confirmNum = 0;
    int maxConfirmNum = 0;
    /// The press that chose the ware may still be held when the window is open, and must not close it.
    bool pressedSinceOpen = false;
};

} // namespace Tavek::Engine
