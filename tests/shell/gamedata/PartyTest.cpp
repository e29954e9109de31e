/*
 * Exercises the party's bookkeeping: who is active or in the reserve, item stacks and the running
 * tally of items gained, money, and names and graphics that override the records. Each test starts
 * from an empty party over the fixture's catalog. Heroes are shared objects, so one that leaves
 * and comes back is the same hero with its state kept.
 */
#include <climits>

#include "shell/gamedata/GameDataFixture.h"

namespace Tavek::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PartyState : public GameDataFixture {
protected:
    Party party{catalog};
};

TEST_F(PartyState, HeroesKeepTheirStateInTheReserve) {
    EXPECT_TRUE(party.isGameOver());
    const auto hero = party.AddMember(&ada);
    hero->hitpoint = 3;
    EXPECT_FALSE(party.isGameOver());

    party.RemoveMember(ada.guId);
    EXPECT_FALSE(party.ExistMember(ada.guId));
    EXPECT_EQ(party.GetMember(ada.guId, true), hero);
    // Asking for a hero that has not joined creates it in the reserve; the second call finds that
    // one instead of making another.
    const auto stranger = party.GetHero(ben.guId);
    EXPECT_EQ(party.GetHero(ben.guId), stranger);
    EXPECT_EQ(party.GetHero(gone), nullptr);
    EXPECT_THAT(party.others, ElementsAre(hero, stranger));

    // Null here means that no new hero was made; Ada still moves back from the reserve.
    EXPECT_EQ(party.AddMember(&ada), nullptr);
    EXPECT_THAT(party.members, ElementsAre(hero));
    EXPECT_EQ(hero->hitpoint, 3);
    hero->hitpoint = 0;
    EXPECT_TRUE(party.isGameOver()) << "the reserve does not count";
}

TEST_F(PartyState, StacksAndTheTally) {
    const struct {
        void (Party::*change)(const Guid&, int);
        int amount;
        int held;
        int tally;
    } steps[] = {
        {&Party::AddItem, -3, 0, 0},       {&Party::SetItemNum, 0, 0, 0},      {&Party::AddItem, 97, 97, 97},
        {&Party::AddItem, 5, 99, 99},      {&Party::AddItem, INT_MAX, 99, 99}, {&Party::SetItemNum, 4, 4, 99},
        {&Party::SetItemNum, 10, 10, 105}, {&Party::AddItem, -11, 0, 105},     {&Party::SetItemNum, 150, 99, 204},
        {&Party::SetItemNum, 0, 0, 204},
    };
    // Only a real gain counts in the tally: 97 + 5 holds 99 and counts 2, SetItemNum from 4 to 10
    // counts 6, and losses take nothing off. An emptied stack leaves the list, while its tally
    // stays.
    for (const auto& [change, amount, held, tally] : steps) {
        SCOPED_TRACE(amount);
        (party.*change)(potion.guId, amount);
        EXPECT_EQ(party.GetItemNum(potion.guId), held);
        EXPECT_EQ(party.items.size(), held > 0 ? 1u : 0u);
        const int* gained = party.itemDict.find(potion.guId);
        EXPECT_EQ(gained ? std::optional(*gained) : std::nullopt, tally > 0 ? std::optional(tally) : std::nullopt);
    }
    party.AddItem(ada.guId, 1);
    EXPECT_THAT(party.items, IsEmpty());
    party.AddItemToDict(potion.guId, INT_MAX);
    EXPECT_EQ(party.itemDict[potion.guId], INT_MAX);
}

TEST_F(PartyState, CountsWornItemsAndFreeRoom) {
    ada.equipments.weapon = ben.equipments.weapon = sword.guId;
    party.AddMember(&ada);
    party.GetHero(ben.guId);
    party.AddItem(sword.guId, 3);
    party.AddItem(potion.guId, 1);
    // Three in the bag and the one Ada wears; Ben's is in the reserve and does not count.
    EXPECT_EQ(party.GetItemNum(sword.guId, true), 4);

    party.inventoryMax = 1;
    // Two stacks with room for one give 1 - 2. The negative maximum below stands for 999, so 999 -
    // 2 are free.
    EXPECT_EQ(party.checkInventoryEmptyNum(), -1);
    party.inventoryMax = -1;
    EXPECT_EQ(party.checkInventoryEmptyNum(), 997);
}

TEST_F(PartyState, MoneyStaysInRange) {
    party.SetMoney(300);
    party.AddMoney(INT_MAX);
    EXPECT_EQ(party.GetMoney(), 9'999'999);
    party.AddMoney(INT_MIN);
    EXPECT_EQ(party.GetMoney(), 0);
}

TEST_F(PartyState, ChangedNamesAndGraphicsHoldOverTheRecords) {
    ben.face = testGuid(50), ben.graphic = testGuid(51);
    party.AddMember(&ada);
    party.AddMember(&ben);
    party.setHeroName(ada.guId, "Bo");
    party.AddChangedGraphic(ada.guId, testGuid(60), testGuid(61));

    EXPECT_THAT((std::array{party.getHeroName(ada.guId), party.getHeroName(ben.guId), party.getHeroName(gone)}),
                ElementsAre("Bo", "Ben", ""));
    EXPECT_THAT((std::array{party.getMemberFace(0), party.getMemberGraphic(0), party.getMemberFace(1),
                            party.getMemberGraphic(1), party.getMemberGraphic(2)}),
                ElementsAre(testGuid(60), testGuid(61), testGuid(50), testGuid(51), Guid{}));
}

} // namespace
} // namespace Tavek::Testing
