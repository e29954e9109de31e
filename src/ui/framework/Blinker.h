#pragma once

#include "core/Color.h"

namespace Tavek::Engine {

/// A colour that pulses between two others, for selection boxes and cursors.
class Blinker {
public:
    Blinker() = default;
    Blinker(Color a, Color b, int t) { setColor(a, b, t); }
    /// The pulse of every list's selection box.
    static Blinker forSelection() { return {Colors::White, {127, 127, 127, 127}, 30}; }

    /// `t` is half a period, in frames. The clock runs on.
    void setColor(Color a, Color b, int t);
    void update();
    Color getColor() const { return nowColor; }

private:
    Color fromColor;
    Color toColor;
    Color nowColor;
    float time = 0;
    float now = 0;
};

} // namespace Tavek::Engine
