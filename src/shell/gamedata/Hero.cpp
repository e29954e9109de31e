/*
 * Turns experience into a level and a level into values and skills, and carries a hero to and from
 * a saved game. One table of growth figures serves both the full reset and the step between two
 * levels. The maxima and parameters are stored with the equipment's bonus inside them, so loading
 * must also recover that bonus, or a later refresh would subtract the wrong amount.
 */
#include "shell/gamedata/Hero.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {
namespace {

/// A value that grows with the level, and the record's figures for it.
struct Growth {
    int Hero::*value;
    int32_t Rom::Hero::*start;
    float Rom::Hero::*gain;
    float Rom::Hero::*gainRate;

    int of(const Hero& hero) const { return hero.calcStatus(hero.rom->*start, hero.rom->*gain, hero.rom->*gainRate); }
};

constexpr std::array<Growth, 6> GROWTHS{{
    {&Hero::maxHitpoint, &Rom::Hero::hp, &Rom::Hero::hpGrowth, &Rom::Hero::hpGrowthRate},
    {&Hero::maxMagicpoint, &Rom::Hero::mp, &Rom::Hero::mpGrowth, &Rom::Hero::mpGrowthRate},
    {&Hero::power, &Rom::Hero::power, &Rom::Hero::powerGrowth, &Rom::Hero::powerGrowthRate},
    {&Hero::vitality, &Rom::Hero::vitality, &Rom::Hero::vitalityGrowth, &Rom::Hero::vitalityGrowthRate},
    {&Hero::magic, &Rom::Hero::magic, &Rom::Hero::magicGrowth, &Rom::Hero::magicGrowthRate},
    {&Hero::speed, &Rom::Hero::speed, &Rom::Hero::speedGrowth, &Rom::Hero::speedGrowthRate},
}};

using Bonus = Hero::EquipmentEffect;

/// The part of the bonus that is saved, in its stored order.
constexpr int Bonus::*SAVED_BONUS[] = {&Bonus::maxHitpoint, &Bonus::maxMagicpoint, &Bonus::hitpoint, &Bonus::magicpoint,
                                       &Bonus::power,       &Bonus::vitality,      &Bonus::speed,    &Bonus::magic};

// Counts the totals that `exp` has reached, the first being the one for level 2. With totals that
// begin 26, 84, experience 25 gives level 1 and 26 gives level 2. Reaching the last total would
// give 100, which the clamp holds at 99.
int levelForExp(const Party::ExpRow& totals, int exp) {
    const auto reached = std::ranges::upper_bound(totals, exp) - totals.begin();
    return clampToInt(reached + 1, 1, Hero::MAX_LEVEL);
}

Guid guidOf(const Rom::RomItem* record) {
    return record ? record->guId : Guid{};
}

void values(auto& io, auto& hero) {
    io(hero.maxHitpoint, hero.maxMagicpoint, hero.hitpoint, hero.magicpoint);
    io(hero.power, hero.vitality, hero.magic, hero.speed, hero.exp, hero.statusAilments);
}

} // namespace

int Hero::calcMaxHitPoint(const Rom::Hero& record) const {
    return calcStatus(record.hp, record.hpGrowth, record.hpGrowthRate);
}

int Hero::calcMaxMagicPoint(const Rom::Hero& record) const {
    return calcStatus(record.mp, record.mpGrowth, record.mpGrowthRate);
}

// Adds one gain for each level above the first and scales the gain after each step. Start 100,
// gain 10 and rate 1.5 give 110 at level 2 and 125 at level 3. Only the upper end is limited here.
int Hero::calcStatus(int start, float growth, float growthRate) const {
    auto value = static_cast<float>(start);
    for (int reached = 1; reached < level; ++reached) {
        value += growth;
        growth *= growthRate;
    }
    return std::min(toInt(value), MAX_STATUS);
}

// Overwrites values that may contain a bonus, while `equipmentEffect` goes on recording it.
// Party::createHeroFromRom therefore calls this before the first refresh, when the bonus is still
// empty.
void Hero::resetParameters() {
    for (const Growth& growth : GROWTHS)
        this->*growth.value = growth.of(*this);
}

void Hero::AddExp(int addexp, Catalog& catalog) {
    const Hero before = *this;
    const Party::ExpRow& totals = Party::expRow(*rom);
    // The 64-bit sum cannot overflow; a loss stops at 0 and a gain at the last total.
    exp = clampToInt(int64_t{exp} + addexp, 0, totals.back());
    level = levelForExp(totals, exp);
    learnSkills(catalog);

    // Only the difference is applied, so that what equipment, items and scripts have added stays.
    for (const Growth& growth : GROWTHS) {
        int& value = this->*growth.value;
        // A value of 130 that holds a bonus of 20 becomes 145 when growth alone rises from 110 to
        // 125. A lost level lowers it the same way.
        value = std::min(clampToInt(int64_t{value} + growth.of(*this) - growth.of(before)), MAX_STATUS);
    }
    consistency();
}

void Hero::SetLevel(int newLevel, Catalog& catalog) {
    // From 0, AddExp lands exactly on the level's total; `level` keeps its old value until then,
    // as the base for the difference.
    exp = 0;
    AddExp(Party::expForLevel(*rom, newLevel), catalog);
    hitpoint = maxHitpoint;
    magicpoint = maxMagicpoint;
}

// The list is taken to be in level order: it ends at the first entry that is not.
void Hero::learnSkills(Catalog& catalog) {
    int reached = 1;
    for (const Rom::Hero::SkillLearnLevel& entry : rom->skillLearnLevelsList) {
        // With entries for levels 1, 5 and 3, a hero at level 9 learns the first two and stops at
        // the third.
        if (entry.level < reached || entry.level > level)
            return;
        reached = entry.level;
        auto* skill = catalog.getItemFromGuid<Rom::Skill>(entry.skill);
        if (skill && std::ranges::find(skills, skill) == skills.end())
            skills.push_back(skill);
    }
}

void Hero::consistency() {
    maxHitpoint = std::max(maxHitpoint, 1);
    maxMagicpoint = std::max(maxMagicpoint, 0);
    hitpoint = std::clamp(hitpoint, 0, std::min(maxHitpoint, MAX_STATUS));
    magicpoint = std::clamp(magicpoint, 0, std::min(maxMagicpoint, MAX_STATUS));
    for (int* parameter : {&power, &vitality, &magic, &speed})
        *parameter = std::clamp(*parameter, MIN_STATUS, MAX_STATUS);

    // At 0 HP the assignment drops every other ailment; above 0 only DOWN is cleared, so poison
    // stays.
    if (hitpoint == 0)
        statusAilments = StatusAilments::DOWN;
    else
        statusAilments &= ~StatusAilments::DOWN;
}

void Hero::save(BinaryWriter& writer) const {
    writer(guidOf(rom), level);
    values(writer, *this);
    for (const Rom::Item* item : equipments)
        writer(guidOf(item));
    writer.list(skills, [&](const Rom::Skill* skill) { writer(skill->guId); });
    for (const auto field : SAVED_BONUS)
        writer(equipmentEffect.*field);
}

void Hero::load(Catalog& catalog, BinaryReader& reader) {
    rom = catalog.getItemFromGuid<Rom::Hero>(reader.readGuid());
    level = std::clamp(reader.read<int>(), 1, MAX_LEVEL);
    values(reader, *this);
    for (Rom::Item*& item : equipments)
        item = catalog.getItemFromGuid<Rom::Item>(reader.readGuid());

    // A payload that ends before its bonus is taken to hold that of its slots.
    equipmentEffect = calcEquipmentEffect(equipments);
    // freshBonus takes the present bonus off a copy before it clips the new one, so the raw sum
    // must be in place first.
    equipmentEffect = freshBonus();

    Layout::repeat(reader, [&] {
        if (auto* skill = catalog.getItemFromGuid<Rom::Skill>(reader.readGuid()))
            skills.push_back(skill);
    });
    loadBonus(reader);
}

// The stored part holds over the items' records, which may have changed since: the next refresh must take away exactly
// what was added.
void Hero::loadBonus(BinaryReader& reader) {
    for (const auto field : SAVED_BONUS)
        reader(equipmentEffect.*field);
    // Attack, defense and the other unsaved parts come from the present items, clipped against
    // values from which the stored bonus has been taken.
    EquipmentEffect bonus = freshBonus();
    for (const auto field : SAVED_BONUS)
        bonus.*field = equipmentEffect.*field;
    equipmentEffect = bonus;
}

} // namespace Tavek::Common::GameData
