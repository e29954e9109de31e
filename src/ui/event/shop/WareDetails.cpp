#include "ui/event/shop/WareDetails.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "platform/gfx/Graphics.h"
#include "shell/gamedata/Party.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {
namespace {

using GameData::Hero;
using Rom::ItemType;

constexpr int HELD_COUNT_X = 268;
constexpr int MEMBERS_TOP = 112;
constexpr int MEMBER_COLUMNS = 2;

constexpr int NAME_BAR_HEIGHT = 28;
constexpr Color NAME_BAR_COLOR{32, 32, 32, 16};
constexpr int FACE_WIDTH = 128;
constexpr float FACE_SCALE = 1.25f;
constexpr float SMALL_TEXT = 0.75f;
constexpr int VALUE_LINE_HEIGHT = 20;
constexpr Color WORSE_COLOR{255, 182, 193};
constexpr Color BETTER_COLOR{173, 216, 230};

struct Rating {
    std::string_view label;
    int value = 0;
};

std::string weaponSummary(const Rom::Glossary& words, const Rom::Item::Weapon& weapon) {
    std::string text = fmt::format("{}\n{} : {}", words.weapon, words.attackPower, weapon.attack);
    if (weapon.attrAttack > 0)
        text += fmt::format(" + {}\n{}", weapon.attrAttack, words.attrName(weapon.attribute));
    return text;
}

std::string summaryOf(const Rom::Glossary& words, const Rom::Item& item) {
    const auto part = item.equipable.value_or(Rom::Item::Equipable{});
    const auto withDefense = [&](const std::string& kind) {
        return fmt::format("{}\n{} : {}", kind, words.defense, part.defense);
    };
    switch (item.type) {
    case ItemType::EXPENDABLE:
    case ItemType::EXPENDABLE_WITH_SKILL: return words.expendableItem;
    case ItemType::WEAPON: return weaponSummary(words, item.weapon.value_or(Rom::Item::Weapon{}));
    case ItemType::SHIELD: return fmt::format("{}\n{} : {}%", withDefense(words.shield), words.evasion, part.evasion);
    case ItemType::HEAD: return withDefense(words.head);
    case ItemType::ARMOR: return withDefense(words.armor);
    case ItemType::ACCESSORY: return withDefense(words.accessory);
    default: return {};
    }
}

std::optional<Hero::Slot> slotFor(ItemType type) {
    switch (type) {
    case ItemType::WEAPON: return Hero::WEAPON_SLOT;
    case ItemType::SHIELD: return Hero::SHIELD_SLOT;
    case ItemType::HEAD: return Hero::HEAD_SLOT;
    case ItemType::ARMOR: return Hero::BODY_SLOT;
    case ItemType::ACCESSORY: return Hero::ACCESSORY1_SLOT;
    default: return std::nullopt;
    }
}

/// The values by which the items for a slot are compared.
std::vector<Rating> ratingsOf(const Rom::Glossary& words, const Hero& hero, Hero::Slot slot) {
    const Hero::EquipmentEffect& bonus = hero.equipmentEffect;
    if (slot == Hero::WEAPON_SLOT)
        return {{words.attackPower, Wrapping::add(bonus.attack, hero.power)},
                {words.elementAttackPower, bonus.elementAttack}};

    std::vector<Rating> ratings{{words.defense, Wrapping::add(bonus.defense, hero.vitality)}};
    if (slot == Hero::SHIELD_SLOT)
        ratings.push_back({words.evasion, std::min(bonus.evation, 100)});
    return ratings;
}

void drawComparison(const WindowParamSet& res, const Hero& member, Rom::Item& item, Hero::Slot slot, Vector2 pen) {
    const TextDrawer& text = res.textDrawer;
    if (member.equipments[slot] == &item) {
        text.DrawString("    E", pen, Colors::Green, SMALL_TEXT);
        return;
    }
    Hero wearing = member;
    wearing.equipments[slot] = &item;
    wearing.refreshEquipmentEffect(false);

    const std::vector<Rating> before = ratingsOf(res.gs->glossary, member, slot);
    const std::vector<Rating> after = ratingsOf(res.gs->glossary, wearing, slot);
    for (size_t i = 0; i < before.size(); ++i) {
        const std::string present = std::to_string(before[i].value);
        text.DrawString(before[i].label, pen, Colors::White, SMALL_TEXT);
        pen.y += VALUE_LINE_HEIGHT;
        text.DrawString(present, pen, Colors::White, SMALL_TEXT);
        text.DrawString(fmt::format(" → {}", after[i].value),
                        pen + Vector2(text.MeasureString(present).x * SMALL_TEXT, 0),
                        after[i].value < before[i].value ? WORSE_COLOR : BETTER_COLOR, SMALL_TEXT);
        pen.y += VALUE_LINE_HEIGHT;
    }
}

void drawMember(const WindowParamSet& res, int index, Rom::Item& item, Hero::Slot slot, Vector2 corner, Vector2 size) {
    const Hero& member = *res.party().members[index];
    const bool canWear = member.rom->isItemAvailable(item.guId) && !member.rom->fixEquipments[slot];
    const Color color = canWear ? Colors::White : Colors::Gray;

    Graphics::DrawFillRect(toInt(corner.x), toInt(corner.y), toInt(size.x), NAME_BAR_HEIGHT, NAME_BAR_COLOR);
    if (isIndexOf(index, res.partyChars))
        res.partyChars[index].drawCropped(corner, {FACE_WIDTH, size.y}, color, FACE_SCALE);
    res.textDrawer.DrawString(res.party().getHeroName(member.rom->guId) + "  ", corner, {size.x, NAME_BAR_HEIGHT},
                              TextDrawer::HorizontalAlignment::Right, TextDrawer::VerticalAlignment::Center, color,
                              SMALL_TEXT);
    if (canWear)
        drawComparison(res, member, item, slot, corner + Vector2(size.x / 2, NAME_BAR_HEIGHT));
}

} // namespace

void drawWareDetails(const WindowParamSet& res, Rom::Item& item, Vector2 origin, Vector2 size) {
    const Rom::Glossary& words = res.gs->glossary;
    res.textDrawer.DrawString(summaryOf(words, item), origin, Colors::White);
    res.textDrawer.DrawString(fmt::format("{} : {}", words.holdNum, res.party().GetItemNum(item.guId)),
                              origin + Vector2(HELD_COUNT_X, 0), Colors::White);

    const std::optional<Hero::Slot> slot = slotFor(item.type);
    if (!slot)
        return;
    const Vector2 cell(size.x / MEMBER_COLUMNS, toInt((size.y - MEMBERS_TOP) / 2));
    for (int index = 0; index < std::min(countOf(res.party().members), GameData::Party::MAX_PARTY); ++index) {
        const Vector2 place(index % MEMBER_COLUMNS, index / MEMBER_COLUMNS);
        drawMember(res, index, item, *slot, origin + Vector2(0, MEMBERS_TOP) + place * cell, cell);
    }
}

} // namespace Tavek::Engine
