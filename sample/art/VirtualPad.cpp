/*
 * Draws two sheets of buttons for the on-screen pad and adds them to the system folder.
 * `largeParts` makes each button on a canvas of its own and joins them, while `smallParts` paints
 * straight onto one strip of cells. Both put a white symbol on a coloured face with a white edge.
 */
#include "sample/Artwork.h"
#include "sample/art/Canvas.h"

// The parts of the on-screen pad. They are shown faintly over the game, so they are plain and strong in contrast.
namespace Tavek::Sample {

namespace {

using namespace Palette;

constexpr int largeCell = 160, smallCell = 64;

Canvas roundPart(double radius, Color face, const Shape& symbol) {
    // Symbols are given in the cell's own pixels, with the middle at (80, 80).
    Canvas canvas(largeCell, largeCell, Canvas::Edges::Smooth);
    return canvas.draw(circle(80, 80, radius), face, white, 4).fill(symbol, white);
}

Canvas largeParts() {
    Shape arrows;
    // One arrow at the top is turned about the middle of the cell for the other three sides.
    for (int side = 0; side < 4; ++side)
        arrows += Shape("M80 16 L94 34 66 34 Z").turned(90 * side, {80, 80});
    const Shape camera = stroke(rectangle(52, 64, 56, 40, 6) + circle(80, 84, 10), 6) + rectangle(68, 53, 24, 11, 3);
    return sheetOf({roundPart(72, night, arrows), roundPart(52, night, stroke("M56 82 L73 99 105 63", 11)),
                    roundPart(52, night, stroke("M57 60 L103 60 M57 80 L103 80 M57 100 L103 100", 9)),
                    roundPart(52, night, camera), roundPart(30, steel, circle(80, 80, 16)),
                    roundPart(52, night, stroke("M58 58 L78 80 58 102 M84 58 L104 80 84 102", 10))},
                   6);
}

Canvas smallParts() {
    Canvas canvas(12 * smallCell, smallCell, Canvas::Edges::Smooth);
    // Symbols are given about the middle of their part.
    const auto part = [&](int firstCell, int cells, Color face, const Shape& symbol) {
        // The inset of 6 keeps neighbours apart. A single cell leaves 52 by 52, which the corner
        // radius of 26 makes a circle.
        canvas.draw(rectangle(firstCell * smallCell + 6, 6, cells * smallCell - 12, smallCell - 12, 26), face, white,
                    4);
        // Dividing by 2.0 keeps the half cell: a part of one cell at 10 has its middle at 672.
        canvas.fill(symbol.moved((firstCell + cells / 2.0) * smallCell, smallCell / 2), white);
    };
    const Shape minus = line({-13, 0}, {13, 0}, 7);
    part(0, 4, night, Shape("M-108 0 L-86 -14 -86 14 Z").paired(0));
    part(4, 2, slate, stroke("M-14 -12 L-14 12 M0 -12 L0 12 M14 -12 L14 12", 5));
    part(6, 2, night, stroke("M-30 0 Q0 -32 30 0 Q0 32 -30 0", 5) + circle(0, 0, 9));
    part(8, 2, night, stroke("M8 -13 C-20 -22 -22 16 0 16 Q14 16 16 3", 6) + "M20 -4 L3 -3 14 -22 Z");
    part(10, 1, night, minus);
    // The bars run the same way round, so they add up where they cross and leave no hole.
    part(11, 1, night, minus + minus.turned(90));
    return canvas;
}

} // namespace

void addVirtualPad(Project& project) {
    addImage(project, folderOf(Asset::Home::System) + "VRCtrlParts.png", largeParts);
    addImage(project, folderOf(Asset::Home::System) + "VRCtrlPartsB.png", smallParts);
}

} // namespace Tavek::Sample
