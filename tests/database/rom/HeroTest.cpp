/*
 * Checks the hero record, whose later fields are missing from older payloads. payloadUpToFace
 * writes the part that ends with the face, and the tests either add the rest or load it as it is
 * to see the defaults. Guids are numbered so that swapped fields are noticed.
 */
#include "database/rom/Hero.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

ByteBuilder payloadUpToFace() {
    ByteBuilder b = recordHead("Ada");
    b.id(1).i32(3);
    // Power, vitality, magic and speed, each with its growth and growth rate.
    b.i32(11).f32(1.5f).f32(1.25f).i32(12).f32(2.5f).f32(2.25f).i32(13).f32(3.5f).f32(3.25f).i32(14).f32(4.5f).f32(
        4.25f);
    // Two skills with the level they are learned at, then two items with a flag that says whether
    // the hero may use them.
    b.i32(2).id(2).i32(3).id(3).i32(1);
    b.i32(2).id(5).flag(false).id(4).flag(true);
    b.id(6).id(7).id(8).id(9).id(10).flag(true).flag(false);
    b.i32(2).id(11).id(12);
    // The second accessory is stored here, well apart from the first, which is number 10.
    return b.id(13).text("A knight").id(14);
}

TEST(HeroRecord, ReadsAndWritesEveryField) {
    ByteBuilder b = payloadUpToFace();
    b.i32(40).f32(5.5f).f32(5.25f).i32(20).f32(6.5f).f32(6.25f);
    // Six flags for the fixed equipment, then the level growth rate and the poison percentage.
    b.flag(true).flag(false).flag(false).flag(false).flag(true).flag(true).ints({4, 7});

    Hero h;
    ASSERT_TRUE(loadPayload(h, b));
    EXPECT_EQ(h.name, "Ada");
    EXPECT_EQ(h.description, "A knight");
    EXPECT_EQ(
        (Ints{h.level, h.power, h.vitality, h.magic, h.speed, h.hp, h.mp, h.levelGrowthRate, h.poisonDamegePercent}),
        (Ints{3, 11, 12, 13, 14, 40, 20, 4, 7}));
    EXPECT_EQ((std::vector{h.powerGrowth, h.vitalityGrowth, h.magicGrowth, h.speedGrowth, h.hpGrowth, h.mpGrowth}),
              (std::vector{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
    EXPECT_EQ((std::vector{h.powerGrowthRate, h.vitalityGrowthRate, h.magicGrowthRate, h.speedGrowthRate,
                           h.hpGrowthRate, h.mpGrowthRate}),
              (std::vector{1.25f, 2.25f, 3.25f, 4.25f, 5.25f, 6.25f}));
    const auto& worn = h.equipments;
    EXPECT_EQ(guidNumbers({worn.weapon, worn.shield, worn.head, worn.body, worn.accessory[0], worn.accessory[1]}),
              (Ints{6, 7, 8, 9, 10, 13}));
    EXPECT_EQ(guidNumbers({h.guId, h.graphic, h.face}), (Ints{200, 1, 14}));
    EXPECT_EQ(guidNumbers(h.battleCommandList), (Ints{11, 12}));
    ASSERT_EQ(h.skillLearnLevelsList.size(), 2u);
    EXPECT_EQ(h.skillLearnLevelsList[0].skill, testGuid(2));
    EXPECT_EQ(h.skillLearnLevelsList[0].level, 3);
    EXPECT_TRUE(h.isAutoBattle && !h.isLevelFixed);
    EXPECT_EQ(h.fixEquipments, (std::array{true, false, false, false, true, true}));
    // The list holds exceptions: item 5 is listed as not available and 4 as available, while 99
    // isn't listed and so is available.
    EXPECT_FALSE(h.isItemAvailable(testGuid(5)));
    EXPECT_TRUE(h.isItemAvailable(testGuid(4)));
    EXPECT_TRUE(h.isItemAvailable(testGuid(99)));
    EXPECT_EQ(savedPayload(h), b.bytes);
}

TEST(HeroRecord, AnOlderPayloadKeepsTheLaterDefaults) {
    Hero h;
    loadPayload(h, payloadUpToFace());
    EXPECT_EQ(h.face, testGuid(14));
    // HP and MP come after the face, so they keep their defaults here, as do the two rates.
    EXPECT_EQ((Ints{h.hp, h.mp, h.levelGrowthRate, h.poisonDamegePercent}), (Ints{30, 10, 2, 10}));
    EXPECT_EQ(h.hpGrowth, 5);
}

} // namespace
} // namespace Tavek::Common::Rom
