/*
 * Applies an item or a skill to one hero and reports whether it did any good. Both paths revive
 * first, restore points only if the hero then stands, and go on to the remaining effects before
 * consistency() runs. The small helpers change the hero and return whether they achieved
 * something, and these answers are gathered into the Outcome.
 */
#include "ui/menu/FieldUse.h"

#include "battle/engine/Formula.h"
#include "host/Engine.h"

namespace Tavek::Engine::FieldUse {
namespace {

using GameData::Hero;
using Ailment = Hero::StatusAilments;

// The product is formed in 64 bits, so a large maximum cannot overflow, and the division drops the
// fraction: 33 percent of 50 is 1650 / 100 = 16.
int64_t percentOf(int value, int percent) {
    return int64_t{value} * percent / 100;
}

bool cure(Hero& hero, Ailment ailment) {
    const bool suffered = hero.has(ailment);
    hero.statusAilments &= ~ailment;
    return suffered;
}

// Zero and negative amounts change nothing and count as no help. The hero's maximum is not applied
// here.
bool raise(int& value, int64_t amount) {
    if (amount > 0)
        value = clampToInt(value + amount);
    return amount > 0;
}

bool revive(Hero& hero) {
    const bool wasDown = cure(hero, Ailment::DOWN);
    if (wasDown)
        hero.hitpoint = 1;
    return wasDown;
}

/// A revived hero's one point counts toward the amount.
bool restore(Hero& hero, int64_t hitpoint, int64_t magicpoint, bool revived) {
    // The point from reviving is taken off: a heal of 30 adds 29 to it and ends at 30, while a
    // heal of 1 adds nothing more.
    const bool healed = hero.hitpoint < hero.maxHitpoint && raise(hero.hitpoint, hitpoint - (revived ? 1 : 0));
    const bool refreshed = hero.magicpoint < hero.maxMagicpoint && raise(hero.magicpoint, magicpoint);
    return healed || refreshed;
}

FormulaOperands operandsOf(const Hero& hero, int attribute) {
    const auto& resistances = hero.equipmentEffect.elementDefense;
    // A resistance of 25 gives a factor of 0.75. An attribute outside the table gives 1.
    return {.hp = hero.hitpoint,
            .mp = hero.magicpoint,
            .mhp = hero.maxHitpoint,
            .mmp = hero.maxMagicpoint,
            .atk = hero.power,
            .def = hero.vitality,
            .spd = hero.speed,
            .mgc = hero.magic,
            .eatk = hero.equipmentEffect.elementAttack,
            .edef = isIndexOf(attribute, resistances) ? 1 - static_cast<float>(resistances[attribute]) / 100 : 1};
}

int64_t healingOf(const Rom::Skill::SkillEffect& effect, const Hero* user, const Hero& hero) {
    const int64_t amount = effect.hitpoint + percentOf(hero.maxHitpoint, effect.hitpointPercent);
    // The formula and the shares of magic and power need a user, so without one only the fixed and
    // percentage parts heal.
    if (!user)
        return amount;
    const float bonus = evaluateFormula(effect.hitpointFormula, operandsOf(*user, effect.attribute),
                                        operandsOf(hero, effect.attribute), Host::engine().random());
    return amount + percentOf(user->magic, effect.hitpoint_magicParcent) +
           percentOf(user->power, effect.hitpoint_powerParcent) + toInt(bonus);
}

} // namespace

Outcome applyItem(const Rom::Item::Expendable& item, Hero& hero) {
    if (item.recoveryDown && !revive(hero))
        return Outcome::Refused;
    bool helped = item.recoveryDown;
    if (!hero.has(Ailment::DOWN)) {
        helped |= restore(hero, item.hitpoint + percentOf(hero.maxHitpoint, item.hitpointPercent),
                          item.magicpoint + percentOf(hero.maxMagicpoint, item.magicpointPercent), item.recoveryDown);
    }
    // The |= operator evaluates its right side even when helped is already true. A
    // short-circuiting || would skip the later raises.
    helped |= raise(hero.power, item.power);
    helped |= raise(hero.vitality, item.vitality);
    helped |= raise(hero.magic, item.magic);
    helped |= raise(hero.speed, item.speed);
    // The maximums rise after the restoring above, so its percentages refer to the old ones: 50
    // percent of 100 heals 50, even if the maximum then becomes 120.
    helped |= raise(hero.maxHitpoint, item.maxHitpoint);
    helped |= raise(hero.maxMagicpoint, item.maxMagitpoint);
    helped |= item.recoveryPoison && cure(hero, Ailment::POISON);

    hero.consistency();
    hero.refreshEquipmentEffect();
    return helped ? Outcome::Helped : Outcome::NoEffect;
}

Outcome SkillEffect(const Hero* user, Hero& hero, const Rom::Skill& skill) {
    if (!skill.friendEffect)
        return Outcome::NoEffect;
    const Rom::Skill::SkillEffect& effect = *skill.friendEffect;
    const bool revived = effect.down && revive(hero);
    // Without onlyForDown, a reviving skill goes on to heal a hero who stands. An item with
    // recoveryDown is refused in that case.
    if (effect.down && !revived && skill.option.onlyForDown)
        return Outcome::Refused;

    bool helped = revived;
    if (!hero.has(Ailment::DOWN)) {
        helped |= restore(hero, healingOf(effect, user, hero),
                          effect.magicpoint + percentOf(hero.maxMagicpoint, effect.magicpointPercent), revived);
    }
    helped |= effect.poison && cure(hero, Ailment::POISON);
    hero.consistency();
    return helped ? Outcome::Helped : Outcome::NoEffect;
}

Outcome canUseSkillEffect(const Hero* user, const Hero& hero, const Rom::Skill& skill) {
    // The copy takes all changes to the hero and is dropped, so the answer comes from the same
    // code as the real use.
    Hero trial = hero;
    return SkillEffect(user, trial, skill);
}

} // namespace Tavek::Engine::FieldUse
