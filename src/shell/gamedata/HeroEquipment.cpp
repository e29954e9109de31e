/*
 * Sums what the worn items give, clips the sum to the hero's range and folds it into the hero's
 * values. `equipmentEffect` records the amount that those values contain, so a refresh can take
 * the old bonus out before it adds the new one. Changing the record without the values, or the
 * reverse, would make the next refresh leave them off by the difference.
 */
#include <algorithm>

#include "core/Numbers.h"
#include "database/Catalog.h"
#include "database/rom/Effect.h"
#include "database/rom/Item.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Common::GameData {
namespace {

using Bonus = Hero::EquipmentEffect;

constexpr int UNARMED_DEXTERITY = 95;

/// The values that hold their bonus.
constexpr std::pair<int Hero::*, int Bonus::*> RAISED_VALUES[] = {
    {&Hero::maxHitpoint, &Bonus::maxHitpoint},
    {&Hero::maxMagicpoint, &Bonus::maxMagicpoint},
    {&Hero::power, &Bonus::power},
    {&Hero::vitality, &Bonus::vitality},
    {&Hero::magic, &Bonus::magic},
    {&Hero::speed, &Bonus::speed},
};

// The 64-bit amount makes the sum wide, so extreme figures stop at the limits of int instead of
// overflowing.
void add(int& sum, int64_t amount) {
    sum = clampToInt(sum + amount);
}

template <size_t N>
void add(std::array<int, N>& sums, const std::array<int, N>& amounts) {
    for (size_t i = 0; i < N; ++i)
        add(sums[i], amounts[i]);
}

void addEquipable(Bonus& bonus, const Rom::Item::Equipable& part) {
    add(bonus.defense, part.defense);
    add(bonus.weight, part.weight);
    add(bonus.maxHitpoint, part.hitpoint);
    add(bonus.maxMagicpoint, part.magicpoint);
    add(bonus.power, part.power);
    add(bonus.vitality, part.vitality);
    add(bonus.magic, part.magic);
    add(bonus.speed, part.speed);
    add(bonus.evation, part.evasion);
    add(bonus.dexterity, part.dexterity);
    add(bonus.elementDefense, {part.attrADefense, part.attrBDefense, part.attrCDefense, part.attrDDefense,
                               part.attrEDefense, part.attrFDefense});
    add(bonus.ailmentDefense, {part.poisonResistant, part.sleepResistant, part.paralysisResistant,
                               part.confusionResistant, part.fascinationResistant, part.deathResistant});
    add(bonus.reduceMagicCostPercent, part.magicCostPercent);
    add(bonus.critical, part.critical);
}

void addWeapon(Bonus& bonus, const Rom::Item::Weapon& part) {
    // Attack adds up over several weapons, while the element, its strength and the effect are
    // those of the last weapon in slot order.
    add(bonus.attack, part.attack);
    bonus.attackElement = part.attribute;
    bonus.elementAttack = part.attrAttack;
    bonus.attackEffect = part.effect;
}

void addBareHands(Bonus& bonus) {
    add(bonus.dexterity, UNARMED_DEXTERITY);
    if (const auto* effect = Catalog::sInstance ? Catalog::sInstance->findFirstItem<Rom::Effect>() : nullptr)
        bonus.attackEffect = effect->guId;
}

/// Keeps value + bonus within min..MAX_STATUS.
void clip(int64_t value, int& bonus, int min) {
    // A value of 9990 with a bonus of 50 keeps a bonus of 9. A value of 5 with a bonus of -20 and
    // a minimum of 0 keeps -5.
    bonus = clampToInt(clampToInt(value + bonus, min, Hero::MAX_STATUS) - value);
}

/// Power and vitality share their range with the attack or defense on top of them, which is the first to give way.
void clipWithRating(int64_t value, int& bonus, int& rating) {
    // When the total leaves the range, the bonus takes all the room there is and the rating
    // becomes 0. Power 9000, bonus 500 and attack 800 make 10300, which is limited to 9999, so the
    // bonus becomes 999.
    const int64_t total = value + bonus + rating;
    const int limited = clampToInt(total, Hero::MIN_STATUS, Hero::MAX_STATUS);
    if (limited == total)
        return;
    bonus = clampToInt(limited - value);
    rating = 0;
}

} // namespace

Bonus Hero::calcEquipmentEffect(const Equipments& slots) {
    Bonus bonus;
    bool armed = false;
    for (const Rom::Item* item : slots) {
        if (item && item->equipable)
            addEquipable(bonus, *item->equipable);
        if (item && item->weapon) {
            addWeapon(bonus, *item->weapon);
            armed = true;
        }
    }
    if (!armed)
        addBareHands(bonus);
    return bonus;
}

void Hero::equipmentConsistency() {
    // Expects values without their bonus, since each clip adds the bonus to them;
    // refreshEquipmentEffect removes the old one beforehand.
    Bonus& bonus = equipmentEffect;
    clip(maxHitpoint, bonus.maxHitpoint, 1);
    clip(maxMagicpoint, bonus.maxMagicpoint, MIN_STATUS);
    clipWithRating(power, bonus.power, bonus.attack);
    clipWithRating(vitality, bonus.vitality, bonus.defense);
    clip(speed, bonus.speed, MIN_STATUS);
    clip(magic, bonus.magic, MIN_STATUS);
    for (int* rating : {&bonus.elementAttack, &bonus.critical, &bonus.dexterity, &bonus.evation})
        *rating = std::max(*rating, 0);
}

void Hero::refreshEquipmentEffect(bool applyConsistency) {
    // Must run before `equipmentEffect` is replaced, as it subtracts what that still records.
    removeBonus();
    equipmentEffect = calcEquipmentEffect(equipments);
    equipmentConsistency();
    addBonus();
    if (applyConsistency)
        consistency();
}

void Hero::addBonus() {
    for (const auto& [value, bonus] : RAISED_VALUES)
        add(this->*value, equipmentEffect.*bonus);
}

void Hero::removeBonus() {
    // Widening before the negation keeps the smallest int from overflowing.
    for (const auto& [value, bonus] : RAISED_VALUES)
        add(this->*value, -int64_t{equipmentEffect.*bonus});
}

Bonus Hero::freshBonus() const {
    Hero refreshed = *this;
    refreshed.refreshEquipmentEffect(false);
    return refreshed.equipmentEffect;
}

} // namespace Tavek::Common::GameData
