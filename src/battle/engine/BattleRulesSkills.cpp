// What a skill does to each side, and to its user.

#include <algorithm>

#include "battle/engine/BattleRules.h"
#include "battle/engine/RuleSteps.h"
#include "database/rom/Skill.h"

namespace Tavek::Engine {
namespace {

using namespace RuleSteps;
using SkillEffect = Rom::Skill::SkillEffect;

/// An effect's amounts are written from its side's point of view: what helps a friend harms an enemy.
enum class Side { Friend, Enemy };

// One ailment that a skill can cause: the flag in the effect that asks for it, the resistance
// rolled against, and how it gets along with ailments already there.
struct Infliction {
    bool SkillEffect::*isWanted;
    StatusAilmentIndex resistance;
    Ailments ailment;
    /// A target that has one of these is not even rolled for.
    Ailments blockedBy;
    // Cleared from the target when this ailment lands.
    Ailments replaced;
};

// The order matters, because rollAilments goes down the table and each ailment that lands changes
// what blocks the next. A skill with both sleep and confusion that lands sleep never rolls for
// confusion. Down stands last and clears all the others.
constexpr Infliction INFLICTIONS[] = {
    {&SkillEffect::poison, StatusAilmentIndex::Poison, Ailments::POISON, Ailments::NONE, Ailments::NONE},
    {&SkillEffect::sleep, StatusAilmentIndex::Sleep, Ailments::SLEEP, Ailments::NONE,
     Ailments::CONFUSION | Ailments::FASCINATION},
    {&SkillEffect::paralysis, StatusAilmentIndex::Paralysis, Ailments::PARALYSIS,
     Ailments::SLEEP | Ailments::CONFUSION | Ailments::FASCINATION, Ailments::NONE},
    {&SkillEffect::confusion, StatusAilmentIndex::Confusion, Ailments::CONFUSION, Ailments::SLEEP,
     Ailments::FASCINATION},
    {&SkillEffect::fascination, StatusAilmentIndex::Fascination, Ailments::FASCINATION,
     Ailments::SLEEP | Ailments::CONFUSION, Ailments::NONE},
    {&SkillEffect::down, StatusAilmentIndex::Down, Ailments::DOWN, Ailments::NONE, ~Ailments::NONE},
};

void inflict(BattleCharacterBase& target, const Infliction& infliction) {
    if (target.isDown())
        return;
    target.Status &= ~infliction.replaced;
    if (infliction.ailment == Ailments::DOWN) {
        // The flag comes with the check for the fallen, after the action.
        target.HitPoint = 0;
        return;
    }
    target.Status |= infliction.ailment;
    // Poison leaves the chosen action alone; the other ailments cancel it, except that Skip stays
    // Skip.
    if (infliction.ailment != Ailments::POISON && target.selectedBattleCommandType != BattleCommandType::Skip)
        target.selectedBattleCommandType = BattleCommandType::Cancel;
}

// Judges by what the effect is set to do, not by the outcome. An amount that resistance brings
// down to 0 still counts as a change and still gets its popup.
bool changesHitPoints(const SkillEffect& effect) {
    return effect.hitpoint != 0 || effect.hitpointPercent != 0 || effect.hitpoint_powerParcent != 0 ||
           effect.hitpoint_magicParcent != 0 || !effect.hitpointFormula.empty();
}

bool changesMagicPoints(const SkillEffect& effect) {
    return effect.magicpoint != 0 || effect.magicpointPercent != 0;
}

// A flat 5 plus 10% of a maximum of 80 gives 13. Neither resistance nor guard plays a part in
// magic points.
int magicPointAmount(const SkillEffect& effect, const BattleCharacterBase& target) {
    return clampAmount(int64_t{effect.magicpoint} + percentOf(effect.magicpointPercent, target.MaxMagicPoint()));
}

/// What resistance and guard leave of the damage, which changes its sign when it is absorbed.
int withstand(const BattleCharacterBase& target, int damage, int attribute) {
    if (target.AttackAttributeTolerance(attribute) == AttributeToleranceType::Invalid)
        return 0;
    // Damage 100 with a resistance factor of 0.5 and a damage rate of 0.5 leaves 25.
    return clampAmount(
        toInt(static_cast<float>(damage) * target.ResistanceAttackAttributeParcent(attribute) * target.DamageRate()));
}

/// True when any of the buffs or debuffs took hold.
bool applyEnhancements(const SkillEffect& effect, BattleCharacterBase& target, Side side) {
    auto& elements = target.ResistanceAttackAttributeEnhance;
    const std::pair<int&, int> changes[] = {
        {target.PowerEnhancement, effect.power},
        {target.VitalityEnhancement, effect.vitality},
        {target.MagicEnhancement, effect.magic},
        {target.SpeedEnhancement, effect.speed},
        {target.DexterityEnhancement, effect.dexterity},
        {target.EvationEnhancement, effect.evation},
        {elements[1], effect.attrAdefense},
        {elements[2], effect.attrBdefense},
        {elements[3], effect.attrCdefense},
        {elements[4], effect.attrDdefense},
        {elements[5], effect.attrEdefense},
        {elements[6], effect.attrFdefense},
    };
    bool tookHold = false;
    // The `|=` makes sure that enhance runs for each entry; a short-circuiting `||` would stop at
    // the first that took hold. An enemy's amount is negated in 64 bits, as the smallest int has
    // no positive counterpart.
    for (const auto& [enhancement, amount] : changes)
        tookHold |= enhance(enhancement, side == Side::Friend ? amount : clampToInt(-int64_t{amount}));
    return tookHold;
}

} // namespace

/// One use of a skill. It adds up the damage dealt on both sides, which a draining user gains.
class BattleRules::SkillCast {
public:
    // Holds references only, so it must not outlive the call that it serves.
    SkillCast(BattleRules& rules, BattleCharacterBase& user, const Rom::Skill& skill, Popups& popups,
              Recoveries& recoveries)
        : rules(rules), user(user), skill(skill), popups(popups), recoveries(recoveries) {}

    // Each tells whether the target was affected.

    bool applyToFriend(BattleCharacterBase& target) {
        const SkillEffect& effect = *skill.friendEffect;
        // A skill marked onlyForDown changes points only where the target's state matches the
        // effect: a reviving one passes over the standing. Other skills change them for anyone.
        // Cures and enhancements don't depend on this.
        const bool takesPoints = target.isDown() == effect.down || !skill.option.onlyForDown;
        bool affected = takesPoints && changeFriendPoints(effect, target);
        affected |= cure(target, {effect.poison, effect.sleep, effect.paralysis, effect.confusion, effect.fascination},
                         recoveries);
        if (effect.down && target.isDown()) {
            rules.revive(target, recoveries);
            affected = true;
        }
        affected |= applyEnhancements(effect, target, Side::Friend);
        // Has to follow the revival, because it gives a last point only to a target that is no
        // longer down.
        settleFriend(target);
        return affected;
    }

    bool applyToEnemy(BattleCharacterBase& target) {
        const SkillEffect& effect = *skill.enemyEffect;
        // One roll decides for points, ailments and enhancements together. A hit rate of 80
        // succeeds on 0 to 79.
        const bool hits = rules.dice.next(100) < effect.hitRate;
        AilmentRolls ailments;
        bool affected = false;
        if (hits) {
            // Ailments come before damage. If down lands, the hit points are already 0, so a
            // draining skill then finds nothing to take.
            ailments = rollAilments(effect, target);
            // The call must stay on the left of `||`, or an ailment that landed would keep the
            // damage from being dealt.
            affected = changeEnemyPoints(effect, target) || ailments.anyLanded;
            affected |= applyEnhancements(effect, target, Side::Enemy);
        }
        target.clampPoints();
        target.CommandReactionType = affected ? ReactionType::Damage : ReactionType::None;
        // A resisted ailment shows a miss as well, even beside damage that went through, and after
        // that damage's popup.
        if (!hits || ailments.anyResisted)
            popups.push_back(rules.missPopup(target));
        return affected;
    }

    // Must run after all targets, when the totals are complete. Gains go through the same methods
    // as negative damage, which leaves the totals unchanged. Self-destruction comes after
    // draining, so nothing gained can save the user.
    void applyToUser() {
        if (skill.option.drain && hitPointDamage > 0)
            dealHitPoints(user, -hitPointDamage);
        if (skill.option.drain && magicPointDamage > 0)
            dealMagicPoints(user, -magicPointDamage);
        if (skill.option.selfDestruct)
            user.HitPoint = 0;
        user.clampPoints();
    }

private:
    struct AilmentRolls {
        bool anyLanded = false, anyResisted = false;
    };

    /// The formula's part is added in full, whatever the target resists.
    int hitPointAmount(const SkillEffect& effect, const BattleCharacterBase& target, Side side) const {
        // Flat 10, 5% of 200 maximum hit points and 50% of an attack of 80 make 10 + 10 + 40 = 60.
        // The sum is formed in 64 bits and only then clamped.
        int amount = clampAmount(int64_t{effect.hitpoint} + percentOf(effect.hitpointPercent, target.MaxHitPoint()) +
                                 percentOf(effect.hitpoint_powerParcent, user.Attack()) +
                                 percentOf(effect.hitpoint_magicParcent, user.Magic()));
        // Only harm is subject to resistance and guard: a negative amount for a friend, a positive
        // one for an enemy. Healing passes in full.
        if (side == Side::Friend ? amount < 0 : amount > 0)
            amount = withstand(target, amount, effect.attribute);
        if (effect.hitpointFormula.empty())
            return amount;
        return clampAmount(int64_t{amount} +
                           toInt(rules.EvalFormula(effect.hitpointFormula, user, target, effect.attribute)));
    }

    bool changeFriendPoints(const SkillEffect& effect, BattleCharacterBase& target) {
        // A friend's amount is help, so it is negated into damage: 30 becomes -30, which heals 30.
        if (changesHitPoints(effect))
            dealHitPoints(target, -hitPointAmount(effect, target, Side::Friend));
        if (changesMagicPoints(effect))
            dealMagicPoints(target, -magicPointAmount(effect, target));
        return changesHitPoints(effect) || changesMagicPoints(effect);
    }

    bool changeEnemyPoints(const SkillEffect& effect, BattleCharacterBase& target) {
        // No more can be drained than there is.
        const auto limit = [&](int damage, int left) { return skill.option.drain ? std::min(damage, left) : damage; };
        // Damage 50 against 20 remaining points is cut to 20 for a draining skill, so the user
        // later gains no more than the target had. A negative amount is below the limit and still
        // heals.
        if (changesHitPoints(effect))
            dealHitPoints(target, limit(hitPointAmount(effect, target, Side::Enemy), target.HitPoint));
        if (changesMagicPoints(effect))
            dealMagicPoints(target, limit(magicPointAmount(effect, target), target.MagicPoint));
        return changesHitPoints(effect) || changesMagicPoints(effect);
    }

    // Damage below 0 heals.

    void dealHitPoints(BattleCharacterBase& target, int damage) {
        addTo(target.HitPoint, -damage);
        // Only harm is added up; healing one target does not lower what a draining user gains.
        addTo(hitPointDamage, std::max(damage, 0));
        popups.push_back(amountPopup(damage < 0 ? TextType::HitPointHeal : TextType::HitPointDamage, target, damage));
    }

    void dealMagicPoints(BattleCharacterBase& target, int damage) {
        addTo(target.MagicPoint, -damage);
        addTo(magicPointDamage, std::max(damage, 0));
        popups.push_back(
            amountPopup(damage < 0 ? TextType::MagicPointHeal : TextType::MagicPointDamage, target, damage));
    }

    AilmentRolls rollAilments(const SkillEffect& effect, BattleCharacterBase& target) {
        AilmentRolls rolls;
        for (const Infliction& infliction : INFLICTIONS) {
            // An ailment that is not asked for or is blocked takes no roll and counts as neither
            // landed nor resisted, so it causes no miss popup.
            if (!(effect.*infliction.isWanted) || target.has(infliction.blockedBy))
                continue;
            // With a resistance of 30, rolls from 0 to 29 are resisted.
            if (rules.dice.next(100) < ailmentResistance(target, infliction.resistance)) {
                rolls.anyResisted = true;
            } else {
                inflict(target, infliction);
                rolls.anyLanded = true;
            }
        }
        return rolls;
    }

    void settleFriend(BattleCharacterBase& target) const {
        const bool hasHarmed = hitPointDamage > 0;
        // Once the cast has done damage, a friend without hit points falls, and the assignment
        // drops its other ailments. Without damage, a standing friend is raised to 1 point, which
        // is how a revival that heals nothing ends.
        if (target.HitPoint < 1 && hasHarmed)
            target.Status = Ailments::DOWN;
        else if (target.HitPoint < 1 && !target.isDown())
            target.HitPoint = 1;
        target.clampPoints();
        target.CommandReactionType = hasHarmed ? ReactionType::Damage : ReactionType::None;
    }

    BattleRules& rules;
    BattleCharacterBase& user;
    const Rom::Skill& skill;
    Popups& popups;
    Recoveries& recoveries;
    int hitPointDamage = 0, magicPointDamage = 0;
};

// With 10 hit points left, a cost of 10 is refused, while 10 magic points do cover a cost of 10.
bool BattleRules::canPaySkillCost(const BattleCharacterBase& effecter, const Rom::Skill& skill) {
    return skill.option.consumptionHitpoint < effecter.HitPoint &&
           skill.option.consumptionMagicpoint <= effecter.MagicPoint;
}

// Neither checks nor clamps, so ask canPaySkillCost first; EffectSkill does not charge the cost
// itself. A negative cost counts as 0 and gives nothing back.
void BattleRules::PaySkillCost(BattleCharacterBase& effecter, const Rom::Skill& skill) {
    addTo(effecter.HitPoint, -std::max(skill.option.consumptionHitpoint, 0));
    addTo(effecter.MagicPoint, -std::max(skill.option.consumptionMagicpoint, 0));
}

BattleRules::Affected BattleRules::EffectSkill(BattleCharacterBase& effecter, const Rom::Skill& skill,
                                               const BattleCharacters& friendEffectTargets,
                                               const BattleCharacters& enemyEffectTargets, Popups& textInfo,
                                               Recoveries& recoveryStatusInfo) {
    // A single cast serves all targets, so that its damage totals carry over from friends to
    // enemies and on to the user.
    SkillCast cast(*this, effecter, skill, textInfo, recoveryStatusInfo);
    Affected affected;
    for (const auto& target : friendEffectTargets) {
        // The checks run from left to right and guard the dereferences in applyToFriend; a skill
        // without a friend effect leaves this side untouched.
        if (target && skill.friendEffect && cast.applyToFriend(*target))
            affected.friends.push_back(target);
    }
    for (const auto& target : enemyEffectTargets) {
        if (target && skill.enemyEffect && cast.applyToEnemy(*target))
            affected.enemies.push_back(target);
    }
    cast.applyToUser();
    // Started whether or not any target was affected, and after all effects are in place.
    startCommonEvent(skill.option.commonExec);
    return affected;
}

} // namespace Tavek::Engine
