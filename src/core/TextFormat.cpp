/*
 * Fills a pattern's numbered placeholders with strings that are already converted, padding them to
 * a width and adding zeros where a style asks for digits. The loop takes the pattern from the
 * front, hands the inside of each closed pair of braces to the expansion and copies the rest
 * through. A placeholder that cannot be expanded stays in the result as text, so a malformed
 * pattern does not stop the filling.
 */
#include <cstdlib>
#include <optional>

#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek::Text {
namespace {

/// Wider than any line of the screen; a larger width counts as malformed rather than being allocated.
constexpr int32_t MAX_WIDTH = 256;

std::optional<int32_t> parseWidth(std::string_view text) {
    const auto width = parseInt(text);
    return width && *width >= -MAX_WIDTH && *width <= MAX_WIDTH ? width : std::nullopt;
}

/// Cuts `text` at `mark` and gives what followed it.
std::optional<std::string_view> cutAt(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    if (at == text.npos)
        return std::nullopt;
    // The rest must be taken before `text` is shortened. A mark at the very end gives an empty
    // view, which differs from the null for no mark.
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

// "D5" asks for 5 digits and "000" for 3; other styles, such as "0.0", give 0 and add nothing.
int32_t minimumDigits(std::string_view style) {
    if (style.starts_with('D') || style.starts_with('d'))
        return parseWidth(style.substr(1)).value_or(0);
    return style.find_first_not_of('0') == style.npos ? countOf(style) : 0;
}

// The zeros go behind a minus sign: "-7" with 3 digits lacks 3 - (2 - 1) = 2, which gives "-007".
void addLeadingZeros(std::string& number, int32_t digits) {
    const int32_t sign = number.starts_with('-') ? 1 : 0;
    if (const int32_t missing = digits - (countOf(number) - sign); missing > 0)
        number.insert(sign, missing, '0');
}

/// The text for what stands between two braces: "index[,width][:style]".
std::optional<std::string> expand(std::string_view placeholder, std::initializer_list<std::string> values) {
    // The style is cut off first, so a comma inside it is not taken for the width: "0,-5:D3"
    // splits into "D3", "-5" and "0".
    const auto style = cutAt(placeholder, ':');
    const auto width = parseWidth(cutAt(placeholder, ',').value_or("0"));
    const auto index = parseInt(placeholder);
    if (!width || !index || !isIndexOf(*index, values))
        return std::nullopt;

    std::string text = values.begin()[*index];
    if (style && parseInt(text))
        addLeadingZeros(text, minimumDigits(*style));
    // A positive width pads in front, a negative one behind; a longer text is never cut.
    if (const int32_t missing = std::abs(*width) - static_cast<int32_t>(utf16Length(text)); missing > 0)
        text.insert(*width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

} // namespace

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        // Drops one brace of the pair; the shared lines below copy the other.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (pattern.starts_with('{')) {
            // Looking for either brace leaves a stray one as text: in "{a {0}" only "{0}" is
            // expanded.
            const size_t close = pattern.find_first_of("{}", 1);
            const bool closed = close != pattern.npos && pattern[close] == '}';
            if (const auto text = closed ? expand(pattern.substr(1, close - 1), values) : std::nullopt) {
                // The value goes straight to the result, so braces inside it are not expanded
                // again.
                result += *text;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        pattern.remove_prefix(1);
    }
    return result;
}

} // namespace Tavek::Text
