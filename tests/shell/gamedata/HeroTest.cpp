/*
 * Checks how a hero's values come from its record, level, experience and equipment, and how they
 * change together. Tests alter the shared record first and then take a hero from it, because
 * creation fixes the starting numbers. Later calls change the hero by differences, so the order of
 * the steps matters. The bonus from equipment is kept on the hero, to be taken off again later.
 */
#include <climits>

#include "database/rom/Effect.h"
#include "shell/gamedata/GameDataFixture.h"

namespace Tavek::Testing {
namespace {

using GameData::Hero;
using testing::ElementsAre;

class HeroState : public GameDataFixture {
protected:
    Hero create() { return *Party::createHeroFromRom(catalog, ada); }
};

TEST_F(HeroState, TheExperienceTableHasItsFiveCurves) {
    const auto column = [](int index) {
        std::vector<int> totals;
        for (const Party::ExpRow& row : Party::expTable)
            totals.push_back(row[index]);
        return totals;
    };
    // Column n holds the total needed for level n + 2, with one row for each growth rate. In row 2
    // the first steps cost 25n + n cubed, that is 26, 58 and 102, which gives totals of 26, 84 and
    // 186.
    EXPECT_THAT(column(0), ElementsAre(26, 26, 26, 25, 25));
    EXPECT_THAT(column(2), ElementsAre(189, 187, 186, 184, 182));
    EXPECT_THAT(column(9), ElementsAre(4488, 4444, 4400, 4356, 4312));
    // 25 x 1225 + 1225 x 1225 for the first 49 levels, and 120,000 for each of the other 50.
    EXPECT_EQ(Party::expTable[2][98], 7'531'250);
}

TEST_F(HeroState, StartsAtTheLevelOfItsRecord) {
    ada.level = 3;
    ada.mp = 7, ada.mpGrowth = 1.5f, ada.mpGrowthRate = 2;
    ada.power = 9990, ada.powerGrowth = 100;
    ada.vitality = 20, ada.magic = 30, ada.speed = 40;
    ada.skillLearnLevelsList = {{ice.guId, 4}, {heal.guId, 3}, {gone, 1}, {fire.guId, 1}};
    ada.equipments.body = mail.guId;
    ada.equipments.accessory[1] = gone;

    const Hero hero = create();
    EXPECT_EQ(hero.exp, 84);
    EXPECT_EQ(hero.calcMaxHitPoint(ada), 120) << "100 + 10 + 10.1";
    EXPECT_EQ(hero.hitpoint, 220);
    EXPECT_EQ(hero.magicpoint, 11) << "7 + 1.5 + 3";
    EXPECT_THAT((std::array{hero.power, hero.vitality, hero.magic, hero.speed}), ElementsAre(9999, 24, 34, 44));
    EXPECT_THAT(hero.skills, ElementsAre(&heal, &fire));
    EXPECT_THAT(hero.equipments, ElementsAre(nullptr, nullptr, nullptr, &mail, nullptr, nullptr));
    EXPECT_EQ(hero.statusAilments, Ailments::NONE);
}

TEST_F(HeroState, LevelsChangeTheValuesByTheirGrowthAlone) {
    Hero hero = create();
    hero.maxHitpoint += 10;
    hero.AddExp(83, catalog);
    EXPECT_EQ(hero.level, 2);
    hero.AddExp(1, catalog);
    EXPECT_EQ(hero.level, 3);
    // The 10 added from outside survives: two levels add 120 - 100 = 20 to the present 110 instead
    // of setting the maximum afresh.
    EXPECT_EQ(hero.maxHitpoint, 130);
    EXPECT_EQ(hero.hitpoint, 100);

    // The sum must saturate, not wrap to a negative total; it stops at the last entry of the
    // table.
    hero.AddExp(INT_MAX, catalog);
    EXPECT_EQ(hero.level, 99);
    EXPECT_EQ(hero.exp, 7'531'250);

    hero.SetLevel(3, catalog);
    EXPECT_EQ(hero.exp, 84);
    EXPECT_EQ(hero.hitpoint, 130);

    hero.AddExp(INT_MIN, catalog);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.exp, 0);
    EXPECT_EQ(hero.hitpoint, 110);
}

TEST_F(HeroState, LearnsSkillsInListOrderAndKeepsThem) {
    ada.skillLearnLevelsList = {{fire.guId, 1}, {fire.guId, 2}, {gone, 2}, {ice.guId, 5}, {heal.guId, 3}};
    Hero hero = create();
    hero.SetLevel(4, catalog);
    // Ice needs level 5 and holds back Heal, which stands behind it although it needs just level
    // 3; the later jump to 10 does not make up for that.
    EXPECT_THAT(hero.skills, ElementsAre(&fire));
    hero.SetLevel(10, catalog);
    hero.AddExp(-1'000'000, catalog);
    EXPECT_THAT(hero.skills, ElementsAre(&fire, &ice)) << "Heal is listed out of order";
}

TEST_F(HeroState, ALevelOrGrowthRateOutOfRangeIsTheNearestOne) {
    ada.level = INT_MAX;
    ada.levelGrowthRate = 77;
    EXPECT_EQ(create().level, 99);
    // Level 99 starts at column 97; column 98 is the ceiling for experience.
    EXPECT_EQ(create().exp, Party::expTable[4][97]);
    ada.level = 3;
    ada.levelGrowthRate = -1;
    EXPECT_EQ(create().exp, 85);
}

TEST_F(HeroState, EquipmentAddsUp) {
    const Guid punch = add<Rom::Effect>("Punch").guId;
    sword.weapon->effect = testGuid(90);
    sword.weapon->attribute = 3;
    sword.weapon->attrAttack = 12;
    sword.equipable->dexterity = 80;
    sword.equipable->attrBDefense = 5;
    mail.equipable->dexterity = -10;
    mail.equipable->attrBDefense = 20;
    mail.equipable->deathResistant = 100;

    const auto unarmed = Hero::calcEquipmentEffect({nullptr, nullptr, nullptr, &mail});
    // Without a weapon the base dexterity is 95, less 10 for the mail. A weapon replaces that
    // base, giving 80 - 10 = 70 below.
    EXPECT_EQ(unarmed.dexterity, 85);
    EXPECT_EQ(unarmed.attackEffect, punch);

    const auto armed = Hero::calcEquipmentEffect({&sword, nullptr, nullptr, &mail});
    EXPECT_THAT((std::array{armed.attack, armed.attackElement, armed.elementAttack, armed.defense, armed.dexterity}),
                ElementsAre(50, 3, 12, 7, 70));
    EXPECT_EQ(armed.attackEffect, testGuid(90));
    EXPECT_THAT(armed.elementDefense, ElementsAre(0, 25, 0, 0, 0, 0));
    EXPECT_THAT(armed.ailmentDefense, ElementsAre(0, 0, 0, 0, 0, 100));
}

TEST_F(HeroState, TheBonusIsClippedAndComesOffAgain) {
    ada.power = 9990;
    sword.equipable->power = 5;
    sword.equipable->hitpoint = -500;
    sword.equipable->speed = INT_MAX;
    sword.equipable->defense = -11;
    sword.equipable->critical = -3;
    Hero hero = create();

    hero.equipments[Hero::WEAPON_SLOT] = &sword;
    hero.refreshEquipmentEffect();
    // Power, its bonus and the attack would make 9990 + 5 + 50 = 10045, so power takes the limit
    // and attack drops to 0. Vitality does the same at the lower end with 10 - 11, and maximum hit
    // points stop at 1.
    EXPECT_THAT((std::array{hero.power, hero.maxHitpoint, hero.speed, hero.vitality}), ElementsAre(9999, 1, 9999, 0));
    const Hero::EquipmentEffect& bonus = hero.equipmentEffect;
    EXPECT_THAT((std::array{bonus.attack, bonus.defense, bonus.critical}), ElementsAre(0, 0, 0));

    hero.equipments = {};
    hero.refreshEquipmentEffect();
    // What comes off is the part that was really added, so 9999 - 9 and 1 + 99, not the item's own
    // numbers.
    EXPECT_THAT((std::array{hero.power, hero.maxHitpoint, hero.speed, hero.vitality}), ElementsAre(9990, 100, 10, 10));
}

TEST_F(HeroState, APreviewLeavesHitPointsAlone) {
    ada.equipments.body = mail.guId;
    Hero hero = create();
    hero.equipments = {};
    // False leaves out the clipping of hit points to the new maximum, so trying on equipment costs
    // none.
    hero.refreshEquipmentEffect(false);
    EXPECT_EQ(hero.maxHitpoint, 100);
    EXPECT_EQ(hero.hitpoint, 200);
}

TEST_F(HeroState, DownFollowsHitPoints) {
    Hero hero = create();
    hero.statusAilments = Ailments::POISON | Ailments::DOWN;
    hero.consistency();
    EXPECT_EQ(hero.statusAilments, Ailments::POISON);
    hero.hitpoint = -5;
    hero.consistency();
    EXPECT_EQ(hero.hitpoint, 0);
    EXPECT_EQ(hero.statusAilments, Ailments::DOWN);
}

} // namespace
} // namespace Tavek::Testing
