#pragma once

#include <span>

#include "ui/framework/ListWindow.h"

namespace Tavek::Engine {

/// A small list whose items all fit in the window. A subclass sets the grid and calls `DrawSelect` to draw.
class SelectWindow : public ListWindow {
public:
    /// Also resets `result`, which `Hide` does not.
    void Show() override;

    bool disableUpDown = false;
    bool disableLeftRight = false;

protected:
    void UpdateCallback() override;
    void ProcSelect();
    void DrawSelect(std::span<const MenuItem> items) const;
    void DrawMenuItem(const MenuItem& item, Vector2 pos) const;
    /// How far down the inner area the first row stands.
    virtual int gridTop() const { return 0; }

private:
    std::optional<int> cursorAfterKeys() const;
    void clickSelect();
    Vector2 cellCorner(int index) const;
};

} // namespace Tavek::Engine
