/*
 * Draws a window frame from one image by cutting it into nine slices: four corners, four edges and
 * the inside. Each axis is split into two borders and a middle, and SlicePainter pairs a column
 * with a row to paint one slice. The sized Draw paints the corners and then, by fill type, either
 * stretches one slice over each gap or hands over to drawRepeat, which tiles them. Without a
 * Window the sized Draw paints nothing and the paddings are 0.
 */
#include "platform/gfx/WindowDrawer.h"

#include <algorithm>
#include <cmath>

#include "database/resource/Window.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using Common::Resource::Window;

constexpr int FRAME_Z_ORDER = 1;
/// Even tiles of one pixel span the canvas with this many, and a gauge's length comes from the game's figures.
constexpr int64_t MAX_TILES = 1024;

/// A stretch of one axis, on the canvas or in the image. Borders come from files, hence the 64 bits.
struct Span {
    int64_t start;
    int64_t length;
};

/// What one slice covers along one axis.
struct Strip {
    Span destination;
    Span source;
};

struct Borders {
    int64_t first;
    int64_t last;
};

/// One axis of a frame, cut into the two borders and what lies between them.
struct Axis {
    // The borders cut the image, and drawn gives their lengths on the canvas. A frame at 100 of
    // length 60, with an image of 32 and borders of 8, puts the first strip at 100, the middle at
    // 108 with length 44 from source 8 to 24, and the last at 152 from source 24.
    Axis(Span frame, int imageLength, Borders borders, Borders drawn)
        : first{{frame.start, drawn.first}, {0, borders.first}},
          middle{{frame.start + drawn.first, frame.length - drawn.first - drawn.last},
                 {borders.first, imageLength - borders.first - borders.last}},
          last{{frame.start + frame.length - drawn.last, drawn.last}, {imageLength - borders.last, borders.last}} {}

    Strip first;
    Strip middle;
    Strip last;
};

/// Borders that do not fit share the length between them.
Axis stretchedAxis(float position, float size, int imageLength, Borders borders, float edgeScale) {
    // A negative size asks for mirroring, which the source rectangle takes care of, so only the
    // magnitude matters here.
    const int length = toInt(std::abs(size));
    // Borders of 10 and 10 in a length of 15 become 7 and 8, which leaves no middle at an edge
    // scale of 1. The source strips shrink with them, so the borders are cropped rather than
    // squeezed.
    if (length < borders.first + borders.last)
        borders = {length / 2, length - length / 2};
    // The edge scale applies to the canvas lengths alone: a border of 8 at scale 2 still reads 8
    // pixels but covers 16.
    return {{toInt(position), length},
            imageLength,
            borders,
            {toInt(borders.first * edgeScale), toInt(borders.last * edgeScale)}};
}

Axis tiledAxis(float position, float size, int imageLength, Borders borders) {
    return {{toInt(position), toInt(size)}, imageLength, borders, borders};
}

/// Repeats the strip's source along its destination; the last tile shows the source's beginning.
std::vector<Strip> tilesOf(const Strip& strip) {
    std::vector<Strip> tiles;
    // A destination of 50 and a source of 16 give tiles of 16, 16, 16 and 2. A destination of zero
    // or negative length gives none.
    const int64_t end = std::min(strip.destination.length, MAX_TILES * strip.source.length);
    for (int64_t offset = 0; offset < end; offset += strip.source.length) {
        const int64_t length = std::min(strip.destination.length - offset, strip.source.length);
        tiles.push_back({{strip.destination.start + offset, length}, {strip.source.start, length}});
    }
    return tiles;
}

Rectangle rectangleOf(Span x, Span y) {
    // Narrowing to int waits until here, after the 64-bit sums and differences.
    return {clampToInt(x.start), clampToInt(y.start), clampToInt(x.length), clampToInt(y.length)};
}

struct SlicePainter {
    void operator()(const Strip& column, const Strip& row) const {
        Graphics::DrawImage(imageId, rectangleOf(column.destination, row.destination),
                            WindowDrawer::CalcSourceRect(rectangleOf(column.source, row.source), mirrorX, mirrorY),
                            color, FRAME_Z_ORDER);
    }

    int imageId;
    Color color;
    bool mirrorX = false;
    bool mirrorY = false;
};

} // namespace

int WindowDrawer::paddingTop() const {
    return window ? window->top : 0;
}

int WindowDrawer::paddingBottom() const {
    return window ? window->bottom : 0;
}

int WindowDrawer::paddingLeft() const {
    return window ? window->left : 0;
}

int WindowDrawer::paddingRight() const {
    return window ? window->right : 0;
}

void WindowDrawer::Draw(Vector2 position) const {
    Graphics::DrawImage(windowImageId, toInt(position.x), toInt(position.y), FRAME_Z_ORDER);
}

void WindowDrawer::Draw(Vector2 position, Vector2 windowSize, Color windowColor) const {
    Draw(position, windowSize, Vector2{1, 1}, windowColor);
}

void WindowDrawer::Draw(Vector2 position, Vector2 windowSize, Vector2 edgeScale, Color windowColor) const {
    if (!window)
        return;
    const Axis x = stretchedAxis(position.x, windowSize.x, Graphics::GetImageWidth(windowImageId),
                                 {window->left, window->right}, edgeScale.x);
    const Axis y = stretchedAxis(position.y, windowSize.y, Graphics::GetImageHeight(windowImageId),
                                 {window->top, window->bottom}, edgeScale.y);
    const SlicePainter paint{windowImageId, windowColor, windowSize.x < 0, windowSize.y < 0};
    // The corners are painted for every fill type; with a type other than the two below, nothing
    // else is.
    paint(x.first, y.first);
    paint(x.last, y.first);
    paint(x.first, y.last);
    paint(x.last, y.last);

    if (window->fillType == Window::FillType::FILL_REPEAT) {
        drawRepeat(*window, windowImageId, position, windowSize, windowColor);
    } else if (window->fillType == Window::FillType::FILL_STREATCH) {
        paint(x.middle, y.first);
        paint(x.first, y.middle);
        paint(x.middle, y.last);
        paint(x.last, y.middle);
        paint(x.middle, y.middle);
    }
}

void WindowDrawer::drawRepeat(const Window& rom, int imgId, Vector2 position, Vector2 windowSize, Color windowColor) {
    const Axis x = tiledAxis(position.x, windowSize.x, Graphics::GetImageWidth(imgId), {rom.left, rom.right});
    const Axis y = tiledAxis(position.y, windowSize.y, Graphics::GetImageHeight(imgId), {rom.top, rom.bottom});
    // An image that is all border, as the stand-in for a missing one is, has nothing to repeat.
    if (x.middle.source.length < 1 || y.middle.source.length < 1)
        return;

    const SlicePainter paint{imgId, windowColor};
    const std::vector<Strip> columns = tilesOf(x.middle);
    const std::vector<Strip> rows = tilesOf(y.middle);
    for (const Strip& column : columns) {
        paint(column, y.first);
        paint(column, y.last);
        for (const Strip& row : rows) {
            // The side borders depend on the row alone, so they are painted during the first
            // column only; otherwise each would be drawn once per column, and a translucent colour
            // would build up.
            if (&column == &columns.front()) {
                paint(x.first, row);
                paint(x.last, row);
            }
            paint(column, row);
        }
    }
}

Rectangle WindowDrawer::CalcSourceRect(Rectangle source, bool isReverseLR, bool isReverseTB) {
    // A negative width that starts at the right edge reads the image backwards: x 8 and width 16
    // become x 24 and width -16.
    if (isReverseLR)
        source = {source.right(), source.y, Wrapping::negate(source.width), source.height};
    // Keeps the x and width left by the step above, so both flips can apply together.
    if (isReverseTB)
        source = {source.x, source.bottom(), source.width, Wrapping::negate(source.height)};
    return source;
}

} // namespace Tavek::Engine
