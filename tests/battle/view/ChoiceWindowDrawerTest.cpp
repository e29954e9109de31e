/*
 * Checks the choice lists of the battle through the skill window of a real viewer: where the
 * cursor goes by keys and taps, what is drawn, and which position is remembered. A page holds
 * twelve choices, numbered row by row, with the cancel button below them. Tests fill the list,
 * place the cursor and send input; the stage's callback then updates the list before it is drawn.
 * Changes to the choices therefore reach the cursor with the next frame.
 */
#include "battle/view/ChoiceWindowDrawer.h"

#include "ViewStage.h"

namespace Tavek::Engine {
namespace {

using Host::Key;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using ItemType = ChoiceWindowDrawer::ItemType;

constexpr Key LEFT = Key::LeftArrow, RIGHT = Key::RightArrow, UP = Key::UpArrow, DOWN = Key::DownArrow;
// Below any index, so one number can stand for both a choice and the cancel button.
constexpr int CANCEL = -1;

/// The skill list, six rows of two.
class BattleLists : public Testing::ViewStage {
protected:
    // Points on the screen that lie within the first row's two choices and the buttons, for
    // clicks.
    static constexpr Point FIRST_CHOICE{250, 40}, SECOND_CHOICE{600, 40}, CANCEL_BUTTON{480, 400};
    static constexpr Point PREVIOUS_PAGE{190, 350}, NEXT_PAGE{790, 350};

    void open(Rom::GameSettings::BattleType type = Rom::GameSettings::BattleType::CLASSIC) {
        settings.glossary.noSkill = "No skills";
        show([this] {
            list().Update();
            viewer->Draw({}, {});
        });
        main().catalog->getGameSettings()->battleType = type;
        viewer.emplace(main());
        load();
    }

    // Apart from open, so that a test can release the resources and load them again in the same
    // viewer.
    void load() {
        viewer->LoadResourceData(*main().catalog, *main().catalog->getGameSettings());
        viewer->OpenWindow(WindowType::SkillListWindow);
    }

    // Leaves the cursor alone. A position beyond the new end is corrected at the next update.
    void fill(int count) {
        list().ClearChoiceListData();
        for (int i = 0; i < count; ++i)
            list().AddChoiceData("Skill " + std::to_string(i), true);
    }

    ChoiceWindowDrawer& list() { return *viewer->skillSelectWindowDrawer; }
    int cursor() { return list().CurrentSelectItemType == ItemType::Cancel ? CANCEL : list().CurrentSelectItemIndex(); }

    std::optional<BattleViewer> viewer;
};

TEST_F(BattleLists, TheCursorTurnsPagesSidewaysAndGoesRoundThroughTheCancelButton) {
    struct Move {
        int count, from;
        std::vector<Key> keys;
        int to;
    };
    // Sideways, the row is kept and the column wraps: of 30, from 5 (third row, right) to 12 + 4 =
    // 16. If that place is empty, the last choice in reach is taken: of 17, left from 8 gives 15,
    // the lowest in the right column. Up and down leave the page's edge for the cancel button and
    // come back in the same column, as from 13 over it to 23.
    const Move moves[] = {
        {13, 0, {LEFT}, 12},        {13, 12, {RIGHT}, 0},
        {13, 11, {RIGHT}, 12},      {14, 13, {RIGHT}, 0},
        {5, 4, {RIGHT}, 3},         {17, 8, {LEFT}, 15},
        {30, 5, {RIGHT}, 16},       {30, 16, {LEFT}, 5},
        {1, 0, {LEFT, RIGHT}, 0},   {30, 10, {DOWN}, CANCEL},
        {30, 13, {UP}, CANCEL},     {30, 13, {UP, UP}, 23},
        {30, 22, {DOWN, DOWN}, 12}, {5, 3, {DOWN, UP}, 3},
        {5, 0, {UP, RIGHT, UP}, 4}, {0, 0, {LEFT, UP, DOWN}, CANCEL},
    };
    open();
    for (const Move& move : moves) {
        SCOPED_TRACE(testing::Message() << move.count << " choices, from " << move.from);
        fill(move.count);
        list().SelectItem(move.from);
        for (const Key key : move.keys)
            press(key);
        EXPECT_EQ(cursor(), move.to);
    }

    // Without a text there is no cancel button, so one press goes straight from the bottom row to
    // the top.
    list().CancelButtonText.clear();
    fill(30);
    list().SelectItem(22);
    press(DOWN);
    EXPECT_EQ(cursor(), 12);
}

TEST_F(BattleLists, ShowTheCursorsPageAndFollowAShrinkingList) {
    open();
    fill(30);
    list().SelectLastItem();
    // The cursor stands at 29 while the list shrinks to 14 choices. It must move to the last one,
    // 13, and bring the second page with it, which holds just two.
    fill(13);
    list().AddChoiceData(std::string(60, 'W'), 7, false);
    list().FooterMainDescriptionText = "Burns.\r\nCosts 3.";
    step();
    EXPECT_EQ(cursor(), 13);
    EXPECT_FALSE(list().CurrentSelectItemEnable());
    EXPECT_THAT(Testing::drawnTexts(), ElementsAre("Skill 12", EndsWith("W..."), "7", "Cancel", "Burns.", "Costs 3."));

    fill(0);
    step();
    EXPECT_EQ(cursor(), CANCEL);
    EXPECT_FALSE(list().CurrentSelectItemEnable());
    EXPECT_THAT(Testing::drawnTexts(), Contains("No skills"));
}

TEST_F(BattleLists, RememberACursorForEachMemberAndListFromBattleToBattle) {
    open();
    const BattlePlayerData& ada = addPlayer();
    const auto reopened = [&](ChoiceWindowDrawer& which, const BattleCharacterBase* chooser) {
        which.SelectDefaultItem(chooser, BattleState::SelectPlayerBattleCommand);
        return which.CurrentSelectItemIndex();
    };
    // Names Ada as the one who chooses before the position is saved, so that it is kept for her.
    reopened(list(), &ada);
    // The list is empty and the test steps no frame, since an update would move the cursor to the
    // cancel button.
    list().SelectItem(15);
    list().saveSelected();

    viewer->ReleaseResourceData();
    load();
    EXPECT_EQ(reopened(list(), &ada), 15);
    // Nobody, another list, or the setting not to keep the cursor: each starts from the first
    // choice.
    EXPECT_EQ(reopened(list(), nullptr), 0);
    EXPECT_EQ(reopened(*viewer->itemSelectWindowDrawer, &ada), 0);
    system().cursorPosition = GameData::SystemData::CursorPosition::NOT_KEEP;
    EXPECT_EQ(reopened(list(), &ada), 0);
}

TEST_F(BattleLists, ASecondTapDecidesAnEnabledChoiceOrTheCancelButton) {
    open(Rom::GameSettings::BattleType::MODERN);
    list().AddChoiceData("Ready", true);
    list().AddChoiceData("Too dear", false);

    struct Tap {
        Point at;
        int cursor;
        bool decides;
    };
    // The first tap moves the cursor and a second on the same spot decides, except on a disabled
    // choice. The last tap shows that a decision leaves no half-finished tap behind.
    for (const Tap& tap : {Tap{SECOND_CHOICE, 1, false},
                           {SECOND_CHOICE, 1, false},
                           {FIRST_CHOICE, 0, false},
                           {FIRST_CHOICE, 0, true},
                           {CANCEL_BUTTON, CANCEL, false},
                           {CANCEL_BUTTON, CANCEL, true},
                           {FIRST_CHOICE, 0, false}}) {
        click(tap.at);
        EXPECT_EQ(cursor(), tap.cursor);
        // Reads the flag and clears it, so each tap is judged by itself.
        EXPECT_EQ(std::exchange(list().decided, false), tap.decides);
    }
}

TEST_F(BattleLists, TheArrowsTurnPagesInThe3DPresentationOnly) {
    open(Rom::GameSettings::BattleType::MODERN);
    fill(15);
    list().SelectItem(2);
    click(NEXT_PAGE);
    // The row and column are kept: 2 + 12 = 14, and from the last page round to 2.
    EXPECT_EQ(cursor(), 14);
    click(NEXT_PAGE);
    EXPECT_EQ(cursor(), 2);
    click(PREVIOUS_PAGE);
    // Going back lands in the right column, where 13 is the last page's only choice.
    EXPECT_EQ(cursor(), 13);

    // The window stays open and only the setting changes. From then on neither the arrow nor a
    // choice answers a click.
    main().catalog->getGameSettings()->battleType = Rom::GameSettings::BattleType::CLASSIC;
    click(NEXT_PAGE);
    click(FIRST_CHOICE);
    EXPECT_EQ(cursor(), 13);
}

} // namespace
} // namespace Tavek::Engine
