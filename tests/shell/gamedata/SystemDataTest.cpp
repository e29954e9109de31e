/*
 * Checks the state that a game in progress carries: switches and variables, play time, the
 * player's settings, and the party and bag a new game begins with. The new-game tests fill in the
 * settings record first, then build a GameDataManager and call inititalize, which turns those
 * settings into live data. The last test goes on through Load and Save on slot 1 and needs that
 * slot to be empty at its first Load.
 */
#include "shell/gamedata/GameDataFixture.h"

namespace Tavek::Testing {
namespace {

using SystemState = GameDataFixture;

TEST_F(SystemState, OnlyLocalIndexesBelongToAnEvent) {
    // Indexes 0 to 999 are shared by all events, and 65536 to 65545 are kept per event GUID.
    // Anything else is dropped on writing and reads back as false or 0.
    const struct {
        int index;
        bool stored;
        bool shared;
    } cases[] = {{-1, false, false},    {0, true, true},      {999, true, true},    {1000, false, false},
                 {65535, false, false}, {65536, true, false}, {65545, true, false}, {65546, false, false}};
    for (const auto& [index, stored, shared] : cases) {
        SCOPED_TRACE(index);
        SystemData system;
        system.SetSwitch(index, true, testGuid(1));
        system.SetVariable(index, 5, testGuid(1));
        EXPECT_EQ(system.GetSwitch(index, testGuid(1)), stored);
        EXPECT_EQ(system.GetSwitch(index, testGuid(2)), shared);
        EXPECT_EQ(system.GetVariable(index, testGuid(1)), stored ? 5 : 0);
        EXPECT_EQ(system.GetVariable(index, testGuid(2)), shared ? 5 : 0);
    }
}

TEST_F(SystemState, PlayTimeKeepsCountingAfterDays) {
    SystemData system;
    // 3725.9 seconds are 1 h, 2 min and 5 s; the fraction is cut off, not rounded up.
    system.update(3725.9f);
    EXPECT_EQ(system.GetPlayTime(), "01:02:05");
    system.playTime = 200 * 3600;
    // At 720,000 seconds a single-precision float moves in steps of 1/16 second, so adding 1/60 to
    // one would change nothing. The extra frame keeps rounding in the sum from leaving it just
    // short of 61 seconds.
    for (int frame = 0; frame < 61 * 60 + 1; ++frame)
        system.update(1.0f / 60);
    EXPECT_EQ(system.GetPlayTime(), "200:01:01");
}

TEST_F(SystemState, ANewGameKeepsOnlyThePlayersSettings) {
    settings.party = {ben.guId, gone, ada.guId};
    settings.money = 12'000'000;
    settings.startMap = testGuid(70), settings.startX = 3, settings.startY = 4;
    GameDataManager data(catalog);
    // Everything from here to inititalize is left over from play; the volume and the message speed
    // survive it, while the bag, the switch and the followers are reset.
    data.party.AddItem(potion.guId, 1);
    data.system.seVolume = 30;
    data.system.messageSpeed = SystemData::MessageSpeed::SLOW;
    data.system.SetSwitch(1, true);
    data.start.followers.visible = true;

    data.inititalize(catalog);
    ASSERT_EQ(data.party.members.size(), 2u);
    EXPECT_EQ(data.party.members[0]->rom, &ben);
    EXPECT_EQ(data.party.GetMoney(), 9'999'999);
    EXPECT_TRUE(data.party.items.empty());
    EXPECT_EQ(data.system.seVolume, 30);
    EXPECT_EQ(data.system.messageSpeed, SystemData::MessageSpeed::SLOW);
    EXPECT_FALSE(data.system.GetSwitch(1));
    EXPECT_EQ(std::tie(data.start.map, data.start.x, data.start.y), std::tuple(testGuid(70), 3, 4));
    EXPECT_FALSE(data.start.followers.visible);
}

TEST_F(SystemState, ANewGameTakesTheStartingItemsInListOrderWithinTheirLimits) {
    sword.maxNum = 5;
    // Counts of 0 and -2 add no stack, and neither does the GUID without an item. Sword is cut
    // from 150 to 5, and Potion goes from 3 to 101 and is cut to 99, while each stack keeps the
    // place of its first entry.
    settings.items = {{mail.guId, 0},  {sword.guId, 150}, {gone, 4},      {potion.guId, 3},
                      {mail.guId, -2}, {potion.guId, 98}, {sword.guId, 1}};
    const auto bag = [](const GameDataManager& data) {
        std::vector<std::pair<std::string, int>> stacks;
        for (const auto& stack : data.party.items)
            stacks.emplace_back(stack->item->name, stack->num);
        return stacks;
    };
    using Bag = std::vector<std::pair<std::string, int>>;
    GameDataManager data(catalog);
    data.inititalize(catalog);
    EXPECT_EQ(bag(data), (Bag{{"Sword", 5}, {"Potion", 99}}));
    EXPECT_EQ(data.party.itemDict[sword.guId], 5);
    EXPECT_EQ(data.party.itemDict[potion.guId], 99);
    EXPECT_EQ(bag(GameDataManager::Load(catalog, 1)), bag(data)) << "an empty slot is a new game";

    // A count of 0 removes the stack. Loading the saved slot must not hand out the starting items
    // again, or Potion would be back.
    data.party.SetItemNum(potion.guId, 0);
    ASSERT_TRUE(GameDataManager::Save(data, 1));
    EXPECT_EQ(bag(GameDataManager::Load(catalog, 1)), (Bag{{"Sword", 5}}));
}

} // namespace
} // namespace Tavek::Testing
