#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavek::Engine {

class TextDrawer;

/// Where lines of text break. Positions count UTF-16 units.
namespace WordWrap {

/// Any other character is a word of its own.
bool isWord(char16_t p);
/// The ideographic comma and full stop, which never begin a line.
bool isNotGoodForPrefix(char16_t p);

/// The width of `length` units of a line from `start` on.
using Measure = std::function<float(int start, int length)>;

/// Before the first word that does not fit or, in a word wider than a whole line, before the first such character.
/// Nothing when the line fits or has only one character.
std::optional<int> findBreak(std::u16string_view line, int width, const Measure& measure);

/// Plain text, without commands, as lines no wider than `width`.
std::vector<std::string> SplitStringInnerWidth(std::string_view text, int width, const TextDrawer& textDrawer);

} // namespace WordWrap

} // namespace Tavek::Engine
