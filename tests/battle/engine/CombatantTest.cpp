/*
 * Checks the values of single battle characters without running a battle. The tests write bases,
 * enhancements, effects or ailments straight into a character and read back the computed stat,
 * class or status. Others fill a character from a hero or a monster record, whose values are
 * combined in different ways. The last test covers where the two sides stand on the field.
 */
#include <climits>

#include "battle/engine/BattleCharacterPosition.h"
#include "database/Catalog.h"
#include "database/rom/Monster.h"
#include "support/Arena.h"

namespace Tavek::Engine {
namespace {

using enum GameData::Hero::StatusAilments;

struct Combatant : testing::Test, Testing::Arena {};

TEST_F(Combatant, ChargesAndGuardsAddUpAndNoValueFallsBelowZero) {
    ada.AttackBase = 7;
    ada.attackEnhanceEffects.emplace_back(50, 2, 1.0f);
    // 7 raised by half is 10.5, cut to 10.
    EXPECT_EQ(ada.Attack(), 10);
    ada.attackEnhanceEffects.emplace_back(50, 2, 1.0f);
    ada.PowerBase = 3;
    // Two charges of 50 add up to 100 per cent and do not multiply: 7 becomes 14, and the power of
    // 3 becomes 6.
    EXPECT_EQ(ada.Attack(), 20);
    EXPECT_EQ(ada.Power(), 6);

    ada.guardEnhanceEffects.emplace_back(75, 1, 1.0f);
    EXPECT_EQ(ada.DamageRate(), 0.25f);
    ada.guardEnhanceEffects.emplace_back(75, 1, 1.0f);
    // Two guards of 75 make 150 per cent. The rate stops at 0, since a negative one would turn
    // damage into healing.
    EXPECT_EQ(ada.DamageRate(), 0);

    // INT_MIN is the strongest debuff an int can hold, and the getters still have to answer 0.
    ada.PowerEnhancement = ada.VitalityEnhancement = ada.MagicEnhancement = ada.SpeedEnhancement = INT_MIN;
    ada.DexterityEnhancement = ada.EvationEnhancement = ada.DefenseBase = INT_MIN;
    for (const int value : {ada.Attack(), ada.Defense(), ada.Magic(), ada.Speed(), ada.Dexterity(), ada.Evation()})
        EXPECT_EQ(value, 0);
}

TEST_F(Combatant, AGuardEndsAtTheNextTurnStartAndAChargeAtTheOneAfter) {
    // The first two last for a number of turns, the third shrinks by a factor, and the last is
    // tied to a command. The update drops the 60, whose only turn is over, and cuts 3 * 0.5 to 1.
    std::vector<EnhanceEffect> effects{{60, 1, 1.0f}, {50, 2, 1.0f}, {3, 0.5f}, {9, BattleCommandType::Attack}};
    UpdateEnhanceEffect(effects);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].enhanceEffect, 50);
    EXPECT_EQ(effects[1].enhanceEffect, 1);
    // Now the 50 has used up its second turn and 1 * 0.5 is cut to 0, so both go. The effect tied
    // to a command does not wear off here.
    UpdateEnhanceEffect(effects);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].commandType, BattleCommandType::Attack);
}

TEST_F(Combatant, ResistanceIsClassedBySize) {
    using enum AttributeToleranceType;
    slime.ResistanceAttackAttributeEnhance[6] = 10;
    for (const auto& [total, expected] :
         {std::pair{-1, Weak}, {0, Normal}, {1, Strong}, {100, Strong}, {101, Absorb}, {200, Absorb}, {201, Invalid}}) {
        // Base and enhancement are summed before they are classed, so a total of 101 is stored as
        // 91 + 10.
        slime.ResistanceAttackAttributeBase[6] = total - 10;
        EXPECT_EQ(slime.AttackAttributeTolerance(6), expected) << total;
    }
    // The attributes end at 6. An index outside them has to give the neutral factor 1 and not read
    // past the array.
    for (const int noElement : {-1, 7, 12})
        EXPECT_EQ(slime.ResistanceAttackAttributeParcent(noElement), 1);
}

TEST_F(Combatant, AilmentsOutrankEachOther) {
    // Confusion replaces fascination but keeps poison, and sleep gives way to paralysis. DOWN
    // clears the others and is not lifted even by NONE, which otherwise clears everything. Poison
    // does not take on a sleeper who is also fascinated.
    const struct {
        GameData::Hero::StatusAilments before, added, after;
    } cases[] = {
        {FASCINATION | POISON, CONFUSION, CONFUSION | POISON},
        {CONFUSION, SLEEP, SLEEP},
        {SLEEP, PARALYSIS | POISON, PARALYSIS | POISON},
        {SLEEP, FASCINATION, SLEEP | FASCINATION},
        {SLEEP | FASCINATION, POISON, SLEEP | FASCINATION},
        {SLEEP | FASCINATION, DOWN | POISON, DOWN},
        {DOWN, POISON, DOWN},
        {DOWN, NONE, DOWN},
        {SLEEP | POISON, NONE, NONE},
    };
    for (const auto& [before, added, after] : cases) {
        slime.Status = before;
        slime.SetStatusAilment(added);
        EXPECT_EQ(slime.Status, after) << numberOf(before) << " + " << numberOf(added);
    }
}

TEST_F(Combatant, OnlyAMemberWithCommandsAndItsOwnWillIsAsked) {
    EXPECT_FALSE(ada.IsCommandSelectable());
    // An empty entry is enough, because only the presence of a command counts here.
    heroRecord.battleCommandList.emplace_back();
    ada.Status = POISON;
    EXPECT_TRUE(ada.IsCommandSelectable());
    ada.Status = POISON | SLEEP;
    EXPECT_FALSE(ada.IsCommandSelectable());
    ada.Status = NONE;
    ada.forceSetCommand = true;
    EXPECT_FALSE(ada.IsCommandSelectable());
}

TEST_F(Combatant, TakesItsValuesFromTheHeroOrTheRecord) {
    Catalog catalog;
    GameData::Hero& hero = *ada.player;
    hero.hitpoint = 7;
    hero.maxHitpoint = 30;
    hero.power = 4;
    hero.vitality = 5;
    hero.equipmentEffect.attack = 20;
    hero.equipmentEffect.defense = 30;
    hero.equipmentEffect.elementDefense = {11, 0, 0, 0, 0, 66};
    ada.PowerEnhancement = 100;
    ada.SetParameters(hero, false, false, GameData::Party(catalog));
    // Attack is 20 from equipment plus 4 power plus the enhancement of 100, which filling in the
    // values leaves alone. Defence is 30 + 5.
    EXPECT_EQ(std::tuple(ada.HitPoint, ada.MaxHitPoint(), ada.Attack(), ada.Defense()), std::tuple(7, 30, 124, 35));
    // The six equipment values move up by one place, as index 0 stands for no element.
    EXPECT_EQ(ada.ResistanceAttackAttributeBase, (std::array{0, 11, 0, 0, 0, 0, 66}));
    ada.SetParameters(hero, true, false, GameData::Party(catalog));
    EXPECT_EQ(std::tuple(ada.HitPoint, ada.Attack()), std::tuple(9999, 124));
    // Each call starts again from the hero, so the 9999 hit points of the call before are back to
    // 7.
    ada.SetParameters(hero, false, true, GameData::Party(catalog));
    EXPECT_EQ(std::tuple(ada.HitPoint, ada.Defense()), std::tuple(7, 19998));

    Rom::Monster record;
    record.attack = 8;
    record.defense = 9;
    record.power = record.vitarity = 50;
    record.attrFDefense = 40;
    record.deathResistant = 70;
    slime.SetParameters(record);
    // A monster's power and vitality of 50 are not added to its attack and defence, unlike a
    // hero's.
    EXPECT_EQ(std::tuple(slime.Attack(), slime.Defense(), slime.ResistanceAttackAttribute(6)), std::tuple(8, 9, 40));
    EXPECT_EQ(slime.ResistanceAilmentStatus, (std::array{0, 0, 0, 0, 0, 70}));
}

TEST_F(Combatant, ARecoveryMessageNamesItAndShowsAStrayBraceAsItStands) {
    settings.glossary.battle_recover_sleep = "{0} wakes {";
    EXPECT_EQ((RecoveryStatusInfo{members[0], SLEEP}.GetMessage(settings)), "Ada wakes {");
    // The message goes by one single ailment, so a combination finds none and gives an empty text.
    EXPECT_EQ((RecoveryStatusInfo{members[0], SLEEP | POISON}.GetMessage(settings)), "");
}

TEST(BattleField, TheSidesLineUpAroundItsCentre) {
    using Position = BattleCharacterPosition;
    // Friends stand at +3 from the centre on the second axis and enemies at -1, while the index
    // spreads them along the first.
    EXPECT_EQ(Position::getPosition({10, 20}, Position::PosType::FRIEND, 1, 2), (Vector2{11, 23}));
    EXPECT_EQ(Position::getPosition({10, 20}, Position::PosType::ENEMY, 2, 4), (Vector2{10, 19}));
    EXPECT_EQ(Position::getPositionType(2, 4), BattleEnemyData::MonsterArrangementType::ForwardCenter);
    EXPECT_EQ(Position::getPosition({10, 20}, Position::PosType::ENEMY, 8, 9), (Vector2{13, 19}));
}

} // namespace
} // namespace Tavek::Engine
