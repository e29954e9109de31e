/*
 * Finds an alignment in one table and derives from its index the grid cell, the point of a box
 * and, from both, a place on the screen.
 */
#include "shell/title/TitleGrid.h"

#include <optional>

namespace Tavek::Engine::TitleGrid {
namespace {

using enum Rom::GameSettings::TitleScreen::ContentAlignment;

// Row by row, because the index gives the position: BottomCenter, at 7, is column 7 % 3 = 1 and
// row 7 / 3 = 2.
constexpr Alignment CELLS[SIDE * SIDE] = {
    TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
};

std::optional<Point> findCell(Alignment alignment) {
    for (int i = 0; i < countOf(CELLS); ++i) {
        if (CELLS[i] == alignment)
            return Point{i % SIDE, i / SIDE};
    }
    return std::nullopt;
}

} // namespace

Point cellOf(Alignment alignment) {
    return findCell(alignment).value_or(Point{0, 0});
}

Vector2 anchorOf(Alignment alignment) {
    const Point cell = findCell(alignment).value_or(Point{1, 1});
    return Vector2{cell.x, cell.y} * 0.5f;
}

Vector2 ToViewportGridRect(Alignment viewAlignment, Alignment gridAlignment, float scale) {
    const Point cell = cellOf(viewAlignment);
    const Vector2 fromCentre = anchorOf(gridAlignment) - 0.5f;
    // For MiddleCenter and TopCenter, scale 0.8 gives y = (1 - 0.4 + 0.5) / 3, about 0.367; scale
    // 1 gives 0.333.
    return (Vector2{cell.x, cell.y} + fromCentre * scale + 0.5f) / SIDE;
}

Vector2 ToGridRectPosition(Alignment viewAlignment, int width, int height, Alignment gridAlignment) {
    return ToViewportGridRect(viewAlignment, gridAlignment) * Vector2{width, height};
}

} // namespace Tavek::Engine::TitleGrid
