#pragma once

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Tavek {

inline constexpr float PI = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (PI / 180.0f);
}

constexpr float toDegrees(float radians) {
    return radians * (180.0f / PI);
}

/// Every float-to-int cast: truncates toward zero, saturates, and gives 0 for NaN.
constexpr int32_t toInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (value != value)
        return 0;
    if (value >= Limits::max())
        return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<int32_t>(value);
}

/// Narrows a sum or product that was worked out in 64 bits.
constexpr int32_t clampToInt(int64_t value, int32_t min = std::numeric_limits<int32_t>::min(),
                             int32_t max = std::numeric_limits<int32_t>::max()) {
    return value < min ? min : value > max ? max : static_cast<int32_t>(value);
}

/// The number behind an enum.
template <class Enum>
constexpr std::underlying_type_t<Enum> numberOf(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

/// Whether `index`, which may come from a file, names an element.
template <class Container>
constexpr bool isIndexOf(int64_t index, const Container& items) {
    return index >= 0 && index < std::ssize(items);
}

template <class Container>
constexpr int32_t countOf(const Container& items) {
    return static_cast<int32_t>(std::size(items));
}

/// The remainder in 0..period-1, also for a negative value; 0 without a positive period.
constexpr int32_t floorMod(int32_t value, int32_t period) {
    if (period <= 0)
        return 0;
    const int32_t rest = value % period;
    return rest < 0 ? rest + period : rest;
}

constexpr float mix(float from, float to, float amount) {
    return from + (to - from) * amount;
}

/// Arithmetic on numbers that a game controls: it wraps at 32 bits and never traps. Dividing by zero gives 0.
namespace Wrapping {

constexpr int32_t add(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}

constexpr int32_t subtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

constexpr int32_t multiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

constexpr int32_t divide(int32_t a, int32_t b) {
    return b == 0 ? 0 : static_cast<int32_t>(int64_t{a} / b);
}

constexpr int32_t remainder(int32_t a, int32_t b) {
    return b == 0 ? 0 : static_cast<int32_t>(int64_t{a} % b);
}

constexpr int32_t negate(int32_t a) {
    return subtract(0, a);
}

} // namespace Wrapping

/// The whole text as a number, whatever the locale. Blanks around it and a leading sign are allowed.
std::optional<int32_t> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// Hexadecimal digits alone.
std::optional<uint32_t> parseHex(std::string_view text);

} // namespace Tavek
