#pragma once

namespace SharpQorGfx {

/// The graphics layer's colour, with components in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color White;

    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};

} // namespace SharpQorGfx
