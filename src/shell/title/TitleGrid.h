#pragma once

#include "core/Geometry.h"
#include "database/rom/GameSettings.h"

/// The 3 x 3 grid on which the title screen is laid out.
namespace Tavek::Engine::TitleGrid {

using Alignment = Rom::GameSettings::TitleScreen::ContentAlignment;

inline constexpr int SIDE = 3;

/// Column and row; the top left for a value that names no cell.
Point cellOf(Alignment alignment);
/// The point of a box, from (0, 0) at its top left to (1, 1); its centre for a value that names none.
Vector2 anchorOf(Alignment alignment);

/// A point of the cell `viewAlignment`, as a fraction of the screen. `scale` draws it in towards the cell's centre.
Vector2 ToViewportGridRect(Alignment viewAlignment, Alignment gridAlignment, float scale = 1);
/// The same in pixels.
Vector2 ToGridRectPosition(Alignment viewAlignment, int width, int height, Alignment gridAlignment);

} // namespace Tavek::Engine::TitleGrid
