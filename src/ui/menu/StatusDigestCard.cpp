/*
 * Draws one member's card: a name bar, the face, the level, and a box with the points and the
 * ailment. DrawDigest works out the card's area and paints from back to front, while CardWriter
 * holds what the texts share. It keeps references to the drawer, the glossary and the hero, so it
 * must not outlive them.
 */
#include <algorithm>

#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "platform/gfx/Graphics.h"
#include "ui/menu/StatusDigest.h"

namespace Tavek::Engine {
namespace {

using Ailment = GameData::Hero::StatusAilments;
using enum TextDrawer::HorizontalAlignment;

constexpr float MARGIN = 4;
constexpr float TEXT_SCALE = 0.75f;
constexpr float ROW_HEIGHT = 20;
constexpr float NAME_BAR_HEIGHT = 28;
constexpr float FACE_WIDTH = 160;
constexpr float FACE_SCALE = 1.25f;
constexpr float LEVEL_Y = 40;
// The height of 100 is five rows of 20: two for hit points, two for magic points and one for the
// ailment.
constexpr Vector2 POINTS_BOX{136, 100};
constexpr Point POISON_ICON{7, 1};
constexpr Point DOWN_ICON{6, 1};
constexpr Color BOX_COLOR{32, 32, 32, 16};
constexpr Color POISON_COLOR{147, 112, 219};
constexpr Color DOWN_COLOR{205, 92, 92};

/// The texts of one member's card.
struct CardWriter {
    const TextDrawer& drawer;
    const Rom::Glossary& words;
    const GameData::Hero& hero;
    Color color;

    float widthOf(std::string_view text) const { return drawer.MeasureString(text).x; }

    void write(std::string_view text, Vector2 corner, Vector2 area, TextDrawer::HorizontalAlignment side) const {
        drawer.DrawString(text, corner, area, side, TextDrawer::VerticalAlignment::Center, color, TEXT_SCALE);
    }

    static void fill(Vector2 corner, Vector2 size) {
        Graphics::DrawFillRect(toInt(corner.x), toInt(corner.y), toInt(size.x), toInt(size.y), BOX_COLOR);
    }

    void drawLevel(Vector2 topRight) const {
        // Room is kept for a level of 99, so the box does not change size with the level. Texts
        // are measured unscaled, hence the factor: a measured 60 gives 45 + 12 = 57.
        const float width = TEXT_SCALE * widthOf(words.level + "99") + 3 * MARGIN;
        const Vector2 corner = topRight - Vector2(width, 0);
        fill(corner, {width, ROW_HEIGHT});
        write(words.level, corner + Vector2(MARGIN, 0), {width, ROW_HEIGHT}, Left);
        write(std::to_string(hero.level), corner, {width - MARGIN, ROW_HEIGHT}, Right);
    }

    /// Two rows: the label, then "now / most" around a centred slash.
    void drawPoints(Vector2 corner, const std::string& label, int now, int most) const {
        const Vector2 row(POINTS_BOX.x, ROW_HEIGHT);
        write(" " + label, corner, row, Left);
        corner.y += ROW_HEIGHT;
        const float slash = TEXT_SCALE * widthOf("/");
        // If the slash measures 8, it takes 6 of the 136, and each part is 65 - 4 = 61 wide. The
        // left number ends at 61, the slash covers 65 to 71 and the right number starts at 75, so
        // both keep 4 away from it.
        const Vector2 part((row.x - slash) / 2 - MARGIN, ROW_HEIGHT);
        write("/", corner, row, Center);
        write(std::to_string(now), corner, part, Right);
        write(std::to_string(most), corner + Vector2(part.x + slash + 2 * MARGIN, 0), part, Left);
    }

    std::pair<std::string, Color> ailment() const {
        // Poison goes before the fallen state when both are set. Any other ailment leaves the text
        // empty.
        if (hero.has(Ailment::POISON))
            return {words.poison, POISON_COLOR};
        if (hero.has(Ailment::DOWN))
            return {words.dead, DOWN_COLOR};
        return {hero.statusAilments == Ailment::NONE ? words.normal : "", color};
    }

    void drawAilment(Vector2 corner) const {
        const std::string label = " " + words.ailments + ": ";
        const auto [state, rowColor] = ailment();
        // Shrinks only a text that would not fit: a measured width of 200 gives 132 / 200 = 0.66,
        // while 150 stays at 0.75.
        const float scale = std::min((POINTS_BOX.x - MARGIN) / (widthOf(label) + widthOf(state)), TEXT_SCALE);
        drawer.DrawString(label + state, corner, toInt(ROW_HEIGHT), TextDrawer::VerticalAlignment::Center, rowColor,
                          scale);
    }

    void drawPointsBox(Vector2 corner) const {
        fill(corner, POINTS_BOX);
        drawPoints(corner, words.hp, hero.hitpoint, hero.maxHitpoint);
        drawPoints(corner + Vector2(0, 2 * ROW_HEIGHT), words.mp, hero.magicpoint, hero.maxMagicpoint);
        drawAilment(corner + Vector2(0, 4 * ROW_HEIGHT));
    }
};

} // namespace

void StatusDigest::DrawDigest(Vector2 origPos, Vector2 origArea, const GameData::Party& party, int index) const {
    const GameData::Hero& hero = *party.members[index];
    const bool down = hero.has(Ailment::DOWN);
    // The texts turn grey only where the fallen cannot be chosen; the face is grey for them in
    // every case.
    const CardWriter card{p->textDrawer, p->gs->glossary, hero, disableDead && down ? Colors::Gray : Colors::White};
    const Vector2 corner = origPos + MARGIN;
    const Vector2 area = origArea - 2 * MARGIN;

    CardWriter::fill(corner, {area.x, NAME_BAR_HEIGHT});
    // A member without a loaded face still gets the rest of the card. The face is drawn after the
    // name bar and before the name, so the name stays on top.
    if (isIndexOf(index, p->partyChars))
        p->partyChars[index].drawCropped(corner, {FACE_WIDTH, area.y}, down ? Colors::Gray : Colors::White, FACE_SCALE);
    card.write(party.getHeroName(hero.rom->guId) + "  ", corner, {area.x, NAME_BAR_HEIGHT}, Right);
    card.drawLevel({corner.x + area.x, origPos.y + LEVEL_Y});
    // corner + area is the bottom right corner, so taking off the box's size fits the box into it.
    card.drawPointsBox(corner + area - POINTS_BOX);

    if (hero.has(Ailment::POISON | Ailment::DOWN)) {
        // Poison comes first as in ailment(), so icon and text agree.
        const Point icon = hero.has(Ailment::POISON) ? POISON_ICON : DOWN_ICON;
        const Point at = truncated(origPos + Vector2(FACE_WIDTH, LEVEL_Y));
        Graphics::DrawChipImage(statusIcons, at.x, at.y, icon.x, icon.y);
    }
}

} // namespace Tavek::Engine
