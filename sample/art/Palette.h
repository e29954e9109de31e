#pragma once

#include <cstdint>

#include "core/Color.h"

namespace Tavek::Sample {

constexpr Color rgb(uint32_t hex) {
    return Color::fromRgba(hex << 8 | 0xFF);
}

constexpr Color faded(Color color, double opacity) {
    return color.withAlpha(int(color.a * opacity));
}

/// `part` is in 0..1. Every blended pixel passes through here, so it does without the range checks of `Color::lerp`.
constexpr Color mixed(Color from, Color to, double part) {
    from.r = uint8_t(from.r + (to.r - from.r) * part + 0.5);
    from.g = uint8_t(from.g + (to.g - from.g) * part + 0.5);
    from.b = uint8_t(from.b + (to.b - from.b) * part + 0.5);
    from.a = uint8_t(from.a + (to.a - from.a) * part + 0.5);
    return from;
}

/// Every picture and model of the game is painted in these colours and their tones.
namespace Palette {
constexpr Color ink = rgb(0x2A2139), night = rgb(0x1F2452), navy = rgb(0x2F4486), blue = rgb(0x3F74CF);
constexpr Color water = rgb(0x3E9BD6), sky = rgb(0x86CDF0), ice = rgb(0xC9EFFA), teal = rgb(0x2FA39A);
constexpr Color pine = rgb(0x2C7A58), leaf = rgb(0x4BA04F), grass = rgb(0x7CBF55), lime = rgb(0xB8DC6A);
constexpr Color yellow = rgb(0xFFE27A), gold = rgb(0xF2B63F), orange = rgb(0xEE8339), red = rgb(0xD2474A);
constexpr Color wine = rgb(0x8F2F4F), pink = rgb(0xF39BB4), violet = rgb(0x8B5FC7), plum = rgb(0x553A82);
constexpr Color bark = rgb(0x66432F), wood = rgb(0xA36D42), soil = rgb(0xC39A63), sand = rgb(0xEBD49C);
constexpr Color peach = rgb(0xFBD3B0), tan = rgb(0xD49A6E), cream = rgb(0xFBF0D5), white = rgb(0xFFFFFF);
constexpr Color steel = rgb(0xC2CAD8), stone = rgb(0x9A9AAB), slate = rgb(0x646A88), coal = rgb(0x3E3D58);
constexpr Color sunlight = rgb(0xFFF8D8), shadow = rgb(0x2C1C48);
} // namespace Palette

/// A colour in more light (positive steps) or in shadow (negative). Light is warm and shadow is cool.
constexpr Color tone(Color color, double steps) {
    return steps >= 0 ? mixed(color, Palette::sunlight, steps * 0.2) : mixed(color, Palette::shadow, steps * -0.19);
}

} // namespace Tavek::Sample
