#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tavek::Host {

/// A keyboard key. Keys that type a character carry its lower-case ASCII code, whether or not they are named here.
enum class Key : int32_t {
    /// Any key that has no code of its own.
    Other = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 'a',
    B = 'b',
    C = 'c',
    D = 'd',
    E = 'e',
    F = 'f',
    K = 'k',
    Q = 'q',
    R = 'r',
    S = 's',
    V = 'v',
    W = 'w',
    X = 'x',
    Z = 'z',
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Count
};

/// The key of one of SDL's key names ("Return", "Left Shift", "Z"), in any case; nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

} // namespace Tavek::Host
