/*
 * Breaks text into lines by measured width. The text is first split at its own line breaks, then
 * findBreak is asked again and again for the next cut in what remains of a paragraph, until it has
 * none to offer. Cuts fall between words, and inside a word only when that word alone is wider
 * than a line.
 */
#include "ui/event/WordWrap.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/gfx/TextDrawer.h"

namespace Tavek::Engine::WordWrap {
namespace {

int characterEnd(std::u16string_view line, int start) {
    return start + countOf(Text::firstCharacter(line.substr(start)));
}

/// A word keeps the blank or the sign that ends it.
int wordEnd(std::u16string_view line, int start) {
    int end = start;
    while (end < countOf(line) && isWord(line[end]))
        ++end;
    // Takes in the character that stopped the loop. When the loop did not move at all, as at an
    // ideograph, that character alone is the word.
    end = characterEnd(line, end);
    // A comma or full stop that follows stays with the word, so that it does not open the next
    // line.
    return end < countOf(line) && isNotGoodForPrefix(line[end]) ? end + 1 : end;
}

} // namespace

bool isWord(char16_t p) {
    constexpr std::u16string_view signs = u"\"'(),.<>[]{}";
    return (p >= '0' && p <= '9') || (p >= 'A' && p <= 'Z') || (p >= 'a' && p <= 'z') || (p >= 0xC0 && p <= 0x7FA) ||
           signs.find(p) != signs.npos;
}

bool isNotGoodForPrefix(char16_t p) {
    return p == u'、' || p == u'。';
}

std::optional<int> findBreak(std::u16string_view line, int width, const Measure& measure) {
    const auto fits = [&](int start, int end) { return measure(start, end - start) <= static_cast<float>(width); };
    if (fits(0, countOf(line)))
        return std::nullopt;

    // While `start` is before this position it lies in a word too wide for a line, which is tested
    // character by character. Zero means no such word.
    int longWordEnd = 0;
    for (int start = 0; start < countOf(line); start = characterEnd(line, start)) {
        int end = longWordEnd;
        if (start >= longWordEnd) {
            end = wordEnd(line, start);
            longWordEnd = fits(start, end) ? 0 : end;
        }
        // With 10 per character and a width of 50, "ab cdefg" breaks at 3, because "cdefg" would
        // fit a line but ends at 80 here. "abcdefgh" fits no line and breaks at 5.
        if (!fits(0, start < longWordEnd ? characterEnd(line, start) : end)) {
            // Even if the first character is too wide it is taken, so the caller's loop moves on
            // with each cut.
            const int at = std::max(start, characterEnd(line, 0));
            return at < countOf(line) ? std::optional(at) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SplitStringInnerWidth(std::string_view text, int width, const TextDrawer& textDrawer) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Text::split(Text::replaceAll(text, "\r\n", "\n"), '\n')) {
        const std::u16string units = Text::toUtf16(paragraph);
        std::u16string_view rest = units;
        // Captures `rest` by reference, so positions count from the start of what is left after
        // each cut.
        const Measure measure = [&](int start, int length) {
            return textDrawer.MeasureString(Text::toUtf8(rest.substr(start, length))).x;
        };
        while (const auto at = findBreak(rest, width, measure)) {
            lines.push_back(Text::toUtf8(rest.substr(0, *at)));
            rest.remove_prefix(*at);
        }
        // The remainder is added even when empty, which keeps blank lines in the text.
        lines.push_back(Text::toUtf8(rest));
    }
    return lines;
}

} // namespace Tavek::Engine::WordWrap
