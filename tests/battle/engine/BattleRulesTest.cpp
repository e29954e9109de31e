/*
 * Checks the arithmetic of attacks, skills and items on combatants built by hand, with no battle
 * running. An arena supplies Ada, a slime and dice whose rolls and fraction are set in advance, so
 * thresholds can be tested on both sides. The rules write results in two places, the combatants
 * themselves and the lists of popups and recoveries; takePopups() turns the popups into text, in
 * order. The fixtures share the arena and differ in what they call: attack(), EffectSkill() or
 * UseItem().
 */
#include <climits>

#include <gmock/gmock.h>

#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "support/Arena.h"

namespace Tavek::Engine {
namespace {

using enum GameData::Hero::StatusAilments;
using testing::ElementsAre;

void knockOut(BattleCharacterBase& combatant) {
    combatant.HitPoint = 0;
    combatant.Status = DOWN;
}

struct Attack : testing::Test, Testing::Arena {
    std::string strike(bool isCritical = false) {
        // A plain attack takes a roll to hit before any other, so the 0 goes to the front of rolls
        // a test has queued. A critical one takes none, and a spare 0 would be left for the next
        // roll.
        if (!isCritical)
            dice.rolls.push_front(0);
        rules.attack(ada, slime, isCritical, popups, recoveries);
        return takePopups();
    }
};

TEST_F(Attack, DamageFollowsForceArmourElementSpreadAndGuard) {
    // Fractions are dropped, so a spread of 0.01 already turns 5 into 4. Armour of 900 cannot push
    // the force below 0, and what remains is the element: 40 less 25 percent is 30. Resistance
    // above 100 heals: 10 at 300 gives -20, and the critical factor of 1.5 makes it 30 points of
    // healing. A huge attack is capped at 99999 but the points left are not, hence 100 - 99999 =
    // -99899.
    const struct {
        int attack, defense, element, resistance, guard;
        double spread;
        bool isCritical;
        const char* popup;
        int hpLeft;
    } cases[] = {
        {25, 20, 0, 0, 0, 0, false, "Slime -5", 95},
        {25, 20, 0, 0, 0, 0.01, false, "Slime -4", 96},
        {25, 20, 0, 0, 0, 0, true, "Slime -11!", 89},
        {25, 20, 0, 0, 0, 0.99, true, "Slime -10!", 90},
        {200, 0, 0, 0, 25, 0.5, false, "Slime -57", 43},
        {10, 900, 0, 0, 0, 0, false, "Slime -0", 100},
        {10, 900, 40, 25, 0, 0, false, "Slime -30", 70},
        {25, 0, 100, 150, 0, 0, false, "Slime +40", 140},
        {0, 0, 10, 300, 0, 0, true, "Slime +30", 130},
        {250, 0, 0, 0, 100, 0, true, "Slime -0!", 100},
        {INT_MAX, 0, 0, 0, 0, 0, true, "Slime -99999!", -99899},
    };
    ada.AttackAttribute = AttackAttributeType::B;
    for (const auto& blow : cases) {
        ada.AttackBase = blow.attack;
        ada.ElementAttack = blow.element;
        slime.HitPoint = 100;
        slime.DefenseBase = blow.defense;
        slime.ResistanceAttackAttributeBase[2] = blow.resistance;
        slime.guardEnhanceEffects = {{blow.guard, 1, 1.0f}};
        dice.fraction = blow.spread;
        EXPECT_EQ(strike(blow.isCritical), blow.popup);
        EXPECT_EQ(slime.HitPoint, blow.hpLeft) << blow.popup;
    }
}

TEST_F(Attack, HitsAndTurnsCriticalBelowTheirThresholds) {
    ada.DexterityBase = 90;
    slime.EvationBase = 20;
    // The threshold is 90 * (100 - 20) = 7200, so 7199 is the last roll that hits.
    dice.rolls = {7199, 7200};
    rules.attack(ada, slime, false, popups, recoveries);
    EXPECT_EQ(slime.CommandReactionType, ReactionType::Damage);
    rules.attack(ada, slime, false, popups, recoveries);
    EXPECT_EQ(slime.CommandReactionType, ReactionType::None);
    EXPECT_EQ(takePopups(), "Slime -0, Slime Miss");
    EXPECT_EQ(ada.commandEnemyEffectCharacters, monsters);

    ada.Critical = 10;
    dice.rolls = {9, 10, 0};
    EXPECT_TRUE(rules.rollCritical(ada));
    EXPECT_FALSE(rules.rollCritical(ada));
    EXPECT_FALSE(rules.rollCritical(slime));
}

TEST_F(Attack, AWeaponsFormulaMeetsOnlyTheGuardAndTheCriticalFactor) {
    Rom::Item sword;
    std::string& formula = sword.weapon.emplace().formula;
    ada.player->equipments[GameData::Hero::WEAPON_SLOT] = &sword;
    ada.AttackBase = 30;
    ada.AttackAttribute = AttackAttributeType::A;
    slime.DefenseBase = 20;
    slime.ResistanceAttackAttributeBase[1] = 75;
    slime.guardEnhanceEffects = {{50, 1, 1.0f}};
    dice.fraction = 0.9;

    // 30 * 2 - 20 = 40, halved by the guard to 20, times 1.5 for the critical makes 30. The
    // resistance of 75 and the spread of 0.9 stay out of it.
    formula = "a.atk*2-b.def";
    EXPECT_EQ(strike(true), "Slime -30!");
    formula = "0-(a.edef+b.edef)*100";
    EXPECT_EQ(strike(), "Slime +25");
    formula = "";
    EXPECT_EQ(strike(), "Slime -3");
}

TEST_F(Attack, WakesItsTargetWhichLosesItsAction) {
    ada.AttackBase = 25;
    // Sleep and confusion end with a blow and poison does not. A slime that is felled by it, as
    // with 10 points below, is cleared too but reports no recovery.
    slime.Status = SLEEP | CONFUSION | POISON;
    strike();
    EXPECT_EQ(slime.Status, POISON);
    EXPECT_EQ(slime.selectedBattleCommandType, BattleCommandType::Cancel);
    EXPECT_THAT(takeRecoveries(), ElementsAre(SLEEP, CONFUSION));

    slime.Status = SLEEP;
    slime.HitPoint = 10;
    strike();
    EXPECT_EQ(slime.Status, NONE);
    EXPECT_THAT(takeRecoveries(), ElementsAre());

    ada.Status = CONFUSION;
    ada.selectedBattleCommandType = BattleCommandType::Critical;
    rules.attack(ada, ada, true, popups, recoveries);
    EXPECT_EQ(ada.Status, NONE);
    EXPECT_EQ(ada.selectedBattleCommandType, BattleCommandType::Critical);
}

TEST_F(Attack, AWeaponsAilmentLandsWhenItsStrengthLessTheRollReachesTheResistance) {
    using Attribute = AttackAttributeType;
    // Strength is 60, and the roll taken from it has to leave at least the resistance: 60 - 59 = 1
    // for poison, 60 - 54 = 6 for death. One point more on the roll and the ailment fails.
    slime.ResistanceAilmentStatus = {1, 2, 3, 4, 5, 6};
    ada.ElementAttack = 60;
    for (const auto& [attribute, highestRoll, ailment] : {std::tuple{Attribute::Poison, 59, POISON},
                                                          {Attribute::Sleep, 58, SLEEP},
                                                          {Attribute::Paralysis, 57, PARALYSIS},
                                                          {Attribute::Confusion, 56, CONFUSION},
                                                          {Attribute::Fascination, 55, FASCINATION},
                                                          {Attribute::Death, 54, DOWN}}) {
        ada.AttackAttribute = attribute;
        slime.Status = NONE;
        dice.rolls = {highestRoll + 1};
        EXPECT_EQ(strike(), "Slime -0");
        EXPECT_EQ(slime.Status, NONE);
        dice.rolls = {highestRoll};
        strike();
        EXPECT_EQ(slime.Status, ailment);
        EXPECT_EQ(slime.HitPoint, ailment == DOWN ? 0 : 100);
    }
}

struct Skill : testing::Test, Testing::Arena {
    // ALL gives the skill both effects, which boon() and bane() dereference without a check.
    Skill() { skill.setTarget(Rom::TargetType::ALL); }

    std::string castOn(const BattleCharacters& friends, const BattleCharacters& enemies) {
        affected = rules.EffectSkill(ada, skill, friends, enemies, popups, recoveries);
        return takePopups();
    }
    std::string help() { return castOn({ben.shared_from_this()}, {}); }
    /// The first roll is the one to hit.
    std::string harm(std::deque<int> rolls = {0}) {
        dice.rolls = std::move(rolls);
        return castOn({}, {slime.shared_from_this()});
    }
    Rom::Skill::SkillEffect& boon() { return *skill.friendEffect; }
    Rom::Skill::SkillEffect& bane() { return *skill.enemyEffect; }

    BattlePlayerData& ben = addMember("Ben");
    Rom::Skill skill;
    BattleRules::Affected affected;
};

TEST_F(Skill, CostsMustLeaveSomeHpAndNegativeOnesAreIgnored) {
    // 99 of 100 points may be paid but not 100, since the caster must be left standing; magic may
    // go down to 0. A cost of -5 changes nothing instead of healing.
    skill.option.consumptionHitpoint = 99;
    skill.option.consumptionMagicpoint = 20;
    EXPECT_TRUE(BattleRules::canPaySkillCost(ada, skill));
    skill.option.consumptionHitpoint = 100;
    EXPECT_FALSE(BattleRules::canPaySkillCost(ada, skill));
    skill.option.consumptionHitpoint = -5;
    BattleRules::PaySkillCost(ada, skill);
    EXPECT_EQ(std::pair(ada.HitPoint, ada.MagicPoint), std::pair(100, 0));
    EXPECT_FALSE(BattleRules::canPaySkillCost(ada, skill));
}

TEST_F(Skill, EachPercentageIsTruncatedOnItsOwnInSinglePrecision) {
    ada.AttackBase = 15;
    ada.MagicBase = 35;
    // 2 + 52 + 7 (half of 15) + 3 (a tenth of 35) makes 64; summing before truncating would give
    // 65. The magic popup shows 25 percent of 20 = 5, although only 1 fits above the 19.
    ben.HitPoint = 1;
    ben.MagicPoint = 19;
    // 53 % of 100 is 52.999996.
    boon().hitpoint = 2;
    boon().hitpointPercent = 53;
    boon().hitpoint_powerParcent = 50;
    boon().hitpoint_magicParcent = 10;
    boon().magicpointPercent = 25;
    EXPECT_EQ(help(), "Ben +64, Ben +5mp");
    EXPECT_EQ(std::pair(ben.HitPoint, ben.MagicPoint), std::pair(65, 20));
    EXPECT_THAT(affected.friends, ElementsAre(members[1]));
}

TEST_F(Skill, ResistanceAndGuardScaleDamageButNotHealingOrTheFormula) {
    // 40 at resistance 50 and guard 50 is 10, and at resistance -50 it is 60. At 201 nothing is
    // left, neither harm nor healing. A negative amount heals in full. The formula adds its own
    // truncated value untouched: a.mp is 20, so 10 + 20 = 30. Attribute 12 meets no resistance, so
    // 40 stays whole and b.edef counts 1. INT_MAX and 1e30 together still end at the cap.
    const struct {
        int amount, attribute, resistance, guard;
        const char *formula, *popup;
    } cases[] = {
        {40, 1, 50, 50, "", "Slime -10"},       {40, 1, -50, 0, "", "Slime -60"},
        {100, 1, 150, 0, "", "Slime +50"},      {100, 1, 201, 0, "", "Slime -0"},
        {-40, 1, 50, 50, "", "Slime +40"},      {40, 1, 50, 50, "a.mp+0.9", "Slime -30"},
        {40, 12, 50, 0, "b.edef", "Slime -41"}, {INT_MAX, 0, 0, 0, "1e30", "Slime -99999"},
    };
    for (const auto& cast : cases) {
        bane().hitpoint = cast.amount;
        bane().attribute = cast.attribute;
        bane().hitpointFormula = cast.formula;
        slime.ResistanceAttackAttributeBase[1] = cast.resistance;
        slime.guardEnhanceEffects = {{cast.guard, 1, 1.0f}};
        EXPECT_EQ(harm(), cast.popup);
    }
    // Skills stop at 0 hit points, unlike the plain attack above, which goes below.
    EXPECT_EQ(slime.HitPoint, 0);
}

TEST_F(Skill, HarmToItsOwnSideKnocksOutAndMakesLaterFriendsFlinch) {
    BattlePlayerData& cid = addMember("Cid");
    boon().hitpoint = -200;
    boon().attribute = 3;
    // Ada and Cid take nothing, but Cid comes after Ben, whose damage makes a later friend flinch
    // too; Ada came before and does not.
    ada.ResistanceAttackAttributeBase[3] = cid.ResistanceAttackAttributeBase[3] = 100;
    ben.Status = POISON;
    EXPECT_EQ(castOn(members, {}), "Ada -0, Ben -200, Cid -0");
    EXPECT_EQ(std::pair(ben.HitPoint, ben.Status), std::pair(0, DOWN));
    EXPECT_EQ(ada.CommandReactionType, ReactionType::None);
    EXPECT_EQ(cid.CommandReactionType, ReactionType::Damage);
}

TEST_F(Skill, OnlyARevivalRaisesTheFallen) {
    knockOut(ben);
    boon().hitpoint = 50;
    EXPECT_EQ(help(), "");
    EXPECT_THAT(affected.friends, ElementsAre());

    skill.option.onlyForDown = false;
    EXPECT_EQ(help(), "Ben +50");
    EXPECT_FALSE(ben.isStanding());

    skill.option.onlyForDown = boon().down = true;
    EXPECT_EQ(castOn({members[0]}, {}), "");

    const BattleEnemyData* shownAgain = nullptr;
    rules.onMonsterRevived = [&](BattleEnemyData& monster) { shownAgain = &monster; };
    boon().hitpoint = 0;
    knockOut(slime);
    castOn(monsters, {});
    EXPECT_EQ(std::pair(slime.HitPoint, slime.Status), std::pair(1, NONE));
    EXPECT_THAT(takeRecoveries(), ElementsAre(DOWN));
    EXPECT_EQ(shownAgain, &slime);
}

TEST_F(Skill, CuringAnythingButPoisonCostsTheTargetsAction) {
    boon().poison = boon().paralysis = boon().fascination = true;
    ben.Status = POISON | SLEEP;
    help();
    EXPECT_EQ(ben.Status, SLEEP);
    EXPECT_EQ(ben.selectedBattleCommandType, BattleCommandType::Undecided);
    ben.Status = FASCINATION | PARALYSIS;
    help();
    EXPECT_EQ(ben.selectedBattleCommandType, BattleCommandType::Cancel);
    EXPECT_THAT(takeRecoveries(), ElementsAre(POISON, PARALYSIS, FASCINATION));
    help();
    EXPECT_THAT(affected.friends, ElementsAre());
}

TEST_F(Skill, BuffsAndDebuffsReplaceByMagnitude) {
    ben.PowerEnhancement = 15;
    // 10 is weaker than the 15 in place and is dropped, 20 replaces it, and -20 then replaces 20
    // although the sizes are equal. A friend counts as affected only when the value changed.
    for (const auto& [amount, result] : {std::pair{10, 15}, {20, 20}, {-20, -20}}) {
        boon().power = amount;
        help();
        EXPECT_EQ(ben.PowerEnhancement, result);
        EXPECT_EQ(affected.friends.size(), amount == result ? 1u : 0u);
    }

    slime.SpeedEnhancement = 8;
    slime.ResistanceAttackAttributeEnhance[2] = 40;
    bane().speed = 10;
    bane().attrBdefense = bane().attrFdefense = 30;
    harm();
    EXPECT_EQ(slime.SpeedEnhancement, -10);
    EXPECT_EQ(slime.ResistanceAttackAttributeEnhance, (std::array{0, 0, 40, 0, 0, 0, -30}));
}

TEST_F(Skill, AMissChangesNothingAndAResistedAilmentShowsBesideTheDamage) {
    bane().hitRate = 70;
    bane().hitpoint = 10;
    bane().poison = true;
    slime.ResistanceAilmentStatus[0] = 30;
    EXPECT_EQ(harm({70}), "Slime Miss");
    EXPECT_THAT(affected.enemies, ElementsAre());
    // One roll decides the hit and a second the poison: 29 is under the resistance of 30 and
    // fails, 30 lands.
    EXPECT_EQ(harm({69, 29}), "Slime -10, Slime Miss");
    EXPECT_EQ(slime.Status, NONE);
    EXPECT_EQ(harm({69, 30}), "Slime -10");
    EXPECT_EQ(std::pair(slime.HitPoint, slime.Status), std::pair(80, POISON));
    EXPECT_EQ(slime.selectedBattleCommandType, BattleCommandType::Undecided);
}

TEST_F(Skill, SomeAilmentsReplaceOthersAndSomeAreNotEvenRolled) {
    using Effect = Rom::Skill::SkillEffect;
    const struct {
        bool Effect::*flag;
        GameData::Hero::StatusAilments before, after;
    } cases[] = {
        {&Effect::sleep, CONFUSION | PARALYSIS, SLEEP | PARALYSIS},
        {&Effect::paralysis, POISON, POISON | PARALYSIS},
        {&Effect::paralysis, FASCINATION, FASCINATION},
        {&Effect::confusion, FASCINATION, CONFUSION},
        {&Effect::confusion, SLEEP, SLEEP},
        {&Effect::fascination, NONE, FASCINATION},
        {&Effect::fascination, CONFUSION, CONFUSION},
    };
    for (const auto& [flag, before, after] : cases) {
        const bool lands = before != after;
        bane() = {};
        bane().*flag = true;
        slime.Status = before;
        slime.selectedBattleCommandType = BattleCommandType::Attack;
        // An ailment that is barred by another takes no roll, so only the one to hit is queued.
        harm(std::deque<int>(lands ? 2 : 1, 0));
        EXPECT_EQ(slime.Status, after);
        EXPECT_EQ(slime.selectedBattleCommandType == BattleCommandType::Cancel, lands);
    }

    bane() = {};
    bane().down = true;
    harm({0, 0});
    // As a skill's effect the knock-out empties the points and leaves the status alone, where a
    // weapon's death sets DOWN at once.
    EXPECT_EQ(std::pair(slime.HitPoint, slime.Status), std::pair(0, NONE));
    EXPECT_EQ(affected.enemies, monsters);
}

TEST_F(Skill, DrainsNoMoreThanItsTargetsHave) {
    addMonster("Bat");
    skill.option.drain = true;
    bane().hitpoint = 40;
    bane().magicpoint = 15;
    slime.HitPoint = 25;
    slime.MagicPoint = 10;
    ada.HitPoint = 10;
    dice.rolls = {0, 0};
    // The bat can pay in full but the slime only 25 and 10, so Ada gets 25 + 40 = 65 and 10 + 15 =
    // 25. Her magic was at its maximum of 20 and stays there; the popup shows the uncapped 25.
    EXPECT_EQ(castOn({}, monsters), "Slime -25, Slime -10mp, Bat -40, Bat -15mp, Ada +65, Ada +25mp");
    EXPECT_EQ(std::pair(ada.HitPoint, ada.MagicPoint), std::pair(75, 20));
}

TEST_F(Skill, SelfDestructionAndTheCommonEventNeedNoTarget) {
    std::vector<Guid> started;
    rules.onCommonEvent = [&](const Guid& event) { started.push_back(event); };
    castOn({nullptr}, {nullptr});
    skill.option.selfDestruct = true;
    skill.option.commonExec = "00000000-0000-0000-0000-000000000007"_guid;
    castOn({}, {});
    EXPECT_EQ(ada.HitPoint, 0);
    EXPECT_THAT(started, ElementsAre(skill.option.commonExec));
}

struct Item : testing::Test, Testing::Arena {
    bool useOnAda() { return rules.UseItem(item, ada, popups, recoveries); }

    Rom::Item item;
    // Refers into item, so item has to be declared first.
    Rom::Item::Expendable& use = item.expendable.emplace();
};

TEST_F(Item, RestoresTheStandingAndNeverHarms) {
    // 30 + 25 percent of 100 = 55 is shown, though 50 + 55 stops at the maximum of 100. The -5
    // magic is ignored, not taken off.
    use.hitpoint = 30;
    use.hitpointPercent = 25;
    use.magicpoint = -5;
    ada.HitPoint = 50;
    EXPECT_TRUE(useOnAda());
    EXPECT_EQ(takePopups(), "Ada +55");
    EXPECT_EQ(std::pair(ada.HitPoint, ada.MagicPoint), std::pair(100, 20));

    knockOut(ada);
    EXPECT_FALSE(useOnAda());
    EXPECT_EQ(ada.HitPoint, 0);
    use.commonExec = "00000000-0000-0000-0000-000000000007"_guid;
    EXPECT_TRUE(useOnAda());
}

TEST_F(Item, ARevivalOnlyCuresTheStandingAndLeavesTheFallenAtLeastOnePoint) {
    use.recoveryDown = use.recoverySleep = true;
    EXPECT_FALSE(useOnAda());
    ada.Status = SLEEP;
    EXPECT_TRUE(useOnAda());
    EXPECT_EQ(ada.selectedBattleCommandType, BattleCommandType::Cancel);

    // A revival worth 0 percent still leaves 1 point, so nobody stands up with none.
    for (const auto& [percent, hp] : {std::pair{0, 1}, {50, 50}}) {
        use.hitpointPercent = percent;
        knockOut(ada);
        EXPECT_TRUE(useOnAda());
        EXPECT_EQ(std::pair(ada.HitPoint, ada.Status), std::pair(hp, NONE));
    }
    EXPECT_EQ(takePopups(), "Ada +1, Ada +50");
    EXPECT_THAT(takeRecoveries(), ElementsAre(SLEEP, DOWN, DOWN));
}

TEST_F(Item, AnEqualBoostRenewsAnythingButMagic) {
    ada.MaxHitPointEnhance = 120;
    ada.MagicEnhancement = ada.SpeedEnhancement = -10;
    // 120 beats 100 and -10 power is no boost, so nothing happens at first. Against an old -10,
    // magic needs 11 where speed gets by with 10.
    use.maxHitpoint = 100;
    use.magic = 10;
    use.power = -10;
    EXPECT_FALSE(useOnAda());
    use.speed = 10;
    EXPECT_TRUE(useOnAda());
    EXPECT_EQ(std::tuple(ada.MaxHitPointEnhance, ada.MagicEnhancement, ada.PowerEnhancement, ada.SpeedEnhancement),
              std::tuple(120, -10, 0, 10));
    use.magic = 11;
    useOnAda();
    EXPECT_EQ(ada.MagicEnhancement, 11);
}

} // namespace
} // namespace Tavek::Engine
