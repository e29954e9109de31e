/*
 * Parses a keyboard layout into rows of cells and finds the cursor's way between them. Rows keep
 * their own lengths, and at() makes up for the difference by answering with a blank outside them,
 * so the searches can treat the page as a full rectangle. A command takes two cells, of which only
 * the left counts as a key. Vertical searches may meet the right half, and keyAt() then leads back
 * to the left.
 */
#include "ui/event/nameentry/KeyboardPage.h"

#include <algorithm>

#include "core/Text.h"

namespace Tavek::Engine {
namespace {

using enum InputObject::InputType;
using Row = std::vector<InputObject>;

// Removes the first character from `text` and returns it, which may be a pair of units.
std::u16string_view take(std::u16string_view& text) {
    const std::u16string_view character = Text::firstCharacter(text);
    text.remove_prefix(character.size());
    return character;
}

void addCommand(Row& row, std::u16string_view letter, InputObject::InputType type, const std::string& image) {
    row.emplace_back(letter, type, ImageHandle::load("./res/system/" + image + ".png"));
    // The empty character marks the right half, where the cursor cannot rest.
    row.emplace_back(u"", type);
}

/// `letter` is empty for a backslash that ends its line.
void addEscape(Row& row, std::u16string_view letter, int page) {
    switch (letter.empty() ? u'\0' : letter.front()) {
    case 'd': addCommand(row, letter, DELETE, "delete"); break;
    case 'e': addCommand(row, letter, END, "end"); break;
    case 'c': addCommand(row, letter, CANCEL, "back"); break;
    case 't': addCommand(row, letter, TYPE, "type" + std::to_string(page)); break;
    case 's': row.emplace_back(u" ", CHARACTER); break;
    case '\\': row.emplace_back(letter, CHARACTER); break;
    // An unknown escape becomes two blanks, as many as its characters in the layout, so the keys
    // after it keep their columns. A lone backslash at the end leaves one.
    default: row.resize(row.size() + (letter.empty() ? 1 : 2));
    }
}

Row readRow(std::u16string_view line, int page) {
    Row row;
    while (!line.empty()) {
        const std::u16string_view character = take(line);
        if (character == u"\\")
            addEscape(row, take(line), page);
        else if (character == u" " || character == u"\u3000")
            row.emplace_back();
        else
            row.emplace_back(character, CHARACTER);
    }
    return row;
}

} // namespace

KeyboardPage::KeyboardPage(std::string_view layout, int number) {
    for (const std::string& line : Text::split(Text::replaceAll(layout, "\r\n", "\n"), '\n'))
        rows.push_back(readRow(Text::toUtf16(line), number));
    // Must come before the width is measured, since the added cancel key lengthens the first row
    // by two cells.
    if (!hasWayOut())
        addEscape(rows.front(), u"c", number);
    for (const Row& cells : rows)
        width = std::max(width, countOf(cells));
}

bool KeyboardPage::hasWayOut() const {
    const auto leaves = [](const InputObject& cell) {
        return cell.GetInputState() == END || cell.GetInputState() == CANCEL;
    };
    return std::ranges::any_of(rows, [&](const Row& cells) { return std::ranges::any_of(cells, leaves); });
}

const InputObject& KeyboardPage::at(Point cell) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const InputObject blank;
    return isIndexOf(cell.y, rows) && isIndexOf(cell.x, rows[cell.y]) ? rows[cell.y][cell.x] : blank;
}

Point KeyboardPage::keyAt(Point cell) const {
    return at(cell).isRightHalf() ? cell - Point{1, 0} : cell;
}

Point KeyboardPage::firstKey() const {
    for (int y = 0; y < rowCount(); ++y) {
        if (const auto key = std::ranges::find_if(rows[y], &InputObject::isKey); key != rows[y].end())
            return {static_cast<int32_t>(key - rows[y].begin()), y};
    }
    return {};
}

/// The page key usually stands in the last row or column, and from there the cursor starts afresh.
Point KeyboardPage::entryFrom(Point cell) const {
    const Point last{width - 1, rowCount() - 1};
    // Pulls the position into this page first, as the page left behind may have been larger. On 12
    // columns and 5 rows, (3, 2) is kept if a key is there, but (3, 4) is in the last row and
    // gives way to firstKey().
    const Point key = keyAt({std::min(cell.x, last.x), std::min(cell.y, last.y)});
    return key.x < last.x && key.y < last.y && at(key).isKey() ? key : firstKey();
}

Point KeyboardPage::SearchNextColumn(Point from, bool left) const {
    for (int steps = 1; steps < width; ++steps) {
        // Wraps round the row: going left from column 0 of 12 leads to column 11. A command's
        // right half is not a key and is stepped over.
        const Point cell{floorMod(from.x + (left ? -steps : steps), width), from.y};
        if (at(cell).isKey())
            return cell;
    }
    return from;
}

std::optional<int> KeyboardPage::stepsToNextRow(Point from, int direction) const {
    // The last step comes back to the starting row, so a key alone in its column finds itself.
    for (int steps = 1; steps <= rowCount(); ++steps) {
        // Asks for any cell that is not blank, rather than for a key, so that a command's right
        // half counts too.
        if (!at({from.x, floorMod(from.y + direction * steps, rowCount())}).isBlank())
            return steps;
    }
    return std::nullopt;
}

/// A command key leads on through whichever of its halves has the nearer key.
Point KeyboardPage::SearchNextRow(Point from, bool up) const {
    const int direction = up ? -1 : 1;
    std::optional<int> steps = stepsToNextRow(from, direction);
    // Happens only when the cursor itself stands on a blank cell, in a column without keys.
    if (!steps)
        return firstKey();

    if (at(from).isCommand()) {
        // The right half is not blank, so this search finds at least that cell again. That matters
        // because an empty optional compares as less than any number. On a tie the left column is
        // kept.
        if (const auto throughRight = stepsToNextRow(from + Point{1, 0}, direction); throughRight < steps) {
            steps = throughRight;
            ++from.x;
        }
    }
    return keyAt({from.x, floorMod(from.y + direction * *steps, rowCount())});
}

} // namespace Tavek::Engine
