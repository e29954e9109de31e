/*
 * Plays the window that makes room in a full bag: a test offers an item, steers the window by keys
 * or clicks, and compares the party's stacks afterwards. The fixture fills the bag to its limit,
 * so that an offer has something to push out. Nine frames are waited after an offer or a group of
 * keys, so that the window settles before it is read. A finished flow must have released its lock
 * and left nothing drawn.
 */
#include "WindowStage.h"
#include "database/rom/Item.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using Mode = ItemTrashController::TrashMode;

/// The party holds one relic, which cannot be sold, and four herbs.
class DiscardFlow : public EventWindowTest {
protected:
    void SetUp() override {
        relic.price = key.price = 0;
        potion.maxNum = 5;
        start();
        // Two stacks for two places leave the bag full, so a new item gets in only when a stack
        // goes.
        game.party().inventoryMax = 2;
        game.party().AddItem(relic.guId, 1);
        game.party().AddItem(herb.guId, 4);
    }

    // An empty Guid stands for no new item and selects the mode that only throws away.
    void offer(const Guid& item, int num) {
        stage->trash.show(item == Guid{} ? Mode::JUST_THROW_AWAY : Mode::ADD_NEW_ITEM, item, num);
        step(9);
    }
    void pressAndSettle(std::initializer_list<Host::Key> keys) {
        press(keys);
        step(9);
    }
    std::vector<std::pair<std::string, int>> bag() {
        std::vector<std::pair<std::string, int>> stacks;
        for (const auto& stack : game.party().items)
            stacks.emplace_back(stack->item->name, stack->num);
        return stacks;
    }
    void expectOver() {
        EXPECT_FALSE(stage->trash.isVisible());
        EXPECT_EQ(stage->locks, 0);
        step(9);
        EXPECT_THAT(drawnTexts(), ElementsAre());
    }

    Rom::Item& herb = game.add<Rom::Item>("Herb");
    Rom::Item& potion = game.add<Rom::Item>("Potion");
    Rom::Item& relic = game.add<Rom::Item>("Relic");
    Rom::Item& key = game.add<Rom::Item>("Key");
};

TEST_F(DiscardFlow, SwapsAWholeStackForTheNewItemAfterAQuestionThatStartsOnNo) {
    game.system().cursorPosition = GameData::SystemData::CursorPosition::NOT_KEEP;
    offer(potion.guId, 9);
    EXPECT_EQ(stage->locks, 1);
    keepPicture(game.picture(), "discard");
    pressAndSettle({CANCEL, DECIDE});
    EXPECT_THAT(drawnTexts(), Contains("Leave the Potion")) << "neither the key nor the relic leads anywhere";

    pressAndSettle({RIGHT, DECIDE});
    EXPECT_THAT(drawnTexts(), ElementsAre("Discard every Herb?", "Yes", "No"));
    silence();
    // The question starts on No, so this DECIDE refuses and the bag stays as it was.
    pressAndSettle({DECIDE});
    EXPECT_TRUE(heard(game.main().se.item));
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1), Pair("Herb", 4)));

    pressAndSettle({RIGHT, DECIDE});
    press({LEFT, DECIDE});
    // Nine potions were offered, but the stack ends at its `maxNum` of 5.
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1), Pair("Potion", 5)));
    expectOver();
}

TEST_F(DiscardFlow, GivesUpTheNewItemOnlyIfItCouldBeSold) {
    constexpr Point BUTTON_EDGE{190, 490};
    offer(potion.guId, 1);
    click(BUTTON_EDGE);
    click(BUTTON_EDGE);
    expectOver();
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1), Pair("Herb", 4)));

    // The key has a price of 0, so the button refuses to leave it behind and the window stays. A
    // stack from the bag has to go instead.
    offer(key.guId, 1);
    press({UP, DECIDE});
    EXPECT_TRUE(stage->trash.isVisible());
    pressAndSettle({DOWN, RIGHT, DECIDE});
    press({LEFT, DECIDE});
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1), Pair("Key", 1)));
    expectOver();
}

TEST_F(DiscardFlow, WithoutANewItemOnlyThrowsAway) {
    offer({}, 0);
    EXPECT_THAT(drawnTexts(), Contains("Cancel"));
    press({UP, DECIDE});
    expectOver();

    offer({}, 0);
    pressAndSettle({RIGHT, DECIDE});
    press({LEFT, DECIDE});
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1)));
    expectOver();
}

TEST_F(DiscardFlow, DoesNotOpenWhereItCouldNotEnd) {
    // A hero's Guid names no item, so nothing opens.
    offer(game.hero.guId, 1);
    expectOver();

    // The single place is held by the relic, which cannot go, and the key cannot be refused
    // either. The window would have no exit, so both keys go straight in and the bag ends up one
    // stack over its limit.
    game.party().inventoryMax = 1;
    game.party().SetItemNum(herb.guId, 0);
    offer(key.guId, 2);
    expectOver();
    EXPECT_THAT(bag(), ElementsAre(Pair("Relic", 1), Pair("Key", 2)));
}

} // namespace
} // namespace Tavek::Testing
