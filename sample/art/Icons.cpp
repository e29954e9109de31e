/*
 * Paints the icons in code and packs them into one sheet that is added to a project. Each icon is
 * a short recipe in a table: it gets a fresh Brush, lays shapes on it from back to front, and the
 * brush outlines the result once at the end. Helpers above the table draw motifs that recipes
 * share or that need more than a line. The literal coordinates are laid out around 16, so they
 * suit an icon 32 pixels wide. A recipe must keep its call order, since later shapes cover earlier
 * ones.
 */
#include "sample/art/Icons.h"

#include <algorithm>

#include "sample/Artwork.h"

namespace Tavek::Sample {

namespace {

using namespace Palette;

constexpr int iconSize = Resource::Icon::ICON_WIDTH;
constexpr double middle = iconSize / 2;

/// Paints one icon in shapes that each get a lit upper left and a shaded lower right.
class Brush {
public:
    // Finds the light by comparing each painted pixel with its diagonal neighbours in a mask that
    // holds this shape alone, so shapes painted earlier do not affect its edges. Shapes joined
    // with + share one mask and get no edge where they overlap.
    Brush& solid(const Shape& shape, Color color) {
        Canvas mask(iconSize, iconSize);
        mask.fill(shape, color);
        // The loop below asks for pixels up to one before the upper left edge and two past the
        // lower right, so Canvas::at has to accept coordinates outside the canvas.
        const auto outside = [&](int x, int y) { return mask.at(x, y).a == 0; };
        // The lit test comes first and wins where a part is too thin for both. For a rectangle at
        // 12, 2 of 8 by 5 pixels, column 12 and row 2 are lit, and of the rest columns 18 and 19
        // and rows 5 and 6 are shaded.
        for (int y = 0; y < iconSize; ++y)
            for (int x = 0; x < iconSize; ++x)
                if (!outside(x, y))
                    mCanvas.dot(x, y, tone(color, outside(x - 1, y - 1) ? 1.5 : outside(x + 2, y + 2) ? -1.1 : 0));
        return *this;
    }

    Brush& flat(const Shape& shape, Color color) {
        mCanvas.fill(shape, color);
        return *this;
    }

    // Outlines the whole picture, not each shape, so it must come after the last shape.
    Canvas finished() const { return mCanvas.outlined(); }

private:
    Canvas mCanvas{iconSize, iconSize};
};

/// Long things are drawn upright and laid along the diagonal.
Shape slanted(const Shape& shape) {
    // Turns the top of the upright drawing to the upper right: a point 7 above the centre lands
    // about 5 right of it and 5 above. Drawings may run past 0 and 32 vertically, as the diagonal
    // has more room: the sword's tip at y -3 ends up near 29, 3.
    return shape.turned(45, {middle, middle});
}

Shape heart() {
    return "M16 28 C2 18 1 8 8 5 C12 4 15 6 16 10 C17 6 20 4 24 5 C31 8 30 18 16 28 Z";
}

Shape arrowUp() {
    return "M16 3 L28 16 21 16 21 28 11 28 11 16 4 16 Z";
}

// Fire stacks this at full size, 0.7 and 0.4. Scaling works from the origin, so each copy is moved
// to bring its tip back to x 16: 16 * 0.7 + 4.8 and 16 * 0.4 + 9.6.
Shape flame() {
    return "M16 2 C17 8 22 9 22 14 L25 10 C31 20 26 29 16 29 C6 29 2 20 8 11 L10 15 C10 9 15 8 16 2 Z";
}

// Spans x 7 to 26, so the two copies in Stun at 0.7 fit side by side: about 3 to 16 and 17 to 30.
Shape bolt() {
    return "M15 2 L25 2 19 12 26 12 10 30 14 18 7 18 Z";
}

// Flat fills, because the blade's light follows its ridge and not its edge: the whole blade is
// bright, then the half right of x 16 is painted over darker.
void sword(Brush& brush, Color metal) {
    brush.flat(slanted("M16 -3 L19 2 19 21 13 21 13 2 Z"), tone(metal, 1.3))
        .flat(slanted("M16 -3 L19 2 19 21 16 21 Z"), tone(metal, -0.5));
    brush.flat(slanted(rectangle(14.5, 23, 3, 7)), wood)
        .flat(slanted(rectangle(9, 21, 14, 3) + circle(16, 31, 2.4)), gold);
}

void flask(Brush& brush, Color liquid) {
    brush.solid(circle(16, 20, 10) + rectangle(12, 6, 8, 8), ice).solid(rectangle(12, 2, 8, 5), wood);
    brush.solid("M7.5 17 L24.5 17 C27 32 5 32 7.5 17 Z", liquid).flat(rectangle(10, 19, 2, 4), white);
}

void kiteShield(Brush& brush, Color face) {
    brush.solid("M16 2 L28 6 C28 18 25 25 16 30 C7 25 4 18 4 6 Z", steel)
        .solid("M16 5 L25 8 C25 17 23 23 16 27 C9 23 7 17 7 8 Z", face);
    brush.flat(star(16, 15, 7, 2.4, 4), yellow);
}

// Only the left leaf is written out; paired adds its mirror image across the middle. The stem
// comes last, over the place where the leaves meet.
void sprig(Brush& brush, Color leaves) {
    brush.solid("M16 21 C8 14 11 6 17 2 C23 8 23 15 16 21 Z", leaves)
        .solid(Shape("M15 25 C7 26 2 20 2 13 C10 13 15 18 15 25 Z").paired(middle), leaves);
    brush.flat(line({16, 10}, {16, 29}, 1.6), pine);
}

void skull(Brush& brush) {
    brush.solid(ellipse(16, 14, 12, 11) + rectangle(10, 20, 12, 9, 2), cream);
    // The nose lies on the axis, so it is added after the eye and the gap between the teeth have
    // been mirrored.
    brush.flat((ellipse(11, 15, 3, 3.5) + rectangle(13, 25, 1, 4)).paired(middle) + "M16 18 L18 22 14 22 Z", ink);
}

void snowflake(Brush& brush) {
    // One arm from the centre upwards, repeated every 60 degrees. The star painted last hides
    // where the six meet.
    const Shape arm = stroke("M16 16 L16 3 M12 5 L16 9 20 5", 2.2);
    for (int i = 0; i < 6; ++i)
        brush.flat(arm.turned(60 * i, {middle, middle}), sky);
    brush.flat(star(16, 16, 6, 3.5, 6), white);
}

void lantern(Brush& brush) {
    brush.flat(stroke(circle(16, 6, 3.5), 1.6), gold)
        .flat("M8 12 L24 12 22 26 10 26 Z", yellow)
        .flat(ellipse(16, 20, 3, 4.5), white);
    brush.solid(Shape("M13 7 L19 7 27 13 5 13 Z") + rectangle(8, 26, 16, 4), orange)
        .flat(line({8.5, 13}, {10.5, 26}, 2).paired(middle), orange);
}

// A plain function pointer is enough, as the recipes capture nothing, and it lets the table be
// constexpr. Each icon needs exactly one row; rows may stand in any order, since they are found by
// icon.
struct IconEntry {
    Icon icon;
    void (*paint)(Brush&);
};

using enum Icon;

// clang-format off
constexpr IconEntry icons[] = {
    {New, [](Brush& b) { b.flat(star(9, 9, 8.5, 3, 4) + star(20, 5, 4, 1.5, 4), yellow).flat(star(9, 9, 4, 1.5, 4), white); }},
    {Back, [](Brush& b) { b.solid(stroke("M12 12 L19 12 C29 12 29 26 19 26 L11 26", 5) + "M2 12 L13 3 13 21 Z", sky); }},
    {Attack, [](Brush& b) { b.flat(star(20, 12, 11, 5, 7), red); sword(b, steel); }},
    {Guard, [](Brush& b) { kiteShield(b, teal); }},
    {Skill, [](Brush& b) { b.solid(star(14, 18, 13, 6, 5), gold).flat(star(26, 6, 5, 1.6, 4), white); }},
    {Bag, [](Brush& b) {
        b.solid("M9 3 L16 5 23 3 19 11 C31 18 30 29 16 29 C2 29 1 18 13 11 Z", soil);
        b.flat(rectangle(11, 9, 10, 3) + line({20, 11}, {23, 16}, 2), red); }},
    {Escape, [](Brush& b) {
        b.solid(rectangle(4, 3, 17, 26), wood).flat(rectangle(7, 6, 11, 23), night);
        b.solid("M11 14 L21 14 21 9 30 17 21 25 21 20 11 20 Z", lime); }},
    {Charge, [](Brush& b) { b.solid("M16 2 L28 13 28 19 16 9 4 19 4 13 Z", yellow).solid("M16 13 L28 24 28 30 16 20 4 30 4 24 Z", orange); }},
    {Up, [](Brush& b) { b.solid(arrowUp(), orange); }},
    {Down, [](Brush& b) { b.solid(arrowUp().turned(180, {middle, middle}), blue); }},
    {Sleep, [](Brush& b) { b.flat(stroke("M4 15 L15 15 4 28 16 28", 3.4), sky).flat(stroke("M20 4 L28 4 20 13 28 13", 2.4), ice); }},
    {Confusion, [](Brush& b) { b.flat(stroke("M16 16 C20 13 21 21 15 21 C8 21 9 10 16 10 C28 10 27 27 15 27 C0 27 1 4 17 4", 3), gold); }},
    {Charm, [](Brush& b) { b.solid(heart(), pink).flat(ellipse(9, 10, 2, 2), white); }},
    {Stun, [](Brush& b) { b.solid(bolt().scaled(0.7).moved(-2, 1) + bolt().scaled(0.7).moved(12, 9), yellow); }},
    {Fallen, skull},
    {Poison, [](Brush& b) {
        b.solid(circle(13, 20, 9.5) + circle(24, 9, 5.5) + circle(11, 5, 3), violet);
        b.flat(circle(10, 17, 2.4) + circle(22, 7, 1.4), white); }},
    {Fire, [](Brush& b) { b.solid(flame(), red).flat(flame().scaled(0.7).moved(4.8, 7.5), orange).flat(flame().scaled(0.4).moved(9.6, 16), yellow); }},
    {Ice, snowflake},
    {Bolt, [](Brush& b) { b.solid(bolt(), yellow); }},
    {Wind, [](Brush& b) { b.flat(stroke("M3 12 L17 12 C24 12 22 2 16 5 M5 17 L25 17 C31 17 30 9 26 11 M3 22 L18 22 C25 22 23 31 17 28", 2.6), lime); }},
    {Holy, [](Brush& b) { b.flat(star(16, 16, 15, 7, 8), gold).solid(circle(16, 16, 7), cream); }},
    {Dark, [](Brush& b) { b.solid("M18 3 C-2 4 -2 29 17 29 Q25 29 28 21 C15 26 8 11 18 3 Z", violet).flat(star(23, 11, 5, 1.6, 4), pink); }},
    {Heal, [](Brush& b) { b.solid(heart(), leaf).flat(rectangle(14, 11, 4, 12) + rectangle(10, 15, 12, 4), white); }},
    {Eye, [](Brush& b) { b.solid("M2 16 Q16 0 30 16 Q16 32 2 16 Z", white).solid(circle(16, 16, 6.5), teal).flat(circle(16, 16, 3), ink); }},
    {Herb, [](Brush& b) { sprig(b, grass); }},
    {Potion, [](Brush& b) { flask(b, red); }},
    {Ether, [](Brush& b) { flask(b, blue); }},
    {Elixir, [](Brush& b) { flask(b, gold); b.flat(star(26, 8, 5, 1.6, 4), white); }},
    {Antidote, [](Brush& b) { sprig(b, teal); b.solid(circle(16, 21, 4.5), violet); }},
    {Feather, [](Brush& b) { b.solid(slanted("M16 -2 C25 6 24 18 16 27 C8 18 7 6 16 -2 Z"), orange).flat(slanted(line({16, 5}, {16, 33}, 1.6)), cream); }},
    {Bomb, [](Brush& b) {
        // The fuse starts inside the ball's circle, so the ball has to be painted after it to
        // cover that end.
        b.flat(stroke("M19 12 Q21 5 26 6", 2), sand).solid(circle(14, 20, 10), slate);
        b.flat(star(26, 6, 5, 2, 6), yellow).flat(circle(10, 16, 2), steel); }},
    {Seed, [](Brush& b) { b.solid("M7 14 L25 14 C26 24 20 27 16 30 C12 27 6 24 7 14 Z", gold).solid(Shape("M4 15 C4 3 28 3 28 15 Z") + rectangle(15, 2, 3, 5), wood); }},
    {Scroll, [](Brush& b) {
        b.solid(rectangle(7, 5, 18, 22), cream).solid(rectangle(4, 3, 24, 5, 2) + rectangle(4, 24, 24, 5, 2), soil);
        b.flat(rectangle(10, 11, 12, 1) + rectangle(10, 15, 12, 1) + rectangle(10, 19, 8, 1), wine); }},
    {Key, [](Brush& b) { b.solid(slanted(stroke(circle(16, 7, 5), 3.6) + rectangle(14, 12, 4, 20) + rectangle(17, 28, 6, 3) + rectangle(17, 22, 5, 3)), gold); }},
    {Lantern, lantern},
    {Gem, [](Brush& b) { b.solid("M9 5 L23 5 30 13 16 29 2 13 Z", red).flat("M10 13 L22 13 16 27 Z", tone(red, 1.2)).flat("M10 6 L16 6 10 13 4 13 Z", pink); }},
    {Bread, [](Brush& b) { b.solid(slanted(ellipse(16, 16, 8, 15)), tan).flat(slanted(stroke("M12 9 L18 9 M11 16 L19 16 M12 23 L18 23", 2)), cream); }},
    {Bell, [](Brush& b) { b.solid(circle(16, 27, 3), wood).solid(Shape("M4 25 C10 19 6 6 16 6 C26 6 22 19 28 25 Z") + circle(16, 5, 3), gold); }},
    {Coin, [](Brush& b) { b.solid(circle(16, 16, 12), gold).flat(stroke(circle(16, 16, 8.5), 1), orange).flat(star(16, 16, 6, 2.5, 4), cream); }},
    {Alert, [](Brush& b) { b.solid(rectangle(3, 2, 26, 23, 8) + "M12 23 L20 23 16 31 Z", white).flat(Shape("M13 5 L19 5 18 16 14 16 Z") + rectangle(14, 18, 4, 4), red); }},
    {Sword, [](Brush& b) { sword(b, steel); }},
    {FlameSword, [](Brush& b) { sword(b, orange); }},
    {Axe, [](Brush& b) {
        b.flat(slanted(rectangle(14.5, 0, 3, 33)), wood);
        // Mirrored while still upright: pairing after the slant would mirror across the wrong
        // axis.
        b.solid(slanted(Shape("M17 7 L24 2 Q30 10 24 18 L17 13 Z").paired(middle)), steel); }},
    {Staff, [](Brush& b) { b.flat(slanted(rectangle(14.5, 9, 3, 25)), wood).flat(slanted(stroke("M10 5 Q16 19 22 5", 2.4)), gold).solid(slanted(circle(16, 4.5, 5)), sky); }},
    {Wand, [](Brush& b) { b.flat(slanted(rectangle(14.5, 9, 3, 23)), red).solid(star(21, 11, 10, 4.6, 5), gold); }},
    {RoundShield, [](Brush& b) { b.solid(circle(16, 16, 13.5), stone).solid(circle(16, 16, 10.5), wood).solid(circle(16, 16, 4), gold); }},
    {KiteShield, [](Brush& b) { kiteShield(b, blue); }},
    {Helmet, [](Brush& b) {
        // The plume goes first so that the steel hides its lower part.
        b.solid(ellipse(16, 6, 3, 5), red).solid("M5 28 C1 0 31 0 27 28 L20 29 20 20 12 20 12 29 Z", steel);
        b.flat(rectangle(5, 16, 22, 3) + rectangle(15, 16, 2, 8), gold); }},
    {Hat, [](Brush& b) { b.solid(ellipse(16, 24, 14, 5) + "M8 23 Q11 5 24 2 Q20 10 24 23 Z", violet).flat("M9 18 Q16 21 23 18 L24 22 Q16 25 8 22 Z", gold); }},
    {Armour, [](Brush& b) {
        b.solid("M10 4 Q16 10 22 4 L25 15 22 21 25 29 7 29 10 21 7 15 Z", steel);
        b.solid(Shape("M2 14 Q2 5 10 4 L10 13 Z").paired(middle), gold).flat(rectangle(10, 20, 12, 3), wood); }},
    {Robe, [](Brush& b) { b.solid("M12 3 L20 3 30 14 25 18 22 14 26 29 6 29 10 14 7 18 2 14 Z", teal).flat(stroke("M12 4 L16 11 20 4 M10 17 L22 17", 2), yellow); }},
    {Ring, [](Brush& b) { b.solid(stroke(circle(16, 20, 8), 4), gold).solid("M12 3 L20 3 23 7 16 14 9 7 Z", sky); }},
    {Amulet, [](Brush& b) { b.flat(stroke("M16 17 C0 9 7 3 16 3 C25 3 32 9 16 17", 1.6), sand).solid(circle(16, 22, 8), gold).solid(circle(16, 22, 4.5), leaf); }},
    {Boots, [](Brush& b) { b.solid("M8 6 L19 6 19 18 C27 19 29 23 29 28 L7 28 Z", wood).solid(rectangle(6, 3, 15, 6, 1), sand).flat(rectangle(7, 27, 22, 2), bark); }},
};
// clang-format on

static_assert(std::size(icons) == iconCount);

} // namespace

// Dereferences the search result at once, so the icon passed in must have a row in the table.
Canvas paintIcon(Icon icon) {
    Brush brush;
    std::ranges::find(icons, icon, &IconEntry::icon)->paint(brush);
    return brush.finished();
}

// Walks the numbers 0 to iconCount - 1, so a cell's place follows the value of the enumerator and
// not the row in the table.
Canvas paintIconSheet() {
    std::vector<Canvas> cells;
    for (int icon = 0; icon < iconCount; ++icon)
        cells.push_back(paintIcon(Icon(icon)));
    return sheetOf(cells, iconsPerRow);
}

void addIcons(Project& project) {
    addImage<Resource::Icon>(project, Sheets::icons, paintIconSheet);
}

} // namespace Tavek::Sample
