/*
 * Checks the item record, whose type number decides which parts an item has. Common fields come
 * first, then one chunk per part, then the model and the maximum number held. The builders follow
 * that order, with gearBody and weaponPayload for the two chunks of a weapon. Other tests cover
 * conversions of stored weapon values and records that end right after the type.
 */
#include "database/rom/Item.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

ByteBuilder payloadUpToType(int type) {
    return recordHead("Thing").text("Handy").i32(25).id(1).u8(3).u8(2).i32(type);
}

// Defense and vitality are parameters because a weapon merges them on loading. After the
// dexterity, 10, comes a 0 that no check names, then six attribute defenses, six resistances and
// the magic cost.
ByteBuilder gearBody(int defense, int vitality) {
    ByteBuilder b;
    b.ints({defense, 2, 3, 4, 5, vitality, 7, 8, 9, 10, 0, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 30});
    return b.flag(true).i32(31);
}

ByteBuilder weaponPayload(const ByteBuilder& gear, int attribute, int attrAttack) {
    // Effect, attack, attribute and attribute attack, then the motion and the formula.
    const auto weapon = ByteBuilder().id(2).ints({40, attribute, attrAttack}).text("slash").text("a.atk*2");
    return payloadUpToType(3).chunk(gear).chunk(weapon).id(3).i32(5);
}

TEST(ItemRecord, AWeaponReadsItsVitalityAsDefense) {
    Item item;
    ASSERT_TRUE(loadPayload(item, weaponPayload(gearBody(3, 5), 2, 41)));
    EXPECT_EQ(item.description, "Handy");
    EXPECT_EQ((Ints{item.price, item.icon.x, item.icon.y, item.maxNum}), (Ints{25, 3, 2, 5}));
    const auto& g = item.equipable.value();
    // Vitality is added to defense and then cleared: 3 and 5 become 8 and 0.
    EXPECT_EQ((Ints{g.defense, g.weight, g.hitpoint, g.magicpoint, g.power, g.vitality, g.magic, g.speed, g.evasion,
                    g.dexterity}),
              (Ints{8, 2, 3, 4, 5, 0, 7, 8, 9, 10}));
    EXPECT_EQ((Ints{g.attrADefense, g.attrBDefense, g.attrCDefense, g.attrDDefense, g.attrEDefense, g.attrFDefense}),
              (Ints{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ((Ints{g.poisonResistant, g.sleepResistant, g.paralysisResistant, g.confusionResistant,
                    g.fascinationResistant, g.deathResistant, g.magicCostPercent, g.cannotRemove, g.critical}),
              (Ints{21, 22, 23, 24, 25, 26, 30, 1, 31}));
    const auto& w = item.weapon.value();
    EXPECT_EQ((Ints{w.attack, w.attribute, w.attrAttack}), (Ints{40, 2, 41}));
    EXPECT_EQ(w.motion, "slash");
    EXPECT_EQ(w.formula, "a.atk*2");
    EXPECT_EQ(guidNumbers({item.icon.guId, w.effect, item.model}), (Ints{1, 2, 3}));
    // The merged values are what gets saved. Loading them again adds 0, so the defense doesn't
    // grow with each round trip.
    EXPECT_EQ(savedPayload(item), weaponPayload(gearBody(8, 0), 2, 41).bytes);
}

TEST(ItemRecord, OldAilmentWeaponsGetTheirFixedChance) {
    const struct {
        int version, attribute, stored, expected;
    } cases[] = {{7, 7, 0, 20}, {8, 7, 0, 0}, {7, 6, 0, 0}, {7, 9, 5, 5}};
    for (const auto& c : cases) {
        Item item;
        loadPayload(item, weaponPayload(gearBody(0, 0), c.attribute, c.stored), c.version);
        EXPECT_EQ(item.weapon.value().attrAttack, c.expected) << c.version << ' ' << c.attribute;
    }

    Item withoutMotion;
    // This weapon chunk ends before the motion text, and the chance must be filled in all the
    // same.
    loadPayload(withoutMotion, payloadUpToType(3).chunk({}).chunk(ByteBuilder().id(2).ints({40, 7, 0})), 7);
    EXPECT_EQ(withoutMotion.weapon.value().attrAttack, 20);
}

TEST(ItemRecord, ReadsAndWritesAnExpendable) {
    ByteBuilder body;
    // Magic, 10, is stored after the eight flags and not next to the other stats.
    body.id(2).ints({1, 2, 3, 4, 5, 6, 7, 8, 9}).u8(1).u8(0).u8(1).u8(0).u8(0).u8(1).u8(0).u8(1).i32(10).id(4);
    const ByteBuilder b = payloadUpToType(1).chunk(body).id(3).i32(5);
    Item item;
    ASSERT_TRUE(loadPayload(item, b));
    const auto& e = item.expendable.value();
    EXPECT_EQ((Ints{e.hitpoint, e.magicpoint, e.hitpointPercent, e.magicpointPercent, e.maxHitpoint, e.maxMagitpoint,
                    e.power, e.vitality, e.speed, e.magic}),
              (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ((Ints{e.recoveryPoison, e.recoverySleep, e.recoveryParalysis, e.recoveryConfusion, e.recoveryFascination,
                    e.availableInField, e.availableInBattle, e.recoveryDown}),
              (Ints{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(guidNumbers({e.effect, e.commonExec}), (Ints{2, 4}));
    EXPECT_EQ(savedPayload(item), b.bytes);

    Item::Expendable plain;
    // Where an item can be used is not an effect, so this alone leaves it empty; reviving does
    // count.
    plain.availableInBattle = true;
    EXPECT_TRUE(plain.isEmptyEffect());
    plain.recoveryDown = true;
    EXPECT_FALSE(plain.isEmptyEffect());
}

TEST(ItemRecord, ReadsAndWritesASkillItem) {
    const ByteBuilder b = payloadUpToType(2).chunk(ByteBuilder().flag(false).flag(true).id(7)).id(3).i32(5);
    Item item;
    ASSERT_TRUE(loadPayload(item, b));
    const auto& use = item.expendableWithSkill.value();
    EXPECT_TRUE(!use.availableInField && use.availableInBattle);
    EXPECT_EQ(use.skill, testGuid(7));
    EXPECT_EQ(savedPayload(item), b.bytes);
}

TEST(ItemRecord, HasThePartsOfItsTypeEvenWhenCutShort) {
    // For each type, the parts expected in the order expendable, skill item, equipment, weapon.
    // Type 3 has both of the last two, 4 and 7 are equipment only, and 0, 8 and -1 have no part.
    const std::pair<int, Ints> cases[] = {{0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {2, {0, 1, 0, 0}}, {3, {0, 0, 1, 1}},
                                          {4, {0, 0, 1, 0}}, {7, {0, 0, 1, 0}}, {8, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}};
    for (const auto& [type, parts] : cases) {
        Item item;
        // The payload ends with the type, so the parts must come from the type alone and not from
        // a chunk being there.
        loadPayload(item, payloadUpToType(type));
        EXPECT_EQ((Ints{!!item.expendable, !!item.expendableWithSkill, !!item.equipable, !!item.weapon}), parts)
            << type;
        EXPECT_EQ(item.maxNum, 99);
    }
}

} // namespace
} // namespace Tavek::Common::Rom
