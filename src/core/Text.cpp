/*
 * Trims, splits, joins and converts text. The functions that go character by character share
 * `takeCodePoint`, which removes at least one byte from a non-empty text, so their loops end on
 * invalid input too. UTF-16 lengths are counted from the UTF-8 directly, without converting.
 */
#include "core/Text.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

namespace Tavek::Text {
namespace {

constexpr std::string_view ASCII_SPACE = " \t\n\v\f\r";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char32_t REPLACEMENT = 0xFFFD;

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSpace(char32_t c) {
    constexpr std::u32string_view others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || others.find(c) != others.npos;
}

/// Removes the first character of a non-empty text, or its first byte when that starts no valid one.
char32_t takeCodePoint(std::string_view& text) {
    const char* cursor = text.data();
    // A UTF-8 character has at most four bytes; the limit keeps each call from scanning the whole
    // rest of the text.
    const char* end = cursor + std::min<size_t>(text.size(), 4);
    // Only an error at the very start counts. One later in the window, such as a character cut off
    // by the limit, is left for a later call.
    if (utf8::find_invalid(cursor, end) == cursor) {
        text.remove_prefix(1);
        return REPLACEMENT;
    }
    // The unchecked read relies on the test above, which found the first character whole.
    const char32_t c = utf8::unchecked::next(cursor);
    text.remove_prefix(cursor - text.data());
    return c;
}

// Expects a single UTF-16 unit: the mask ignores higher bits, so 0x1D800 would pass as well.
bool isLead(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isTrail(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

size_t unitsOf(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

} // namespace

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(ASCII_SPACE);
    // A text of nothing but spaces gives an empty view that still points into it.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(ASCII_SPACE) - first + 1);
}

bool isBlank(std::string_view text) {
    return std::ranges::all_of(toCodePoints(text), isSpace);
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerCase);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` is found in any text, but `split` then returns one piece, so the text comes
    // back unchanged.
    return contains(text, from) ? join(split(text, from), to) : std::string(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 without end, so it is ruled out first. Matches do not
    // overlap: "aaa" split by "aa" gives "" and "a".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    // Skips to the next word, so separators at either end or in a row yield nothing.
    for (size_t start; (start = text.find_first_not_of(separators)) != text.npos;) {
        text.remove_prefix(start);
        // Without another separator the count is npos, and substr takes the rest.
        words.emplace_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::vector<std::string> splitLines(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        lines.emplace_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // CR LF goes as one break, otherwise one character; the minimum covers a last line without
        // a break. "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
    }
    return lines;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data())
            result += separator;
        result += piece;
    }
    return result;
}

std::string toValidUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end()))
        return std::string(text);
    std::string result;
    // Bytes that start no valid character are replaced one by one: two stray 0xFF bytes give two
    // U+FFFD.
    while (!text.empty())
        utf8::unchecked::append(takeCodePoint(text), std::back_inserter(result));
    return result;
}

std::u16string toUtf16(std::string_view text) {
    // Repaired first, because the unchecked conversion requires valid input.
    const std::string valid = toValidUtf8(text);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += takeCodePoint(text);
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A pair joins ten bits from each unit, and `++i` consumes the second. For D83D DE00 that
        // is 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (isLead(c) && i + 1 < text.size() && isTrail(text[i + 1]))
            c = 0x10000 + ((c & 0x3FF) << 10) + (text[++i] & 0x3FF);
        else if (isLead(c) || isTrail(c))
            c = REPLACEMENT;
        utf8::unchecked::append(c, std::back_inserter(result));
    }
    return result;
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    while (!text.empty())
        units += unitsOf(takeCodePoint(text));
    return units;
}

std::u16string_view firstCharacter(std::u16string_view text) {
    // A lone surrogate counts as one unit. substr cuts the count to the size, so an empty text
    // needs no case of its own.
    return text.substr(0, text.size() >= 2 && isLead(text[0]) && isTrail(text[1]) ? 2 : 1);
}

std::string_view utf16Prefix(std::string_view text, size_t units) {
    for (std::string_view rest = text; !rest.empty();) {
        // Measured before the next character is taken, so a cut falls in front of it. With 2
        // units, "a" followed by U+1F600 gives "a": one unit is left and two are needed.
        const size_t taken = text.size() - rest.size();
        const size_t needed = unitsOf(takeCodePoint(rest));
        if (needed > units)
            return text.substr(0, taken);
        units -= needed;
    }
    // The whole text fits within the units.
    return text;
}

} // namespace Tavek::Text
