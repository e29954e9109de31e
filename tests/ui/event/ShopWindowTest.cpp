/*
 * Walks through the shop from its opening question to the list of goods, the choice of a quantity
 * and the trade, for buying as well as selling. The question is asked by the stage's choice
 * window, so the helpers wait on that window for the menu and on the shop for its own states.
 * After a trade the tests compare money, stacks, texts and sounds. The limits come from the purse,
 * the stack size, the number of places in the bag and the largest sum of money.
 */
#include "WindowStage.h"
#include "database/rom/Item.h"
#include "platform/input/Controller.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using State = ShopWindow::WindowState;

class Shop : public EventWindowTest {
protected:
    // Prices are set on the records before `start`, while goods are handed to the shop as the
    // running game's own instances.
    Shop() {
        herb.price = 25;
        relic.price = 0;
    }

    void enter(int money, std::initializer_list<std::pair<const Rom::Item*, int>> goods) {
        game.party().SetMoney(money);
        std::vector<Rom::Item*> items;
        std::vector<int> prices;
        for (const auto& [item, price] : goods) {
            items.push_back(&game.live(*item));
            prices.push_back(price);
        }
        stage->shop.Show(items, prices);
        awaitQuestion();
    }
    void awaitQuestion() {
        stepUntil([&] { return stage->choices.getWindowState() == ChoicesWindow::WindowState::SHOW_CHOICES; });
    }
    /// Presses the keys, and waits for a state.
    void go(std::initializer_list<Host::Key> keys, State state) {
        press(keys);
        stepUntil([&] { return stage->shop.getWndowState() == state; });
    }
    // Leaving needs both windows gone, then checks that no lock and no text stays behind.
    void leave() {
        awaitQuestion();
        press({CANCEL});
        stepUntil([&] { return !stage->shop.IsVisible() && !stage->choices.IsActive(); });
        step(2);
        EXPECT_EQ(stage->locks, 0);
        EXPECT_THAT(drawnTexts(), ElementsAre());
    }
    int held(const Rom::Item& item) { return game.party().GetItemNum(item.guId); }

    Rom::Item& herb = game.add<Rom::Item>("Herb");
    Rom::Item& potion = game.add<Rom::Item>("Potion");
    Rom::Item& relic = game.add<Rom::Item>("Relic");
};

TEST_F(Shop, SellsAsManyAsThePartyCanPayFor) {
    start();
    enter(250, {{&potion, 100}});
    go({DECIDE}, State::SHOW_WINDOW);
    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    // With 250 and a price of 100 at most two can be bought. The quantity starts at 1, so two
    // steps up go to 2 and round to 0, and one step down goes back to 2.
    press({UP, UP});
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"x0", "0G"}));
    press({DOWN});
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"x2", "200G"}));
    keepPicture(game.picture(), "shop_quantity");

    press({DECIDE});
    EXPECT_TRUE(heard(game.main().se.buy));
    step(13);
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"Bought: Potion", "50 G"}));
    EXPECT_EQ(held(potion), 2);

    // 50 is left, less than the price, so DECIDE only gives the cancel sound and the list stays.
    go({}, State::SHOW_WINDOW);
    press({DECIDE});
    EXPECT_TRUE(heard(game.main().se.cancel));
    EXPECT_EQ(stage->shop.getWndowState(), State::SHOW_WINDOW);
    press({CANCEL});
    leave();
    EXPECT_TRUE(stage->shop.GetTraded());

    // Entering again clears the record of the trade. UP wraps from the first entry of the menu to
    // the last, which leaves.
    enter(250, {{&potion, 100}});
    go({UP, DECIDE}, State::HIDE_WINDOW);
    EXPECT_FALSE(stage->shop.GetTraded());
}

TEST_F(Shop, NeverOverfillsAStack) {
    potion.maxNum = 5;
    start();
    game.party().AddItem(potion.guId, 2);
    // The goods are free, so only the stack limits the quantity: 5 - 2 = 3, reached by stepping
    // down from 1 past 0.
    enter(0, {{&potion, 0}});
    go({DECIDE}, State::SHOW_WINDOW);
    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    press({DOWN, DOWN});
    EXPECT_THAT(drawnTexts(), Contains("x3"));
    go({DECIDE}, State::SHOW_WINDOW);
    EXPECT_EQ(held(potion), 5);

    // The stack is full now, so 0 is the only quantity, and confirming it buys nothing.
    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    press({UP});
    EXPECT_THAT(drawnTexts(), Contains("x0"));
    silence();
    press({DECIDE});
    EXPECT_FALSE(heard(game.main().se.buy));
}

TEST_F(Shop, WithoutGoodsOnlyBuysAtHalfPrice) {
    start();
    game.party().AddItem(relic.guId, 1);
    game.party().AddItem(herb.guId, 3);
    enter(0, {});
    EXPECT_THAT(drawnTexts(), ElementsAre("Sell", "Leave", "0 G"));
    go({DECIDE}, State::SHOW_WINDOW);
    press({DECIDE});
    EXPECT_EQ(stage->shop.getWndowState(), State::SHOW_WINDOW) << "the relic has no price";

    // Half of 25 is rounded down for each herb, so three bring 3 x 12 = 36 and not 37.
    go({DOWN, DECIDE}, State::SHOW_CONFIRM_WINDOW);
    go({DOWN, DECIDE}, State::SHOW_WINDOW);
    EXPECT_EQ(game.party().GetMoney(), 36);
    EXPECT_EQ(held(herb), 0);
    EXPECT_THAT(drawnTexts(), Not(Contains("Herb")));
}

TEST_F(Shop, ClosesTheListAfterTheLastStackAndClampsAHugeSum) {
    // Three at half price come to 3,000,000,000, more than a 32-bit int can hold, so the sum has
    // to be clamped without overflowing first.
    herb.price = 2'000'000'000;
    start();
    game.party().AddItem(herb.guId, 3);
    enter(5, {});
    go({DECIDE}, State::SHOW_WINDOW);
    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    press({DOWN});
    EXPECT_THAT(drawnTexts(), Contains("9999999G"));
    go({DECIDE}, State::SHOW_SHOPMENU);
    EXPECT_EQ(game.party().GetMoney(), 9'999'999);

    // Selling can still be chosen with nothing to sell; the empty list ignores DECIDE and closes
    // on CANCEL.
    awaitQuestion();
    go({DECIDE}, State::SHOW_WINDOW);
    EXPECT_THAT(drawnTexts(), Contains("No items"));
    press({DECIDE, CANCEL});
    leave();
}

TEST_F(Shop, StopsSellingWhenTheBagIsFullOrOverfull) {
    start();
    game.party().inventoryMax = 1;
    enter(100, {{&potion, 1}});
    go({DECIDE}, State::SHOW_WINDOW);
    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    // The first potion takes the only place, and the shop goes back to its menu by itself.
    go({DECIDE}, State::SHOW_SHOPMENU);

    // With two stacks for one place the bag is over its limit, so a check for exactly full would
    // miss it.
    game.party().AddItem(herb.guId, 1);
    awaitQuestion();
    go({DECIDE}, State::OPEN_SHOPMENU);
    step(13);
    EXPECT_THAT(drawnTexts(), Contains("Your bag is full."));
    leave();
}

TEST_F(Shop, TradesTheWareUnderACursorThatMovedInTheSameFrame) {
    start();
    enter(100, {{&herb, 1}, {&potion, 30}});
    go({DECIDE}, State::SHOW_WINDOW);
    // Both keys go down in the same frame. The cursor moves first, and the trade has to take the
    // potion it now points at, leaving 100 - 30 = 70.
    stage->loop.setKey(DOWN, true);
    press({DECIDE});
    stage->loop.setKey(DOWN, false);
    go({}, State::SHOW_CONFIRM_WINDOW);
    press({DECIDE});
    EXPECT_EQ(held(potion), 1);
    EXPECT_EQ(game.party().GetMoney(), 70);
}

TEST_F(Shop, TheArrowsFollowThePointerAndLetGoWhenTheWindowCloses) {
    constexpr Point FIRST_WARE{200, 100}, UPPER_ARROW{650, 200}, LOWER_ARROW{650, 280};
    start();
    enter(100, {{&potion, 1}});
    go({DECIDE}, State::SHOW_WINDOW);
    // The ware is held for 30 frames, so the quantity window must not take the late release for a
    // click outside itself.
    holdPointer(FIRST_WARE, 30);
    releasePointer();
    ASSERT_EQ(stage->shop.getWndowState(), State::SHOW_CONFIRM_WINDOW) << "a slow click must not close it again";
    for (const Point arrow : {UPPER_ARROW, UPPER_ARROW, LOWER_ARROW}) {
        click(arrow);
        step();
    }
    EXPECT_THAT(drawnTexts(), Contains("x2"));
    // A click outside the quantity window cancels it, and nothing is bought.
    click({10, 10});
    go({}, State::SHOW_WINDOW);
    EXPECT_EQ(held(potion), 0);

    go({DECIDE}, State::SHOW_CONFIRM_WINDOW);
    // The pointer stays down while CANCEL closes the window. The repeat flag is static, so closing
    // has to clear it or it would outlast the arrows.
    holdPointer(UPPER_ARROW, 3);
    EXPECT_TRUE(Controller::repeatTouchUp);
    press({CANCEL});
    EXPECT_FALSE(Controller::repeatTouchUp);
}

TEST_F(Shop, ComparesEquipmentForEachMemberWithoutChangingThem) {
    auto& sword = game.add<Rom::Item>("Sword");
    sword.setType(Rom::ItemType::WEAPON);
    sword.weapon->attack = 7;
    sword.weapon->attribute = 99;
    sword.weapon->attrAttack = 3;
    sword.equipable->power = 2;
    const auto addMember = [&](const char* name) -> Rom::Hero& {
        auto& hero = game.add<Rom::Hero>(name);
        hero.power = 50;
        return hero;
    };
    // One member for each reason to show no numbers: already wearing the sword, not allowed to use
    // it, or fixed in the weapon slot. The fifth member does not appear in the list.
    Rom::Hero* others[] = {&addMember("Wearer"), &addMember("Barred"), &addMember("Fixed"), &addMember("Fifth")};
    others[0]->equipments.weapon = sword.guId;
    others[1]->availableItemsList[sword.guId] = false;
    others[2]->fixEquipments[0] = true;
    start();
    for (Rom::Hero* hero : others)
        game.party().AddMember(&game.live(*hero));
    game.party().setHeroName(game.hero.guId, "Zed");

    enter(0, {{&sword, 1}});
    go({DECIDE}, State::SHOW_WINDOW);
    const std::vector<std::string> texts = drawnTexts();
    // Everything before the weapon's description is skipped. Zed's attack goes from 10 to 10 + 7 +
    // 2 = 19, with the sword's power included, while the elemental 3 is counted apart.
    EXPECT_THAT(std::vector(std::ranges::find(texts, "Weapon\nAttack : 7 + 3\n"), texts.end()),
                ElementsAre("Weapon\nAttack : 7 + 3\n", "Owned : 0", "Zed  ", "Attack", "10", " → 19", "Element", "0",
                            " → 3", "Wearer  ", "    E", "Barred  ", "Fixed  "));
    // The preview must not leave the sword's power on the member.
    EXPECT_EQ(game.party().members[0]->power, 10);
    keepPicture(game.picture(), "shop_comparison");
}

} // namespace
} // namespace Tavek::Testing
