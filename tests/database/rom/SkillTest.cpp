/*
 * Checks that skills read and write their option and their effects on friends and enemies. The
 * target inside the option decides which of the two effects a skill has, whatever the data
 * supplies, and that holds for full payloads, for ones cut short and for skills built in memory.
 * The builders split at this point, so a test can choose the target and then append effects or
 * leave them out.
 */
#include "database/rom/Skill.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// The option is a chunk of its own, so its length is stored along with it. The target is the third
// of its integers, after the HP and MP costs.
ByteBuilder payloadUpToOption(int target) {
    ByteBuilder option;
    option.flag(true).flag(false).ints({4, 6, target}).flag(false).flag(true).i32(3).text("cast").flag(false).id(2);
    return recordHead("Spark").text("Zaps").id(1).u8(1).u8(2).chunk(option);
}

ByteBuilder effectBody(int hitpoint) {
    ByteBuilder b;
    b.id(3).ints({hitpoint, 2, 3, 4, 5, 6, 7, 8, 9, 10}).u8(1).u8(0).u8(0).u8(1).u8(0).u8(1);
    return b.ints({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}).text("a.mgc");
}

// Target 8 covers both sides, so two effect chunks follow. Their hit points of 1 and -50 tell
// which was read as the friends' effect and which as the enemies'.
TEST(SkillRecord, ReadsAndWritesBothSidesFriendsFirst) {
    const ByteBuilder b = payloadUpToOption(8).chunk(effectBody(1)).chunk(effectBody(-50));
    Skill skill;
    ASSERT_TRUE(loadPayload(skill, b));
    const auto& o = skill.option;
    EXPECT_EQ(o.target, TargetType::SELF_ENEMY_ALL);
    EXPECT_EQ((Ints{o.availableInField, o.availableInBattle, o.consumptionHitpoint, o.consumptionMagicpoint, o.drain,
                    o.selfDestruct, o.group, o.onlyForDown}),
              (Ints{1, 0, 4, 6, 0, 1, 3, 0}));
    const auto& e = skill.friendEffect.value();
    EXPECT_EQ((Ints{e.hitpoint, e.magicpoint, e.hitpointPercent, e.magicpointPercent, e.power, e.vitality, e.magic,
                    e.speed, e.dexterity, e.evation}),
              (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ((Ints{e.poison, e.sleep, e.paralysis, e.confusion, e.fascination, e.down}), (Ints{1, 0, 0, 1, 0, 1}));
    EXPECT_EQ((Ints{e.attrAdefense, e.attrBdefense, e.attrCdefense, e.attrDdefense, e.attrEdefense, e.attrFdefense,
                    e.attribute, e.hitRate, e.hitpoint_powerParcent, e.hitpoint_magicParcent}),
              (Ints{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ((Texts{skill.description, o.motion, e.hitpointFormula}), (Texts{"Zaps", "cast", "a.mgc"}));
    EXPECT_EQ(guidNumbers({skill.icon.guId, o.commonExec, e.effect}), (Ints{1, 2, 3}));
    EXPECT_EQ(skill.enemyEffect.value().hitpoint, -50);
    EXPECT_EQ(savedPayload(skill), b.bytes);
}

// The effect chunks are absent here, so the effects must come from the target alone. Target -1 is
// at position 0 of the string, hence the + 1; targets 2 and 3 are the only ones without a friend
// effect.
TEST(SkillRecord, HasTheEffectsOfItsTargetEvenWhenCutShort) {
    // F friends, E enemies, B both; for the targets -1 to 13.
    const std::string_view sides = "BFFEEFFBBBBBBBB";
    for (int target = -1; target <= 13; ++target) {
        Skill skill;
        loadPayload(skill, payloadUpToOption(target));
        EXPECT_EQ(skill.friendEffect.has_value(), sides[target + 1] != 'E') << target;
        EXPECT_EQ(skill.enemyEffect.has_value(), sides[target + 1] != 'F') << target;
    }

    // With even the option absent, the default target still provides a friend effect, filled with
    // defaults such as hit rate 100.
    Skill headOnly;
    loadPayload(headOnly, recordHead("Spark"));
    EXPECT_EQ(headOnly.friendEffect.value().hitRate, 100);
}

// The copy is made to fit ENEMY_ONE: the friend effect set here is lost, and the enemy effect that
// was never set appears with its defaults.
TEST(SkillRecord, WritesDefaultsForAMissingEffectAndDropsASurplusOne) {
    Skill made;
    made.option.target = TargetType::ENEMY_ONE;
    made.friendEffect = Skill::SkillEffect();
    const auto copy = RomItem::Clone<Skill>(&made);
    EXPECT_FALSE(copy->friendEffect);
    EXPECT_EQ(copy->enemyEffect.value().hitRate, 100);
}

} // namespace
} // namespace Tavek::Common::Rom
