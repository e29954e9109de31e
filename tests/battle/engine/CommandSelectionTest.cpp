/*
 * Drives a party's choice of battle commands through key presses and checks who is asked next,
 * which window is open and whom the cursor points at. A test adds its skills, items and monsters,
 * calls fight, and then works through choose, confirm, cancel and single keys. Each expectation
 * therefore depends on the input before it, and dropping one key press shifts the checks that
 * follow. The answers are read straight from the running battle, its viewer and its target
 * selecter.
 */
#include <gmock/gmock.h>

#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer.h"
#include "support/BattleGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Rom::TargetType;
using State = SelectBattleCommandState;

// The tests count on the order Ada, Bo, Cy, Di, so member(1) is Bo and member(3) is Di.
class Commands : public testing::Test, public BattleGame {
protected:
    Commands() {
        for (const char* name : {"Bo", "Cy", "Di"})
            addMember(name);
    }

    void cancel() {
        press(Key::X);
        step();
    }

    BattleViewer& viewer() { return *battle().battleViewer; }
    CommandTargetSelecter& selector() { return *viewer().commandTargetSelector; }
    State state() { return battle().battleCommandState; }
    std::string chooser() { return battle().commandSelectPlayer->Name; }
    std::string pointedAt() { return selector().CurrentSelectCharacter()->Name; }

    Rom::Monster& slime = addMonster("Slime", 500);
};

TEST_F(Commands, GoingBackSkipsMembersWhoCannotChooseAndStopsAtTheFirst) {
    fight({&slime}, false);
    // With Bo paralysed the choice must pass over him both ways: forward from Ada to Cy, and later
    // back from Cy to Ada.
    member(1).Status = GameData::Hero::StatusAilments::PARALYSIS;
    choose(FLEE);
    // Ada is the first who can choose, so cancelling her FLEE leaves her at the command window.
    cancel();
    EXPECT_EQ(chooser(), "Ada");
    EXPECT_EQ(state(), State::CommandSelect);

    choose(GUARD);
    choose(GUARD);
    EXPECT_EQ(chooser(), "Di");
    EXPECT_EQ(viewer().CommandWindowBasePosition, Vector2(520, 230)) << "six rows lift the window";
    // The BACK entry steps to the previous member just as the X key does below.
    choose(BACK);
    EXPECT_EQ(chooser(), "Cy");
    EXPECT_EQ(member(3).statusWindowState, StatusWindowState::Wait);
    cancel();
    EXPECT_EQ(chooser(), "Ada");
    // The window reopens on the command that Ada had taken before.
    EXPECT_EQ(viewer().battleCommandChoiceWindowDrawer->CurrentSelectItemIndex(), GUARD);
}

TEST_F(Commands, ItemsAreListedByKindAndTheLastOneCannotBePickedTwice) {
    // No skill is assigned to the bomb, which later leaves its target list empty.
    auto& bomb = add<Rom::Item>("Bomb");
    bomb.setType(Rom::ItemType::EXPENDABLE_WITH_SKILL);
    bomb.expendableWithSkill->availableInBattle = true;
    auto &potion = addPotion("Potion", 10), &tent = addPotion("Tent", 10), &ale = addPotion("Ale", 10);
    // Two separate filters are at work: Tent is barred from battle by its own record, Ale by the
    // hero's list. That leaves two of the four items.
    tent.expendable->availableInBattle = false;
    hero.availableItemsList[ale.guId] = false;
    fight({&slime});
    for (const Rom::Item* item : {&bomb, &tent, &potion, &ale})
        party().AddItem(item->guId, 1);

    useFirst(ITEMS);
    ASSERT_EQ(member(0).haveItemList.size(), 2);
    // Bomb went into the bag before Potion, so the order of adding does not decide the order of
    // the list.
    EXPECT_EQ(member(0).haveItemList[0]->item->name, "Potion");
    EXPECT_EQ(member(0).haveItemList[1]->item->name, "Bomb");

    // Ada has already claimed the single potion, so Bo's confirm on it is refused and the item
    // window stays open.
    choose(ITEMS);
    confirm();
    EXPECT_EQ(state(), State::Item_SelectItem);
    press(Key::DownArrow);
    confirm();
    EXPECT_EQ(state(), State::Item_SelectTarget) << "confirmed although its skill is missing";
    EXPECT_EQ(selector().Count(), 0);
    // Confirming with an empty target list still completes Bo's choice, which lets Cy and Di
    // attack and the turn play.
    confirm();
    attack();
    attack();
    playTurn();
    EXPECT_EQ(party().GetItemNum(potion.guId), 0);
    EXPECT_EQ(party().GetItemNum(bomb.guId), 1);
}

TEST_F(Commands, ASkillNeedsItsMagicPointsAndMoreThanItsHitPoints) {
    // Costs are tested at their limits: 21 magic points are refused and 20 accepted, so the last
    // one may be spent, while a hit point cost must leave something over.
    addSkill("Deadly", TargetType::SELF).option.consumptionHitpoint = 100;
    addSkill("Dear", TargetType::SELF).option.consumptionMagicpoint = 21;
    addSkill("Camp", TargetType::SELF).option.availableInBattle = false;
    addSkill("Just", TargetType::PARTY_ALL).option.consumptionMagicpoint = 20;
    fight({&slime});
    choose(SKILLS);
    // The confirms in the loop fall on entries 0, 1 and 2, and each must be refused. After a
    // refusal next is the entry to try, which ends at 3, Just.
    for (int next = 1; next <= 3; ++next) {
        confirm();
        ASSERT_EQ(state(), State::Skill_SelectSkill);
        viewer().skillSelectWindowDrawer->SelectItem(next);
    }
    confirm();
    EXPECT_EQ(chooser(), "Bo") << "a skill for the whole party asks for no target";
    EXPECT_EQ(member(0).selectedSkill->name, "Just");
}

TEST_F(Commands, CursorsComeBackWhereTheyWereUnlessThePlayerSaysOtherwise) {
    for (int i = 0; i < 14; ++i)
        addSkill("Skill " + std::to_string(i), TargetType::ENEMY_ONE);
    fight({&slime, &addMonster("Wolf", 500)});
    choose(SKILLS);
    press(Key::RightArrow);
    // Pages count from 0, so two turns reach page 2. Skill 12 at its top means six skills to a
    // page.
    press(Key::RightArrow);
    EXPECT_EQ(viewer().skillSelectWindowDrawer->CurrentPageCount(), 2);
    confirm();
    press(Key::RightArrow);
    EXPECT_FALSE(monster(0).IsSelect);
    EXPECT_TRUE(monster(1).IsSelect);
    confirm();
    EXPECT_FALSE(monster(1).IsSelect);

    // Bo was choosing by now, so this returns to Ada. The two confirms then take SKILLS and the
    // remembered skill again without moving a cursor.
    cancel();
    confirm();
    confirm();
    EXPECT_EQ(member(0).selectedSkill->name, "Skill 12");
    EXPECT_EQ(pointedAt(), "Wolf");

    // The setting is changed in mid-battle and must count from the next cancel, which leaves the
    // target choice for a skill list that starts at Skill 0 again.
    system().cursorPosition = GameData::SystemData::CursorPosition::NOT_KEEP;
    cancel();
    EXPECT_EQ(viewer().shownWindow(), WindowType::SkillListWindow);
    confirm();
    EXPECT_EQ(member(0).selectedSkill->name, "Skill 0");
    EXPECT_EQ(pointedAt(), "Slime");
}

TEST_F(Commands, TheCursorGoesRoundThePartysCornersFromTheBottomLeft) {
    addSkill("Mend", TargetType::PARTY_ONE);
    fight({&slime});
    choose(SKILLS);
    confirm();
    EXPECT_EQ(pointedAt(), "Cy");
    // Ada and Bo stand above Cy and Di. Left from Cy leads nowhere and keeps the cursor there,
    // then the other keys visit the remaining three.
    const std::pair<Key, const char*> moves[] = {
        {Key::LeftArrow, "Cy"}, {Key::UpArrow, "Ada"}, {Key::RightArrow, "Bo"}, {Key::DownArrow, "Di"}};
    for (const auto& [key, name] : moves) {
        press(key);
        EXPECT_EQ(pointedAt(), name);
    }
}

TEST_F(Commands, MonstersPlacedBeyondTheGridCanStillBeReached) {
    fight({&slime, &addMonster("Far", 500), &addMonster("Near", 500)});
    // Coordinates are held within the grid: (50, -50) becomes column 8, row 0. The smallest int
    // must survive the same treatment without overflowing.
    const Point places[] = {{0, 0}, {50, -50}, {std::numeric_limits<int>::min(), 1}};
    for (int i = 0; i < countOf(places); ++i) {
        monster(i).arrangmentType = BattleEnemyData::MonsterArrangementType::Manual;
        monster(i).pos = places[i];
    }
    choose(ATTACK);
    EXPECT_EQ(selector().GetTableIndex(&monster(1)), Point(8, 0));
    EXPECT_EQ(pointedAt(), "Near");
    // Up from Far stays put at the top row, while down finds Slime although it stands in another
    // column.
    const std::pair<Key, const char*> moves[] = {
        {Key::RightArrow, "Slime"}, {Key::RightArrow, "Far"}, {Key::UpArrow, "Far"}, {Key::DownArrow, "Slime"}};
    for (const auto& [key, name] : moves) {
        press(key);
        EXPECT_EQ(viewer().shownMessage(), name);
    }
}

} // namespace
} // namespace Tavek::Testing
