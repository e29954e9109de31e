/*
 * Checks that monster and battle command records read each field into its place and write the same
 * bytes back. The monster builder stops just before the rule count, because the way rules are
 * stored depends on the record version, and each test appends its own rules and tail. Nearly all
 * stored numbers differ, so two swapped fields show up as a mismatch.
 */
#include "database/rom/Monster.h"

#include <gtest/gtest.h>

#include "database/rom/BattleCommand.h"
#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

// Here the version goes into the record head, unlike the map's, which is a payload field. The last
// number, 2, is the AI pattern and must load as TRICKY.
ByteBuilder payloadUpToRules(int version) {
    ByteBuilder b = recordHead("Slime", version);
    b.id(1).id(2).text("Wobbly").ints({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return b.ints({11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 2});
}

// This is the part of a rule common to both layouts: turn, HP range, action 3 for SKILL, and the
// GUID it refers to. The option is left out, as version 0 has none.
ByteBuilder basicRule(int turn) {
    return ByteBuilder().ints({turn, 10, 90, 3}).id(3);
}

TEST(MonsterRecord, ReadsAndWritesEveryField) {
    ByteBuilder b = payloadUpToRules(9);
    b.i32(1).chunk(basicRule(2).i32(70)).ints({31, 32}).id(4).i32(33).id(5).ints({34, 35, 36});
    Monster m;
    ASSERT_TRUE(loadPayload(m, b));
    EXPECT_EQ((Ints{m.hitpoint, m.magicpoint, m.attack, m.defense, m.evasion, m.dexterity, m.power, m.vitarity, m.magic,
                    m.speed}),
              (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ((Ints{m.attrADefense, m.attrBDefense, m.attrCDefense, m.attrDDefense, m.attrEDefense, m.attrFDefense}),
              (Ints{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ((Ints{m.poisonResistant, m.sleepResistant, m.paralysisResistant, m.confusionResistant,
                    m.fascinationResistant, m.deathResistant}),
              (Ints{21, 22, 23, 24, 25, 26}));
    EXPECT_EQ((Ints{m.money, m.exp, m.dropItemAPercent, m.dropItemBPercent, m.encountType, m.poisonDamegePercent}),
              (Ints{31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(m.aiPattern, Monster::AIPattern::TRICKY);
    const auto& rule = m.actionList.at(0);
    EXPECT_EQ((Ints{rule.turn, rule.minHPPercent, rule.maxHPPercent, rule.option}), (Ints{2, 10, 90, 70}));
    EXPECT_EQ(rule.action, Monster::ActionType::SKILL);
    EXPECT_EQ(guidNumbers({m.graphic, m.attackEffect, rule.refByAction, m.dropItemA, m.dropItemB}),
              (Ints{1, 2, 3, 4, 5}));
    EXPECT_EQ(savedPayload(m), b.bytes);
}

// Rules lie back to back, so the second rule and the experience value 32 only come out right if
// each rule is read at its exact length. The payload ends there, and what is absent takes
// defaults: option 50, encounter type 1, poison damage 10. The version is given both to the head
// and to the loader.
TEST(MonsterRecord, VersionZeroStoresRulesWithoutChunks) {
    Monster m;
    loadPayload(m, payloadUpToRules(0).i32(2).raw(basicRule(1).bytes).raw(basicRule(2).bytes).ints({31, 32}), 0);
    ASSERT_EQ(m.actionList.size(), 2u);
    EXPECT_EQ((Ints{m.actionList[1].turn, m.actionList[1].option, m.exp, m.encountType, m.poisonDamegePercent}),
              (Ints{2, 50, 32, 1, 10}));
}

// The icon is a GUID followed by two single-byte coordinates, unlike the 32-bit numbers after it;
// the 2 that follows selects GUARD.
TEST(BattleCommandRecord, ReadsAndWritesEveryField) {
    const ByteBuilder b = recordHead("Guard").text("Brace").id(1).u8(4).u8(5).ints({2, 6, 7, 8, 9}).id(2);
    BattleCommand c;
    ASSERT_TRUE(loadPayload(c, b));
    EXPECT_EQ(c.type, BattleCommand::CommandType::GUARD);
    EXPECT_EQ((Ints{c.icon.x, c.icon.y, c.turn, c.skillType, c.power, c.percent}), (Ints{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(guidNumbers({c.icon.guId, c.refGuid}), (Ints{1, 2}));
    EXPECT_EQ(savedPayload(c), b.bytes);
}

} // namespace
} // namespace Tavek::Common::Rom
