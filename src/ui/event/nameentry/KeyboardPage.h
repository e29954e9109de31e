#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/event/nameentry/InputObject.h"

namespace Tavek::Engine {

/// One page of the on-screen keyboard, and the ways of the cursor across it. A cell is a Point of column and row.
///
/// In a layout every line is a row and every character a key; blanks leave gaps. The keys \d (delete), \e (end),
/// \c (cancel) and \t (next page) are two cells wide. \s types a blank and \\ a backslash.
class KeyboardPage {
public:
    /// A page without a way out gets a cancel key. `number` picks the image of its page key.
    KeyboardPage(std::string_view layout, int number);

    int rowCount() const { return countOf(rows); }
    int columnCount() const { return width; }
    /// A row without the blank cells that pad it to the page's width.
    const std::vector<InputObject>& row(int index) const { return rows[index]; }
    /// Blank outside the page.
    const InputObject& at(Point cell) const;

    /// The left half for the right half of a command key, else the cell itself.
    Point keyAt(Point cell) const;
    Point firstKey() const;
    /// Where the cursor goes when this page is turned to.
    Point entryFrom(Point cell) const;

    // The cursor's next key. Both skip gaps and wrap at the edges.
    Point SearchNextColumn(Point from, bool left) const;
    Point SearchNextRow(Point from, bool up) const;

private:
    bool hasWayOut() const;
    /// Nothing when the whole column is blank.
    std::optional<int> stepsToNextRow(Point from, int direction) const;

    std::vector<std::vector<InputObject>> rows;
    int width = 0;
};

} // namespace Tavek::Engine
