// Attacks, and what all the rules share.

#include "battle/engine/BattleRules.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/Formula.h"
#include "battle/engine/RuleSteps.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using namespace RuleSteps;

constexpr float ATTACK_DIVISOR = 2.5f;
// The larger divisor halves the armour that a critical blow has to get through.
constexpr float DEFENSE_DIVISOR = 4, CRITICAL_DEFENSE_DIVISOR = 8;
constexpr float CRITICAL_FACTOR = 1.5f;
/// Chance takes off up to a tenth.
constexpr float SPREAD_DIVISOR = 10;

// Ties a weapon's attribute to the ailment it can cause and to the resistance that is rolled
// against. An attribute without a row causes no ailment.
struct WeaponAilment {
    AttackAttributeType attribute;
    StatusAilmentIndex resistance;
    Ailments ailment;
};

constexpr WeaponAilment WEAPON_AILMENTS[] = {
    {AttackAttributeType::Poison, StatusAilmentIndex::Poison, Ailments::POISON},
    {AttackAttributeType::Sleep, StatusAilmentIndex::Sleep, Ailments::SLEEP},
    {AttackAttributeType::Paralysis, StatusAilmentIndex::Paralysis, Ailments::PARALYSIS},
    {AttackAttributeType::Death, StatusAilmentIndex::Down, Ailments::DOWN},
    {AttackAttributeType::Confusion, StatusAilmentIndex::Confusion, Ailments::CONFUSION},
    {AttackAttributeType::Fascination, StatusAilmentIndex::Fascination, Ailments::FASCINATION},
};

// Multiplies the chance of not being evaded by the attacker's dexterity, both out of 100. With
// evasion 10 and dexterity 90, a roll out of 10000 must fall below 90 * 90 = 8100, which is 81%.
// The product is 64 bits wide so that extreme stats can't overflow.
bool rollHit(Random& dice, const BattleCharacterBase& attacker, const BattleCharacterBase& target) {
    constexpr int SCALE = BattleRules::DexterityMax;
    return dice.next(SCALE * SCALE) < int64_t{SCALE - target.Evation()} * attacker.Dexterity();
}

// Attack 100 against defense 80 gives 40 - 20 = 20 before the element and the spread, or 40 - 10 =
// 30 for a critical blow, which the caller then multiplies by CRITICAL_FACTOR.
float standardDamage(Random& dice, const BattleCharacterBase& attacker, const BattleCharacterBase& target,
                     AttackAttributeType attribute, bool isCritical) {
    const bool isElement = attribute >= AttackAttributeType::None && attribute <= AttackAttributeType::F;
    const float element = isElement ? static_cast<float>(attacker.ElementAttack) *
                                          target.ResistanceAttackAttributeParcent(numberOf(attribute))
                                    : 0;
    const float force = static_cast<float>(attacker.Attack()) / ATTACK_DIVISOR;
    const float armour =
        static_cast<float>(target.Defense()) / (isCritical ? CRITICAL_DEFENSE_DIVISOR : DEFENSE_DIVISOR);
    // The floor of 0 covers only force against armour. The element is added afterwards, so it gets
    // through armour that stops the rest, and a negative resistance factor can turn the whole blow
    // into healing.
    return (std::max(force - armour, 0.0f) + element) * (1 - static_cast<float>(dice.nextDouble()) / SPREAD_DIVISOR);
}

/// Empty unless the attacker is a member whose weapon has one.
std::string_view weaponFormula(const BattleCharacterBase& attacker) {
    const BattlePlayerData* member = attacker.asPlayer();
    const Rom::Item* item = member ? member->player->equipments[GameData::Hero::WEAPON_SLOT] : nullptr;
    return item && item->weapon ? item->weapon->formula : std::string_view();
}

/// A blow brings its target to its senses, at the price of its action.
void wake(BattleCharacterBase& target, const BattleCharacterBase& attacker, BattleRules::Recoveries& recoveries) {
    for (const Ailments ailment : {Ailments::SLEEP, Ailments::CONFUSION, Ailments::FASCINATION}) {
        if (!target.has(ailment))
            continue;
        // A target that struck itself keeps its command, since it is carrying that command out.
        if (&target != &attacker)
            target.selectedBattleCommandType = BattleCommandType::Cancel;
        // Hit points are already reduced here but not yet clamped, so a target felled by the blow
        // is woken without a message.
        if (target.HitPoint > 0)
            recoveries.push_back({target.shared_from_this(), ailment});
        target.RecoveryStatusAilment(ailment);
    }
}

FormulaOperands operandsOf(const BattleCharacterBase& side, float edef) {
    return {.hp = side.HitPoint,
            .mp = side.MagicPoint,
            .mhp = side.MaxHitPoint(),
            .mmp = side.MaxMagicPoint(),
            .atk = side.Attack(),
            .def = side.Defense(),
            .spd = side.Speed(),
            .mgc = side.Magic(),
            .eatk = side.ElementAttack,
            .edef = edef};
}

} // namespace

bool BattleRules::rollCritical(const BattleCharacterBase& attacker) {
    return dice.next(100) < attacker.Critical;
}

void BattleRules::attack(BattleCharacterBase& attacker, BattleCharacterBase& target, bool isCritical, Popups& textInfo,
                         Recoveries& recoveryStatusInfo) {
    // A critical blow takes no hit roll from the dice. A miss ends here: the target is neither
    // woken nor exposed to the weapon's ailment, and it does not join the attacker's list.
    if (!isCritical && !rollHit(dice, attacker, target)) {
        textInfo.push_back(missPopup(target));
        target.CommandReactionType = ReactionType::None;
        return;
    }
    addTo(target.HitPoint,
          -CalcAttackWithWeaponDamage(attacker, target, attacker.AttackAttribute, isCritical, textInfo));
    // Waking comes before the weapon's own ailment. The other way round, a sleep weapon's blow
    // would at once undo the sleep it had caused.
    wake(target, attacker, recoveryStatusInfo);
    setAttributeWithWeaponDamage(target, attacker.AttackAttribute, attacker.ElementAttack);
    // Set for every blow that lands, also for one that does 0 damage or heals.
    target.CommandReactionType = ReactionType::Damage;
    attacker.commandEnemyEffectCharacters.push_back(target.shared_from_this());
}

int BattleRules::CalcAttackWithWeaponDamage(const BattleCharacterBase& attacker, BattleCharacterBase& target,
                                            AttackAttributeType attackAttribute, bool isCritical, Popups& textInfo) {
    // Worked out even when a formula replaces it, so the spread takes its roll from the dice
    // either way. Skipping it would shift all later rolls.
    float raw = standardDamage(dice, attacker, target, attackAttribute, isCritical);
    if (const std::string_view formula = weaponFormula(attacker); !formula.empty())
        raw = EvalFormula(formula, attacker, target, numberOf(attackAttribute));

    // The critical factor and the target's damage rate apply to a formula's result too, whereas
    // armour, element and spread don't. A raw 30 on a critical blow at rate 1 becomes 45.
    const int damage = clampAmount(toInt((isCritical ? CRITICAL_FACTOR : 1) * (raw * target.DamageRate())));
    const TextType harm = isCritical ? TextType::CriticalDamage : TextType::HitPointDamage;
    textInfo.push_back(amountPopup(damage < 0 ? TextType::HitPointHeal : harm, target, damage));
    return damage;
}

void BattleRules::setAttributeWithWeaponDamage(BattleCharacterBase& target, AttackAttributeType attackAttribute,
                                               int elementAttack) {
    // Lands when the element attack less a roll out of 100 is at least the resistance. With 60
    // against 20, rolls from 0 to 40 succeed. The dice are left alone when the attribute has no
    // ailment.
    const auto* carried = std::ranges::find(WEAPON_AILMENTS, attackAttribute, &WeaponAilment::attribute);
    if (carried == std::end(WEAPON_AILMENTS) ||
        int64_t{elementAttack} - dice.next(100) < ailmentResistance(target, carried->resistance))
        return;
    target.SetStatusAilment(carried->ailment);
    // The flag and the hit points have to agree, so a target struck down also loses what it had
    // left.
    if (carried->ailment == Ailments::DOWN)
        target.HitPoint = 0;
}

float BattleRules::EvalFormula(std::string_view formula, const BattleCharacterBase& attacker,
                               const BattleCharacterBase& target, int attackAttribute) {
    // "a.edef" is the target's too.
    const float edef = target.ResistanceAttackAttributeParcent(attackAttribute);
    return evaluateFormula(formula, operandsOf(attacker, edef), operandsOf(target, edef), dice);
}

BattleDamageTextInfo BattleRules::missPopup(BattleCharacterBase& target) const {
    return {TextType::Miss, target.shared_from_this(), gameSettings.glossary.battle_miss};
}

bool BattleRules::cure(BattleCharacterBase& target, const Cures& cures, Recoveries& recoveryStatusInfo) {
    // Messages are appended in the order of this table.
    const std::pair<bool, Ailments> table[] = {{cures.poison, Ailments::POISON},
                                               {cures.sleep, Ailments::SLEEP},
                                               {cures.paralysis, Ailments::PARALYSIS},
                                               {cures.confusion, Ailments::CONFUSION},
                                               {cures.fascination, Ailments::FASCINATION}};
    const Ailments before = target.Status;
    for (const auto& [isCured, ailment] : table) {
        if (!isCured || !target.has(ailment))
            continue;
        target.RecoveryStatusAilment(ailment);
        recoveryStatusInfo.push_back({target.shared_from_this(), ailment});
        // The action that the ailment had imposed is dropped.
        if (ailment != Ailments::POISON)
            target.selectedBattleCommandType = BattleCommandType::Cancel;
    }
    // Compares the flags themselves, so a cure for something the target doesn't have reports false
    // and does not by itself use up an item.
    return target.Status != before;
}

void BattleRules::revive(BattleCharacterBase& target, Recoveries& recoveryStatusInfo) const {
    // Only the ailment is lifted; hit points are the caller's task. UseItem sees to them with
    // keepAlive, and a skill with settleFriend.
    target.RecoveryStatusAilment(Ailments::DOWN);
    recoveryStatusInfo.push_back({target.shared_from_this(), Ailments::DOWN});
    if (BattleEnemyData* monster = target.asEnemy(); monster && onMonsterRevived)
        onMonsterRevived(*monster);
}

bool BattleRules::startCommonEvent(const Guid& commonExec) const {
    if (commonExec.empty())
        return false;
    if (onCommonEvent)
        onCommonEvent(commonExec);
    // True even when nobody listens, so an item that names an event counts as used.
    return true;
}

} // namespace Tavek::Engine
