/*
 * Turns two tables into images of a project: one pairs window assets with frames, the other pairs
 * file paths with functions that paint. A Frame holds colours and a border width and paints itself
 * at a given size; the named frames are shared by the window table, by some of the single images
 * and by the balloon's needle. The functions in between each build one image, or one sheet from
 * equal cells. addInterface registers the windows first, setting their margins, and then the fixed
 * images.
 */
#include "database/resource/Window.h"
#include "sample/Artwork.h"
#include "sample/art/Icons.h"
#include "sample/art/Lettering.h"

// The window frames, and the images of menus and battles that the player loads by name.
namespace Tavek::Sample {

namespace {

using namespace Palette;

Canvas smooth(int width, int height) {
    return {width, height, Canvas::Edges::Smooth};
}

struct Frame {
    Color top, bottom, rim;
    // Sets the corner radius and where the gradient starts and ends, and becomes the four margins
    // of the window in addInterface, so changing it changes all three.
    int border;
    /// With a fine second line and studs in the corners.
    bool ornate = false;

    Canvas paint(int width = 64, int height = 64) const {
        const double radius = border * 0.6;
        // The corner shrinks as the rectangle moves in, to stay parallel to the outer one, and
        // stops at 1. With a border of 12 the radius is 7.2, which gives 6.7 at an inset of 1.5
        // and 2.7 at 5.5.
        const auto inset = [&](double by) {
            return rectangle(by, by, width - 2 * by, height - 2 * by, std::fmax(1, radius + 1 - by));
        };
        Canvas canvas = smooth(width, height);
        canvas.fill(inset(1.5), Paint::vertical(border, top, height - border, bottom));
        if (!ornate)
            return canvas.fill(inset(1.5).stroked(1.5), rim);
        // The dark stroke is wider than the rim laid over it, so 1 pixel of it shows on either
        // side.
        canvas.fill(inset(2).stroked(4), ink)
            .fill(inset(2).stroked(2), rim)
            .fill(inset(5.5).stroked(1), faded(sky, 0.3));
        // Only the left studs are given; the mirror at width / 2 puts the right ones at 59 for a
        // width of 64. The division is whole, so an even width keeps both sides equal.
        const Shape studs = (star(5, 5, 4.5, 3, 4) + star(5, height - 5, 4.5, 3, 4)).paired(width / 2);
        return canvas.draw(studs, yellow, ink, 0.7);
    }
};

constexpr Frame panel{faded(mixed(navy, night, 0.3), 0.95), faded(night, 0.95), gold, 12, true};
constexpr Frame speech{panel.top, panel.bottom, gold, 16, true};
constexpr Frame slimPanel{faded(navy, 0.88), faded(night, 0.88), gold, 8};
/// Light, since the commands of a 2D battle are written in black.
constexpr Frame balloon{white, cream, gold, 8};
constexpr Frame highlight{faded(water, 0.75), faded(blue, 0.75), yellow, 8};
constexpr Frame button{faded(sky, 0.1), faded(sky, 0.05), faded(sky, 0.22), 8};

constexpr std::pair<Asset, Frame> windows[] = {
    {Windows::menu, panel},
    {Windows::message, speech},
    {Windows::selected, highlight},
    {Windows::selectable, button},
    {Windows::titleCursor, {faded(night, 0.7), faded(night, 0.7), gold, 12, true}},
    {Windows::battleList, panel},
    {Windows::battleUnselected, button},
    {Windows::battleSelected, highlight},
    {Windows::battleMessage, panel},
    {Windows::battleBalloon, balloon},
    {Windows::battleCommands, slimPanel},
    {Windows::battleStatus, slimPanel},
};

/// Bold letters with a dark edge.
Canvas& label(Canvas& canvas, std::u32string_view text, Vec2 centre, double size, const Paint& paint) {
    const Shape letters = lettering(text, centre, size);
    // The ink reaches 1.5 pixels past the bold letters on each side whatever the size, since both
    // strokes grow by the same 6 percent and only the ink adds 3. Size 17 gives widths of about 4
    // and 1.
    return canvas.fill(letters.stroked(size * 0.06 + 3), ink)
        .fill(letters + letters.stroked(size * 0.06), paint)
        .fill(letters, paint);
}

/// Pointing left in a cell of 24 pixels, until it is turned.
Canvas pointer(double degrees, Color color, double drop = 0) {
    // The drop is applied after the turn, so it moves the pointer down the picture whichever way
    // it points.
    const Shape triangle = Shape("M6 12 L17 4 17 20 Z").turned(degrees, {12, 12}).moved(0, drop);
    return smooth(24, 24).draw(triangle, Paint::vertical(4, tone(color, 2), 20, color), ink, 1.5);
}

Canvas pageIcons() {
    return smooth(32, 16).draw(circle(8, 8, 5), yellow, ink, 1.2).draw(circle(24, 8, 3.5), slate, ink, 1.2);
}

/// A key of the name entry, whose rows are 30 pixels apart.
Canvas key(std::u32string_view text, Color color) {
    Canvas canvas = Frame{tone(color, 0.5), tone(color, -1), tone(color, 2), 6}.paint(60, 30);
    return label(canvas, text, {30, 15}, 17, white);
}

Canvas buttonGuide() {
    // Starts with 16 empty cells, four to a row; the numbers not drawn on below stay blank.
    std::vector<Canvas> cells(16, smooth(40, 40));
    const auto padButton = [](Canvas& cell, std::u32string_view name, Color color) {
        label(cell.draw(circle(20, 20, 11), color, ink, 1.5), name, {20, 20}, 16, white);
    };
    // The return type is spelled out because a plain auto would return a copy, and the symbol
    // would then be drawn on that instead of on the cell. The key spans x 7 to 32, hence the
    // symbols at 19.5.
    const auto keycap = [](Canvas& cell) -> Canvas& { return cell.draw(rectangle(7, 8, 25, 24, 4), steel, ink, 1.5); };
    cells[0].draw(rectangle(8, 16, 24, 8, 2) + rectangle(16, 8, 8, 24, 2), steel, ink, 1.5);
    padButton(cells[1], U"B", red);
    padButton(cells[2], U"A", leaf);
    label(cells[3], U"/", {20, 20}, 20, white);
    cells[9].draw(Shape("M6 20 L16 12 16 28 Z").paired(20), steel, ink, 1.5);
    keycap(cells[12]).fill(star(19.5, 20, 10, 4, 4), coal);
    label(keycap(cells[13]), U"X", {19.5, 20}, 16, white);
    label(keycap(cells[14]), U"Z", {19.5, 20}, 16, white);
    return sheetOf(cells, 4);
}

Canvas equipIcons() {
    std::vector<Canvas> cells;
    for (const Icon icon : {Icon::Ring, Icon::Amulet, Icon::Helmet, Icon::KiteShield, Icon::Sword, Icon::Armour})
        cells.push_back(paintIcon(icon));
    return sheetOf(cells, 6);
}

Canvas gameOver() {
    Canvas canvas = smooth(640, 160);
    canvas.draw(Shape("M40 132 L300 129 300 135 Z").paired(320) + star(320, 132, 12, 5, 4), wine, ink, 1.5);
    return label(canvas, U"GAME OVER", {320, 68}, 92, Paint::vertical(36, pink, 100, wine));
}

// One digit per row, with 0 at the top. The view of a single character borrows the loop variable
// for the call only.
Canvas digits() {
    std::vector<Canvas> cells(10, smooth(30, 40));
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        label(cells[digit - U'0'], {&digit, 1}, {15, 20}, 36, white);
    return sheetOf(cells, 1);
}

// The colour is the one halfway down the balloon's gradient, and the line is gold like its rim.
// The shape starts at x -4, so its left side falls outside the picture and the needle has no line
// there.
Canvas needle() {
    return smooth(20, 28).draw("M-4 2 L16 14 -4 26 Z", mixed(balloon.top, balloon.bottom, 0.5), gold, 2);
}

/// The bar of a gauge, which keeps a margin for the frame of its base.
Canvas bar(int size, Color color) {
    // Sizes 8 and 20 give corners of 2 and 5. barBase uses the same rectangle, so change both
    // together to keep the bar on its base.
    return smooth(size, size)
        .fill(rectangle(1, 1, size - 2, size - 2, size / 4),
              Paint::vertical(2, tone(color, 2), size - 2, tone(color, -0.7)));
}

Canvas barBase(int size) {
    return smooth(size, size).draw(rectangle(1, 1, size - 2, size - 2, size / 4), ink, slate, 1);
}

Canvas statusGlow() {
    return smooth(192, 72)
        .fill(rectangle(2, 2, 188, 68, 5), faded(sky, 0.25))
        .fill(rectangle(2, 2, 188, 68, 5).stroked(3), cream);
}

/// The band behind a 3D battle's rewards, with rules under its headings.
Canvas resultBand() {
    Canvas canvas = smooth(960, 236);
    canvas.fill(Paint::vertical(130, faded(night, 0.86), 236, faded(night, 0)))
        .fill(rectangle(0, 0, 960, 32), faded(navy, 0.8));
    return canvas.fill(rectangle(0, 31, 960, 2), gold).fill(rectangle(24, 62, 432, 1).paired(480), faded(sky, 0.5));
}

constexpr std::pair<const char*, Canvas (*)()> fixedImages[] = {
    {"res/system/page_icons.png", pageIcons},
    {"res/system/arrow.png", [] { return pointer(0, steel); }},
    {"res/system/arrow_selected.png", [] { return pointer(0, gold); }},
    {"res/system/message_wait.png",
     [] {
         return sheetOf({pointer(-90, gold, -2), pointer(-90, gold, 2)}, 2);
     }},
    {"res/system/delete.png", [] { return key(U"Del", wine); }},
    {"res/system/end.png", [] { return key(U"OK", pine); }},
    {"res/system/back.png", [] { return key(U"Back", slate); }},
    {"res/system/type0.png", [] { return key(U"ABC", blue); }},
    {"res/system/type1.png", [] { return key(U"abc", blue); }},
    {"res/system/type2.png", [] { return key(U"かな", blue); }},
    {"res/system/type3.png", [] { return key(U"123", blue); }},
    {"res/system/button_guide.png", buttonGuide},
    {"res/system/equip_icons.png", equipIcons},
    {"res/system/gameover.png", gameOver},
    {"res/battle/battle_number.png", digits},
    {"res/battle/battle_needle.png", needle},
    {"res/battle/battle_status_bg.png", [] { return slimPanel.paint(192, 72); }},
    {"res/battle/battle_status_bg_effect.png", statusGlow},
    {"res/battle/status_bar_panel.png", [] { return barBase(8); }},
    {"res/battle/status_bar.png", [] { return bar(8, white); }},
    {"res/battle/exp_panel.png", [] { return barBase(20); }},
    {"res/battle/exp_bar.png", [] { return bar(20, teal); }},
    {"res/battle/exp_bar_max.png", [] { return bar(20, gold); }},
    {"res/battle/lv_panel.png",
     [] {
         return Frame{cream, yellow, orange, panel.border}.paint();
     }},
    {"res/battle/skill_panel.png",
     [] {
         return Frame{violet, plum, pink, panel.border}.paint();
     }},
    {"res/battle/result.png", resultBand},
    {"updown.png",
     [] {
         return sheetOf({pointer(90, gold, 5), pointer(-90, gold, -6)}, 2);
     }},
};

} // namespace

void addInterface(Project& project) {
    for (const auto& [asset, frame] : windows) {
        // The frame is copied into the closure, so painting does not depend on the loop's
        // references.
        auto& window = addImage<Resource::Window>(project, asset, [frame = frame] { return frame.paint(); });
        window.top = window.bottom = window.left = window.right = frame.border;
    }
    for (const auto& [path, paint] : fixedImages)
        addImage(project, folderOf(Asset::Home::System) + path, paint);
}

} // namespace Tavek::Sample
