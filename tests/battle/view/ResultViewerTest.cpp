/*
 * Runs the screen that follows a won battle and checks what it shows, when it ends and what the
 * party receives. begin() starts the game and creates the viewer, win() hands it experience, money
 * and drops, and the tests then step frames until a text appears or the end is reached. Experience
 * and money are merely counted on the screen, while the drops do enter the party's inventory.
 */
#include "battle/view/ResultViewer.h"

#include "ViewStage.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "map/scene/MapScene.h"

namespace Tavek::Engine {
namespace {

using Host::Key;
using testing::AllOf;
using testing::Contains;
using Testing::drawnTexts;
using testing::IsSupersetOf;
using testing::Not;

/// Ada needs a total of 26 for level 2, 84 for level 3 and 186 for level 4.
class ResultScreen : public Testing::ViewStage {
protected:
    ResultScreen() {
        hero.levelGrowthRate = 2;
        settings.glossary.battle_levelup = "Level up!";
        settings.glossary.battle_result_continue = "More";
        settings.glossary.close = "Close";
        addWindow("battle_skilllist", WINDOW_COLOR);
        // Thirteen items are one more than a page of 12 or two pages of 6 can show.
        for (int i = 0; i < 13; ++i)
            items.push_back(&add<Rom::Item>("Item " + std::to_string(i)));
    }

    void begin() {
        // The lambda dereferences `result`, which is created at the end of begin(), so no frame
        // may run in between.
        show([this] {
            result->Update();
            result->Draw();
        });
        addPlayer();
        result.emplace(main());
    }

    void win(int exp, std::initializer_list<int> dropped = {}) {
        std::vector<Rom::Item*> drops;
        for (const int index : dropped)
            drops.push_back(&live(*items[index]));
        result->LoadResourceData(*main().catalog);
        result->SetResultData(players, exp, 75, drops, party().itemDict);
        result->Start();
        step();
    }

    // Compares whole texts, so "Item 12" does not count as "Item 1".
    static bool shows(const std::string& text) { return testing::Value(drawnTexts(), Contains(text)); }
    void waitFor(const std::string& text) {
        stepUntil([&] { return shows(text); });
    }
    int framesToEnd() {
        return stepUntil([&] { return result->IsEnd(); }, 2000);
    }
    int held(int index) { return party().GetItemNum(items[index]->guId); }

    std::vector<const Rom::Item*> items;
    std::optional<ResultViewer> result;
};

TEST_F(ResultScreen, FillsInItsRowsAndCountsForShowOnly) {
    begin();
    win(20, {0, 1, 0, 0});
    waitFor("20");
    EXPECT_FALSE(shows("75"));
    waitFor("75");
    EXPECT_EQ(held(0), 0);
    waitFor("Item 0 ×3");
    EXPECT_TRUE(shows("Item 1"));
    EXPECT_EQ(held(0), 3);

    EXPECT_EQ(framesToEnd(), 21);
    EXPECT_TRUE(shows("Close"));
    EXPECT_EQ(party().members[0]->exp, 0);
    EXPECT_EQ(party().GetMoney(), settings.money);
}

TEST_F(ResultScreen, HandsOutTheDropsAPageAtATime) {
    begin();
    for (const auto& [type, pageSize] :
         {std::pair{Rom::GameSettings::BattleType::CLASSIC, 6}, {Rom::GameSettings::BattleType::MODERN, 12}}) {
        // The game is already running, so its own catalog is changed here and not `settings`.
        main().catalog->getGameSettings()->battleType = type;
        party().items.clear();
        win(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        step(100);
        EXPECT_EQ(countOf(party().items), pageSize);
        EXPECT_EQ(shows("More"), pageSize == 6);
        EXPECT_FALSE(shows("Item 12"));

        // Thirteen drops take two turns of the page at 6 a page and one at 12. HasFailure() ends
        // the loop if the viewer finishes before the last item is shown.
        while (!shows("Item 12") && !HasFailure()) {
            EXPECT_FALSE(result->IsEnd());
            press(Key::Return);
            step(15);
        }
        EXPECT_TRUE(result->IsEnd());
        EXPECT_FALSE(shows("Item 0"));
        EXPECT_EQ(party().items.size(), 13u);
    }
}

TEST_F(ResultScreen, DimsAndWaitsWhileANewItemFindsNoRoom) {
    settings.inventoryMax = 1;
    begin();
    // The one slot holds Item 0, so the dropped Item 0 is stacked to 2, while Item 1 needs a slot
    // of its own and opens the trash window.
    party().AddItem(items[0]->guId, 1);
    win(0, {0, 1});
    stepUntil([&] { return mapScene().IsTrashVisible(); });
    step(60);
    EXPECT_EQ(held(0), 2);
    EXPECT_EQ(held(1), 0);
    EXPECT_FALSE(result->IsEnd());

    press(Key::Return);
    step(15);
    // The window's white rim, below the question whether to throw the first item away.
    EXPECT_THAT(picture().at(480, 489), Testing::IsColor({63, 63, 63}));
    press(Key::LeftArrow);
    press(Key::Return);
    framesToEnd();
    EXPECT_EQ(held(1), 1);
}

TEST_F(ResultScreen, AnnouncesEachLevelWithItsOwnSkills) {
    // The 150 points won below lie between 84 and 186, so the hero goes from level 1 to 3 in two
    // announcements. The second entry has the id of a map and so names no skill.
    hero.skillLearnLevelsList = {{add<Rom::Skill>("Spark").guId, 2}, {map.guId, 2}, {add<Rom::Skill>("Blaze").guId, 3}};
    begin();
    win(150);
    waitFor("Level up!");
    EXPECT_THAT(drawnTexts(), AllOf(IsSupersetOf({"Spark", "1 → ", "2"}), Not(Contains("Blaze"))));
    press(Key::Return);
    EXPECT_FALSE(shows("Level up!"));

    waitFor("Level up!");
    EXPECT_THAT(drawnTexts(), AllOf(IsSupersetOf({"Blaze", "1 → ", "3"}), Not(Contains("Spark"))));
    // Left alone, an announcement goes away after about 120 frames; the first one was closed at
    // once by the key.
    EXPECT_NEAR(stepUntil([&] { return !shows("Level up!"); }), 120, 1);
    framesToEnd();
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"1 → ", "3"}));
}

TEST_F(ResultScreen, CountsNothingForTheFallenOrPastTheLastLevel) {
    begin();
    players[0]->Status = GameData::Hero::StatusAilments::DOWN;
    win(1000);
    EXPECT_LT(framesToEnd(), 45);

    players[0]->Status = {};
    players[0]->player->level = 500;
    // The rate is changed in the record itself and so still applies to the level 98 case below.
    players[0]->player->rom->levelGrowthRate = 77;
    win(1000);
    EXPECT_LT(framesToEnd(), 45);

    players[0]->player->SetLevel(98, *main().catalog);
    // Even the largest int adds one level and no more, as 99 is the last.
    win(std::numeric_limits<int>::max());
    framesToEnd();
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"98 → ", "99"}));
}

} // namespace
} // namespace Tavek::Engine
