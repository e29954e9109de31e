/*
 * Draws rows of label and value for one party member, each method starting at the position it is
 * given. The combat values come from one table, which DrawDetail prints whole and DrawEquipDiff
 * walks in the same order and with the same row height. A change therefore lands level with its
 * value as long as both calls start at the same height. The public methods take their position by
 * copy, and drawValueRow moves that copy down by reference.
 */
#include <algorithm>

#include <fmt/format.h>

#include "database/rom/GameSettings.h"
#include "ui/menu/StatusDigest.h"

namespace Tavek::Engine {
namespace {

using GameData::Hero;
using Rom::Glossary;

constexpr float ROW_HEIGHT = 24;
constexpr float LABEL_SCALE = 0.75f;
constexpr Vector2 LABEL_OFFSET{0, 4};
constexpr int DIFF_WIDTH = 96;
constexpr Color LABEL_COLOR{230, 230, 250};
constexpr Color BETTER_COLOR{173, 216, 230};
constexpr Color WORSE_COLOR{255, 182, 193};

struct DetailRow {
    std::string Glossary::*label;
    int (*value)(const Hero&);
    std::string_view unit;

    std::string text(const Hero& hero) const { return fmt::format("{}{}", value(hero), unit); }
};

// The order here is the order on screen, for the values and for their changes alike. The two
// percentages are capped before they are compared as well as before they are drawn, so going from
// 110 to 130 counts as no change.
constexpr DetailRow DETAIL_ROWS[] = {
    {&Glossary::attackPower, [](const Hero& h) { return Wrapping::add(h.equipmentEffect.attack, h.power); }},
    {&Glossary::elementAttackPower, [](const Hero& h) { return h.equipmentEffect.elementAttack; }},
    {&Glossary::magic, [](const Hero& h) { return h.magic; }},
    {&Glossary::defense, [](const Hero& h) { return Wrapping::add(h.equipmentEffect.defense, h.vitality); }},
    {&Glossary::speed, [](const Hero& h) { return h.speed; }},
    {&Glossary::dexterity, [](const Hero& h) { return std::min(100, h.equipmentEffect.dexterity); }, "%"},
    {&Glossary::evasion, [](const Hero& h) { return std::min(100, h.equipmentEffect.evation); }, "%"},
};

} // namespace

/// Moves `pos` on to the next row.
void StatusDigest::drawValueRow(Vector2& pos, int width, std::string_view label, std::string_view value) const {
    p->textDrawer.DrawString(label, pos + LABEL_OFFSET, LABEL_COLOR, LABEL_SCALE);
    p->textDrawer.DrawString(value, pos, width, TextDrawer::HorizontalAlignment::Right, Colors::White);
    pos.y += ROW_HEIGHT;
}

void StatusDigest::DrawBasicStatus(Vector2 pos, int index, int width) const {
    const Hero& hero = *p->party().members[index];
    const Glossary& words = p->gs->glossary;
    drawValueRow(pos, width, words.level, std::to_string(hero.level));
    drawValueRow(pos, width, words.hp, fmt::format("{}/{}", hero.hitpoint, hero.maxHitpoint));
    drawValueRow(pos, width, words.mp, fmt::format("{}/{}", hero.magicpoint, hero.maxMagicpoint));
}

void StatusDigest::DrawExp(Vector2 pos, int index, int width) const {
    const Hero& hero = *p->party().members[index];
    drawValueRow(pos, width, p->gs->glossary.exp, std::to_string(hero.exp));
    if (hero.level < Hero::MAX_LEVEL) {
        // The left side is widened first, so the subtraction runs in 64 bits. A member at the
        // highest level has no next level to look up and gets no second row.
        const int64_t missing = int64_t{GameData::Party::expForLevel(*hero.rom, hero.level + 1)} - hero.exp;
        drawValueRow(pos, width, p->gs->glossary.nextLevel, std::to_string(missing));
    }
}

void StatusDigest::DrawDetail(Vector2 pos, int index, int width) const {
    for (const DetailRow& row : DETAIL_ROWS)
        drawValueRow(pos, width, p->gs->glossary.*row.label, row.text(*p->party().members[index]));
}

void StatusDigest::DrawEquipDiff(Vector2 pos, int slot, Rom::Item* destItem, int index) const {
    const Hero& now = *p->party().members[index];
    // The new item is tried on a copy, so the member's own equipment stays as it is. The refresh
    // has to follow the change of slot, because several rows read equipmentEffect.
    Hero then = now;
    then.equipments[slot] = destItem;
    then.refreshEquipmentEffect();

    for (const DetailRow& row : DETAIL_ROWS) {
        // An unchanged row stays blank but still takes its height: if only defense changes, the
        // arrow stands 72 below the start, in the fourth row.
        if (row.value(then) != row.value(now)) {
            p->textDrawer.DrawString("→", pos, Colors::White);
            p->textDrawer.DrawString(row.text(then), pos, DIFF_WIDTH, TextDrawer::HorizontalAlignment::Right,
                                     row.value(then) > row.value(now) ? BETTER_COLOR : WORSE_COLOR);
        }
        pos.y += ROW_HEIGHT;
    }
}

} // namespace Tavek::Engine
