/*
 * Rolls encounter groups from hand-made settings and checks which groups come and how often. The
 * groups are keyed by their list of monsters, so the same monsters in another order would count as
 * another group. The running map engine is asked directly, without walking or starting a battle.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "database/rom/Monster.h"
#include "map/scene/MapEngine.h"
#include "support/FieldGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Group = std::vector<Guid>;

class EncounterTable : public testing::Test, public FieldGame {
protected:
    // The monsters further down are added by member initialisers, which run before this body, so
    // they exist when the game starts.
    EncounterTable() { startOnMap(); }

    Guid addMonster(int encountType) {
        auto& monster = add<Rom::Monster>();
        monster.encountType = encountType;
        return monster.guId;
    }

    /// How often each group comes in a thousand rolls.
    std::map<Group, int> roll(std::vector<Rom::Map::Encount> encounts, int maxMonsters) {
        Rom::Map::BattleSetting setting;
        setting.encounts = std::move(encounts);
        setting.maxMonsters = maxMonsters;
        std::map<Group, int> counts;
        for (int i = 0; i < 1000; ++i)
            ++counts[mapScene().mapEngine->GetEncountMonsters(setting)];
        return counts;
    }

    static std::set<Group> groupsOf(const std::map<Group, int>& counts) {
        std::set<Group> groups;
        for (const auto& [group, count] : counts)
            groups.insert(group);
        return groups;
    }

    Guid loner = addMonster(0), otherLoner = addMonster(0), pack = addMonster(1), mixer = addMonster(2);
    Guid unknownKind = addMonster(9);
};

TEST_F(EncounterTable, AMonstersTypeDecidesItsCompany) {
    EXPECT_EQ(groupsOf(roll({{1, loner}}, 3)), (std::set<Group>{{loner}}));
    EXPECT_EQ(groupsOf(roll({{1, pack}}, 3)), (std::set<Group>{{pack}, {pack, pack}, {pack, pack, pack}}));
    // The first pick decides: a mixer may be joined by a pack monster, but a pack stays with its
    // own kind, and a loner stays alone.
    EXPECT_EQ(groupsOf(roll({{1, loner}, {1, pack}, {1, mixer}}, 2)),
              (std::set<Group>{{loner}, {pack}, {pack, pack}, {mixer}, {mixer, mixer}, {mixer, pack}}));
}

TEST_F(EncounterTable, WeightsSetTheOddsWhateverTheirSize) {
    // One part in four is 250 of 1000. The margin of 50 is more than three standard deviations,
    // which are about 14 here.
    EXPECT_NEAR(roll({{1, loner}, {3, otherLoner}}, 1)[{loner}], 250, 50);
    // The two weights add up to 4294967294, more than a signed 32-bit sum can hold.
    EXPECT_NEAR(roll({{INT32_MAX, loner}, {INT32_MAX, otherLoner}}, 1)[{loner}], 500, 50);
    // A negative weight and an id that is no monster's are passed over, so the last entry comes in
    // all 1000 rolls.
    EXPECT_EQ(roll({{-5, loner}, {99, hero.guId}, {1, otherLoner}}, 1)[{otherLoner}], 1000);
}

TEST_F(EncounterTable, ADamagedSettingGivesNoGroupOrABoundedOne) {
    EXPECT_THAT(groupsOf(roll({}, 3)), ElementsAre(Group{}));
    EXPECT_THAT(groupsOf(roll({{0, pack}}, 3)), ElementsAre(Group{}));
    EXPECT_THAT(groupsOf(roll({{1, unknownKind}}, 3)), ElementsAre(Group{}));
    EXPECT_THAT(groupsOf(roll({{1, pack}}, -4)), ElementsAre(Group{pack}));
    EXPECT_THAT(groupsOf(roll({{1, mixer}}, INT32_MAX)), testing::Each(testing::SizeIs(testing::Lt(100))));
}

} // namespace
} // namespace Tavek::Testing
