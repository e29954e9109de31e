/*
 * Parses numbers through one template over std::from_chars, after the callers have trimmed the
 * text.
 */
#include "core/Numbers.h"

#include <charconv>
#include <cmath>

#include "core/Text.h"

namespace Tavek {
namespace {

template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base...);
    // The match must reach the end: "12px" stops at 'p' and fails, as do an empty text and a value
    // out of range.
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

// from_chars takes no plus, so it is cut off here. "+-5" keeps its plus and fails, where cutting
// would yield -5.
std::string_view withoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

} // namespace

std::optional<int32_t> parseInt(std::string_view text) {
    return parseWhole<int32_t>(withoutPlus(Text::trim(text)));
}

std::optional<float> parseFloat(std::string_view text) {
    // "inf" and "nan" are words to an author, not numbers.
    const auto value = parseWhole<float>(withoutPlus(Text::trim(text)));
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<uint32_t> parseHex(std::string_view text) {
    return parseWhole<uint32_t>(Text::trim(text), 16);
}

} // namespace Tavek
