#pragma once

#include <cstdint>

#include "core/Numbers.h"

namespace Tavek {

/// An 8-bit RGBA colour. Whatever a channel is made from is clamped to 0..255. The default is transparent.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color() = default;
    constexpr Color(int32_t red, int32_t green, int32_t blue, int32_t alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    /// From channels in 0..1, truncating.
    static constexpr Color fromFloats(float red, float green, float blue, float alpha = 1.0f) {
        return {toInt(red * 255.0f), toInt(green * 255.0f), toInt(blue * 255.0f), toInt(alpha * 255.0f)};
    }
    /// From 0xAABBGGRR, the form that `packed` gives.
    static constexpr Color fromPacked(uint32_t v) { return {byte(v, 0), byte(v, 8), byte(v, 16), byte(v, 24)}; }
    static constexpr Color fromRgba(uint32_t v) { return {byte(v, 24), byte(v, 16), byte(v, 8), byte(v, 0)}; }
    static constexpr Color fromArgb(uint32_t v) { return {byte(v, 16), byte(v, 8), byte(v, 0), byte(v, 24)}; }

    static constexpr Color lerp(Color from, Color to, float amount) {
        amount = amount < 0 ? 0 : amount > 1 ? 1 : amount;
        return {toInt(mix(from.r, to.r, amount)), toInt(mix(from.g, to.g, amount)), toInt(mix(from.b, to.b, amount)),
                toInt(mix(from.a, to.a, amount))};
    }

    constexpr uint32_t packed() const { return word(a, b, g, r); }
    constexpr uint32_t toRgba() const { return word(r, g, b, a); }
    constexpr uint32_t toArgb() const { return word(a, r, g, b); }
    constexpr Color withAlpha(int32_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return {r * a / 255, g * a / 255, b * a / 255, a}; }

    /// Scales all four channels, which fades a premultiplied colour.
    friend constexpr Color operator*(Color c, float scale) {
        return {toInt(c.r * scale), toInt(c.g * scale), toInt(c.b * scale), toInt(c.a * scale)};
    }
    friend constexpr bool operator==(Color, Color) = default;

    /// The same bytes as `packed` stored as a uint32.
    template <class Archive>
    void fields(Archive& io) {
        io(r, g, b, a);
    }

private:
    static constexpr uint8_t channel(int32_t value) { return static_cast<uint8_t>(clampToInt(value, 0, 255)); }
    static constexpr int32_t byte(uint32_t word, int shift) { return static_cast<int32_t>((word >> shift) & 0xFF); }
    static constexpr uint32_t word(uint32_t top, uint32_t high, uint32_t low, uint32_t bottom) {
        return top << 24 | high << 16 | low << 8 | bottom;
    }
};

/// The named colours, with their web values.
namespace Colors {

inline constexpr Color Transparent{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color DarkGray{169, 169, 169};
inline constexpr Color LightGray{211, 211, 211};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};

} // namespace Colors

} // namespace Tavek
