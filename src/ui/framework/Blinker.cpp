#include "ui/framework/Blinker.h"

#include "shell/GameMain.h"

namespace Tavek::Engine {

void Blinker::setColor(Color a, Color b, int t) {
    nowColor = fromColor = a;
    toColor = b;
    time = static_cast<float>(t);
}

void Blinker::update() {
    if (time <= 0)
        return;
    now += GameMain::getRelativeParam60FPS();
    if (now > 2 * time)
        now -= 2 * time;

    const float k = now < time ? now / time : 1 - (now - time) / time;
    const auto channel = [&](uint8_t Color::*c) { return toInt(k * fromColor.*c + (1 - k) * toColor.*c); };
    nowColor = {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

} // namespace Tavek::Engine
