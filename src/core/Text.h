#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Helpers for UTF-8 text.
namespace Tavek::Text {

/// Without the ASCII white space at either end.
std::string_view trim(std::string_view text);
/// Empty, or nothing but white space, the ideographic space included.
bool isBlank(std::string_view text);
/// ASCII letters only.
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view piece);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The non-empty pieces between any of the given characters.
std::vector<std::string> splitWords(std::string_view text, std::string_view separators = " \t");
/// The lines of a text file: ended by LF, CR or CR LF, without a byte-order mark or an empty line after the last break.
std::vector<std::string> splitLines(std::string_view text);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// Invalid sequences and lone surrogates become U+FFFD in all four.
std::string toValidUtf8(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u16string_view text);

/// The length that the game counts: UTF-16 units.
size_t utf16Length(std::string_view text);
/// One unit, or the two of a pair; empty for an empty text.
std::u16string_view firstCharacter(std::u16string_view text);
/// The first `units` UTF-16 units, less one where that would split a pair.
std::string_view utf16Prefix(std::string_view text, size_t units);

/// Fills the "{0}", "{1}"... of an authored text. "{0,4}" pads, "{0:D2}" and "{0:00}" give leading zeros, "{{" and
/// "}}" are braces. A placeholder that is malformed or has no value stays as it stands.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// The same for texts and whole numbers.
template <class... Values>
std::string formatAuthored(std::string_view pattern, const Values&... values) {
    [[maybe_unused]] const auto asString = []<class T>(const T& value) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    return fillPlaceholders(pattern, {asString(values)...});
}

} // namespace Tavek::Text
