/*
 * Drives the field menu of a running game by keys and pointer and checks the screens, party, saves
 * and sounds that result. A test first authors database entries, then starts the game, and only
 * then touches the party, which belongs to the running game. `open` goes from the map to one
 * screen, `decide` and `cancel` walk down and up from there, and `MenuController::state` tells
 * where the menu stands. Once the menu is shut, `playerLocked` is back at 0.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>

#include "database/resource/Se.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "host/input/InputState.h"
#include "host/storage/Preferences.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "platform/input/Controller.h"
#include "support/FieldGame.h"
#include "support/TestHost.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuWindows.h"

namespace Tavek::Engine {
namespace {

using Host::Key;
using testing::Contains;
using testing::Not;
using State = MenuController::State;
using Trigger = Testing::FieldGame::Trigger;
using Ailment = GameData::Hero::StatusAilments;
namespace Line = Testing::Line;

/// Ada and Bo, each with 100 HP, 20 MP and 10 in everything else.
class FieldMenu : public testing::Test {
protected:
    FieldMenu() {
        for (Rom::Hero* hero : {&game.hero, &bo}) {
            hero->hp = 100;
            hero->mp = 20;
        }
        icons = &game.addImage<Resource::Icon>("res/icon/items.png", Host::Bitmap(32, 32));
        game.settings.glossary.saved = "Saved";
    }

    Rom::Item& addItem(const std::string& name, Rom::ItemType type) {
        auto& item = game.add<Rom::Item>(name);
        item.setType(type);
        item.icon.guId = icons->guId;
        // Not every type has an expendable part, hence the test. `setType` comes first because the
        // parts of an item depend on its type.
        if (item.expendable)
            item.expendable->availableInField = true;
        return item;
    }

    void start() {
        game.startOnMap();
        // Ada is in the party already, so Bo becomes member 1.
        game.party().AddMember(&game.live(bo));
    }

    // Each waits for the windows to come to rest.
    void decide(int times = 1) {
        // Zero times is allowed and presses nothing, which the tables of screens below rely on.
        for (int i = 0; i < times; ++i) {
            game.press(Key::Return);
            game.step(12);
        }
    }
    void cancel(int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.press(Key::X);
            game.step(12);
        }
    }
    void tap(Point at) {
        game.click(at);
        game.step(12);
    }
    // Call this from the map, where cancel opens the main menu; inside the menu it would go back a
    // level instead. The loop ends only when the cursor reaches the entry by going down.
    void open(MainMenu::Entry entry) {
        cancel();
        while (windows().mainMenu.selected != entry)
            game.press(Key::DownArrow);
        decide();
    }
    void waitOutToast() {
        game.stepUntil([&] { return !game.mapScene().isToastVisible(); });
    }

    // Looked up anew at each call, so no pointer is kept across a return to the title or a load.
    MenuWindows& windows() { return *game.mapScene().menuWindow->windows; }
    GameData::Hero& member(int index) { return *game.party().members[index]; }

    Testing::FieldGame game;
    // Has to be declared after `game`, which creates it.
    Rom::Hero& bo = game.add<Rom::Hero>("Bo");
    Resource::Icon* icons = nullptr;
};

// The parallel event keeps counting variable 1 up, so the variable tells whether scripts run: it
// must hold still while the screens are walked through and rise again once the menu is shut.
TEST_F(FieldMenu, EveryScreenIsEnteredAndLeftWhileScriptsStandStill) {
    game.addEvent({1, 1}, Trigger::PARALLEL, {Line::countUp(1), Line::wait(1)});
    game.hero.equipments.weapon = addItem("Sword", Rom::ItemType::WEAPON).guId;
    const Rom::Item& potion = addItem("Potion", Rom::ItemType::EXPENDABLE);
    start();
    game.party().AddItem(potion.guId, 1);

    const std::pair<MainMenu::Entry, std::vector<State>> screens[] = {
        {MainMenu::ITEM, {State::ITEM, State::ITEMTARGET}},
        {MainMenu::SKILL, {State::SKILL, State::SKILLLIST}},
        {MainMenu::EQUIPMENT, {State::EQUIP, State::EQUIPLIST, State::EQUIPITEMLIST}},
        {MainMenu::STATUS, {State::STATUS, State::STATUSLIST}},
        {MainMenu::SAVE, {State::SAVE}},
        {MainMenu::EXIT, {State::EXIT}},
        {MainMenu::CONFIG, {State::CONFIG}},
    };
    std::vector<size_t> imagesAfterRound;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [entry, states] : screens) {
            open(entry);
            const int count = game.variable(1);
            for (const State state : states) {
                EXPECT_EQ(MenuController::state, state);
                // The last screen is only looked at, so the potion is never used. For ITEM, one
                // decision reaches ITEMTARGET, two cancels lead back to MAIN and a third closes
                // the menu.
                decide(state == states.back() ? 0 : 1);
            }
            cancel(countOf(states));
            ASSERT_EQ(MenuController::state, State::MAIN);
            EXPECT_EQ(game.variable(1), count);
            cancel();
            EXPECT_EQ(game.mapScene().playerLocked, 0);
            EXPECT_GT(game.variable(1), count);
        }
        // The first round may load images that were not needed before. The second must add none,
        // or entering and leaving screens would pile up textures.
        imagesAfterRound.push_back(Graphics::sInstance->mTextureDictionary.size());
    }
    EXPECT_EQ(imagesAfterRound[1], imagesAfterRound[0]);
}

TEST_F(FieldMenu, EveryScreenIsEnteredAndLeftByPointer) {
    start();
    cancel();
    // A first tap may only move the cursor and the second choose, but on an entry that is already
    // selected one tap is enough. Stopping at a change of state keeps the second tap from hitting
    // the next screen.
    const auto choose = [&](Point at) {
        const State before = MenuController::state;
        for (int taps = 0; taps < 2 && MenuController::state == before; ++taps)
            tap(at);
    };
    const Point firstCard{480, 120}, returnBox{634, 470};
    // `in` leads from the screen that the main menu opens down to `deepest`, and `out` has one
    // point for each level on the way back. The party owns no items here, so ITEM goes no deeper
    // than its list.
    const struct {
        MainMenu::Entry entry;
        State deepest;
        std::vector<Point> in, out;
    } screens[] = {
        {MainMenu::ITEM, State::ITEM, {}, {returnBox}},
        {MainMenu::SKILL, State::SKILLLIST, {firstCard}, {returnBox, returnBox}},
        {MainMenu::EQUIPMENT, State::EQUIPITEMLIST, {firstCard, {600, 150}}, {returnBox, returnBox, returnBox}},
        {MainMenu::STATUS, State::STATUSLIST, {firstCard}, {returnBox, returnBox}},
        {MainMenu::SAVE, State::SAVE, {}, {{168, 470}}},
        {MainMenu::EXIT, State::EXIT, {}, {{600, 320}}},
        {MainMenu::CONFIG, State::CONFIG, {}, {{168, 470}}},
    };
    for (const auto& [entry, deepest, in, out] : screens) {
        choose({164, 72 + 53 * entry});
        std::ranges::for_each(in, choose);
        EXPECT_EQ(MenuController::state, deepest);
        std::ranges::for_each(out, choose);
        ASSERT_EQ(MenuController::state, State::MAIN) << entry;
    }
    choose({164, 72 + 53 * MainMenu::CLOSE});
    EXPECT_EQ(game.mapScene().playerLocked, 0);
}

TEST_F(FieldMenu, ItemsHealAndReviveAndAreKeptWhenTheyWouldDoNothing) {
    Rom::Item& potion = addItem("Potion", Rom::ItemType::EXPENDABLE);
    potion.expendable->hitpoint = 20;
    // Together with the flat 20, a potion gives 20 + 30% of 100 = 50.
    potion.expendable->hitpointPercent = 30;
    Rom::Item& feather = addItem("Feather", Rom::ItemType::EXPENDABLE);
    feather.expendable->hitpoint = 30;
    feather.expendable->recoveryDown = true;
    start();
    game.party().AddItem(potion.guId, 3);
    game.party().AddItem(feather.guId, 1);
    member(0).hitpoint = 10;
    member(1).hitpoint = 0;
    // Brings Bo's ailments into line with his 0 HP, so that the feather has something to revive.
    member(1).consistency();

    open(MainMenu::ITEM);
    decide(2);
    EXPECT_EQ(member(0).hitpoint, 60);
    // The menu stays on the target after a use. The third decision takes Ada from 60 to 110, cut
    // to 100, and the fourth finds her at full health and keeps the potion, so 3 - 2 = 1 is left.
    decide(2);
    EXPECT_EQ(member(0).hitpoint, 100);
    EXPECT_EQ(game.party().GetItemNum(potion.guId), 1);

    cancel();
    game.press(Key::RightArrow);
    decide(2);
    EXPECT_EQ(game.party().GetItemNum(feather.guId), 1) << "Ada is standing";
    game.press(Key::RightArrow);
    decide();
    EXPECT_EQ(member(1).hitpoint, 30);
    EXPECT_EQ(member(1).statusAilments, Ailment::NONE);
    // The entry of the last feather is gone with it, and only the potions remain.
    EXPECT_EQ(game.party().items.size(), 1u);
}

TEST_F(FieldMenu, ASkillForTheOthersSparesItsUserAndStartsItsEventOnce) {
    auto& skill = game.add<Rom::Skill>("Mend");
    skill.setTarget(Rom::TargetType::OTHERS);
    skill.option.availableInField = true;
    skill.option.consumptionMagicpoint = 6;
    skill.option.commonExec = game.addCommonEvent(Trigger::NONE, {Line::countUp(1)}).guId;
    skill.friendEffect->hitpoint = 5;
    skill.friendEffect->hitpoint_magicParcent = 50;
    // 5 flat, 50% of a magic of 10 and twice an attack of 10 make 5 + 5 + 20 = 30, which takes Bo
    // from 10 to 40. Cy keeps the values of a newly added hero and ends at 30.
    skill.friendEffect->hitpointFormula = "a.atk*2";
    game.hero.skillLearnLevelsList = {{skill.guId, 1}};
    const auto& cy = game.add<Rom::Hero>("Cy");
    start();
    game.party().AddMember(&game.live(cy));
    member(0).hitpoint = member(1).hitpoint = member(2).hitpoint = 10;

    open(MainMenu::SKILL);
    // One decision each for Ada, the skill and its targets.
    decide(3);
    EXPECT_EQ(std::tuple(member(0).hitpoint, member(1).hitpoint, member(2).hitpoint), std::tuple(10, 40, 30));
    EXPECT_EQ(member(0).magicpoint, 14);
    // The event runs once for the whole cast, not once for each of the two healed heroes.
    EXPECT_EQ(game.variable(1), 1);
    EXPECT_EQ(game.mapScene().playerLocked, 0);
}

TEST_F(FieldMenu, AnItemsEventMayBeginWithTheSaveScreen) {
    Rom::Item& diary = addItem("Diary", Rom::ItemType::EXPENDABLE);
    diary.expendable->commonExec =
        game.addCommonEvent(Trigger::NONE, {Line::Command(Line::Command::FuncType::SAVE)}).guId;
    start();
    game.party().AddItem(diary.guId, 2);

    open(MainMenu::ITEM);
    decide(2);
    EXPECT_EQ(MenuController::state, State::SAVE_DIRECT);
    // One cancel shuts the whole menu: a save screen called by an event does not lead back to the
    // items. The diary is spent although nothing was saved.
    cancel();
    EXPECT_EQ(game.party().GetItemNum(diary.guId), 1);
    EXPECT_EQ(game.mapScene().playerLocked, 0);
}

TEST_F(FieldMenu, ThePreviewShowsWhatEquippingGives) {
    Rom::Item& ring = addItem("Ring", Rom::ItemType::ACCESSORY);
    ring.equipable->magic = 7;
    ring.equipable->defense = 3;
    start();
    game.party().AddItem(ring.guId, 1);

    open(MainMenu::EQUIPMENT);
    decide();
    // The cursor starts on slot 0, and an accessory goes into slot 4.
    for (int slot = 0; slot < 4; ++slot)
        game.press(Key::DownArrow);
    decide();
    // The list begins with the choice that takes equipment off, so the ring is one step to the
    // right. The preview then shows 10 + 7 = 17 and 10 + 3 = 13.
    game.press(Key::RightArrow);
    EXPECT_THAT(Testing::drawnTexts(), testing::IsSupersetOf({"→", "17", "13"}));

    decide();
    EXPECT_EQ(member(0).equipments[4], &game.live(ring));
    EXPECT_TRUE(game.party().items.empty());
    // The arrow belongs to the preview, so once the ring is on, the new values stand without it.
    EXPECT_THAT(Testing::drawnTexts(), testing::AllOf(testing::IsSupersetOf({"17", "13"}), Not(Contains("→"))));
}

TEST_F(FieldMenu, EquipmentStaysOnWhenTheInventoryIsOverFull) {
    game.hero.equipments.weapon = addItem("Sword", Rom::ItemType::WEAPON).guId;
    const Rom::Item& potion = addItem("Potion", Rom::ItemType::EXPENDABLE);
    start();
    game.party().AddItem(potion.guId, 1);
    // One potion against a limit of 0 leaves no room for the sword. The third decision below asks
    // to take it off, which is refused with a toast.
    game.party().inventoryMax = 0;

    open(MainMenu::EQUIPMENT);
    decide(3);
    EXPECT_NE(member(0).equipments[0], nullptr);
    EXPECT_TRUE(game.mapScene().isToastVisible());
}

TEST_F(FieldMenu, SavesOverwritesAfterAskingAndContinuesWithTheSettings) {
    start();
    open(MainMenu::CONFIG);
    // Left lowers the first row, the music volume, by 1. Right in the fourth row then sets the
    // cursor option to NOT_KEEP.
    game.press(Key::LeftArrow);
    for (int row = 0; row < 3; ++row)
        game.press(Key::DownArrow);
    game.press(Key::RightArrow);
    cancel(2);
    const int volume = game.system().bgmVolume;
    EXPECT_EQ(volume, GameData::SystemData::sDefaultBgmVolume - 1);

    open(MainMenu::SAVE);
    decide();
    EXPECT_THAT(Testing::drawnTexts(), Contains("Saved"));
    waitOutToast();
    // Marks the second save: finding 77 after the load shows that the slot was overwritten and not
    // left as first written.
    game.party().SetMoney(77);
    decide();
    EXPECT_EQ(MenuController::state, State::ASKSAVE);
    decide();
    waitOutToast();
    cancel(2);

    open(MainMenu::EXIT);
    EXPECT_EQ(windows().ask.selected, AskWindow::RESULT_CANCEL) << "also when cursors are not kept";
    // This question starts on the refusing answer, so the cursor has to move first, while the one
    // about overwriting was agreed to by a plain decision.
    game.press(Key::LeftArrow);
    decide();
    game.waitForTitle();
    // Spoils the values in memory, so that those checked after the load can only come from the
    // save.
    game.system().bgmVolume = 5;
    game.party().SetMoney(0);
    decide();
    game.step(30);
    EXPECT_THAT(Testing::drawnTexts(),
                testing::AllOf(testing::IsSupersetOf({"Ada  ", "Bo  "}), Contains(testing::HasSubstr("Field"))));
    decide();
    game.waitForMap();
    EXPECT_EQ(game.party().GetMoney(), 77);
    EXPECT_EQ(game.system().bgmVolume, volume);
    EXPECT_EQ(game.system().cursorPosition, GameData::SystemData::CursorPosition::NOT_KEEP);
}

TEST_F(FieldMenu, ASaveThatCannotBeWrittenShowsNoToast) {
    game.settings.seCancel = game.addSound<Resource::Se>("cancel", 2).guId;
    game.settings.seItem = game.addSound<Resource::Se>("item", 2).guId;
    start();
    const std::filesystem::path folder = game.host().options().saveFolder;
    std::filesystem::remove_all(folder);
    // With a plain file in the folder's place, no save can be created below it. The stream is a
    // temporary, so the file is written and closed by the end of the statement.
    std::ofstream(folder) << "a file stands where the folder should be";
    open(MainMenu::SAVE);
    // Stops whatever opening the screen has started, so that the checks hear only the attempt to
    // save.
    Audio::StopAllSound();

    // A bare press instead of `decide`, so that the sound is checked before twelve more frames go
    // by.
    game.press(Key::Return);
    EXPECT_TRUE(Audio::IsSePlaying(game.main().se.cancel));
    EXPECT_FALSE(Audio::IsSePlaying(game.main().se.item));
    game.step(12);
    EXPECT_FALSE(game.mapScene().isToastVisible());
    EXPECT_THAT(Testing::drawnTexts(), Not(Contains("Saved")));
    EXPECT_FALSE(windows().save.isExisted());
    EXPECT_EQ(MenuController::state, State::SAVE);
}

TEST_F(FieldMenu, ADamagedSlotShowsOnlyItsDate) {
    start();
    ASSERT_TRUE(game.main().DoSave(0));
    // Writes over a slot that was saved properly, so it still counts as existing but can no longer
    // be read as a game.
    game.host().preferences().set(GameDataManager::GetDataPath(0), "not a saved game");
    open(MainMenu::SAVE);
    EXPECT_TRUE(windows().save.isExisted());
    EXPECT_THAT(Testing::drawnTexts(), Not(Contains(testing::AnyOf("Ada  ", testing::HasSubstr("Field")))));
}

// `MenuController::state` is static and outlives a scene, so the load itself has to bring it back
// to HIDE; otherwise the old screen would carry over into the loaded map.
TEST_F(FieldMenu, ALoadInTestPlayStartsWithTheMenuClosedWhereverItWasLeft) {
    game.addEvent({1, 1}, Trigger::PARALLEL, {Line::countUp(1), Line::wait(1)});
    game.hero.equipments.weapon = addItem("Sword", Rom::ItemType::WEAPON).guId;
    Rom::Item& diary = addItem("Diary", Rom::ItemType::EXPENDABLE);
    diary.expendable->commonExec =
        game.addCommonEvent(Trigger::NONE, {Line::Command(Line::Command::FuncType::SAVE)}).guId;
    auto& shield = game.add<Rom::Skill>("Shield");
    shield.setTarget(Rom::TargetType::PARTY_ALL);
    shield.option.availableInField = true;
    game.hero.skillLearnLevelsList = {{shield.guId, 1}};
    game.options.gameArguments = {"/SkipLogo", "/SkipTitle"};
    game.start();
    game.waitForMap();
    game.party().AddMember(&game.live(bo));
    game.party().AddItem(diary.guId, 1);
    // F1 makes the save that F2 loads in the loop. It is also why a decision on the save screen
    // leads straight to the question about overwriting.
    game.press(Key::F1);

    const struct {
        std::optional<MainMenu::Entry> entry;
        int decisions;
        State state;
    } cases[] = {
        {std::nullopt, 0, State::MAIN},
        {MainMenu::ITEM, 0, State::ITEM},
        {MainMenu::ITEM, 1, State::ITEMTARGET},
        {MainMenu::ITEM, 2, State::SAVE_DIRECT},
        {MainMenu::ITEM, 3, State::ASKSAVE_DIRECT},
        {MainMenu::SKILL, 0, State::SKILL},
        {MainMenu::SKILL, 1, State::SKILLLIST},
        {MainMenu::SKILL, 2, State::SKILLTARGET},
        {MainMenu::EQUIPMENT, 0, State::EQUIP},
        {MainMenu::EQUIPMENT, 1, State::EQUIPLIST},
        {MainMenu::EQUIPMENT, 2, State::EQUIPITEMLIST},
        {MainMenu::STATUS, 0, State::STATUS},
        {MainMenu::STATUS, 1, State::STATUSLIST},
        {MainMenu::SAVE, 0, State::SAVE},
        {MainMenu::SAVE, 1, State::ASKSAVE},
        {MainMenu::EXIT, 0, State::EXIT},
        {MainMenu::CONFIG, 0, State::CONFIG},
    };
    for (const auto& [entry, decisions, state] : cases) {
        if (entry)
            open(*entry);
        else
            cancel();
        decide(decisions);
        ASSERT_EQ(MenuController::state, state);

        // Loading also gives back the only diary, which the case with two decisions spends and the
        // next one needs again.
        game.press(Key::F2);
        ASSERT_EQ(MenuController::state, State::HIDE) << int(state);
        game.waitForMap();
        const int count = game.variable(1);
        game.step(4);
        EXPECT_GT(game.variable(1), count) << int(state);
        EXPECT_EQ(game.mapScene().playerLocked, 0) << int(state);
    }
}

TEST_F(FieldMenu, ThePointerSetsAVolumeAndLeavesNoKeyStuck) {
    game.files.write("res/system/arrow.png", Host::encodePng(Host::Bitmap(32, 32)));
    start();
    open(MainMenu::CONFIG);
    // The bar runs from 392 to 888.
    tap({640, 40});
    // The tap set the volume to (640 - 392) / 496, one half, so 50. Holding the pointer here acts
    // like Left and takes off 1.
    game.host().input().movePointer({350, 500});
    game.host().input().setPointerButton(true);
    game.step(2);
    // The pointer is still down when the screen closes. `repeatTouchLeft` is static, so if it were
    // not cleared, Left would go on as a held key in the next screen.
    cancel();
    EXPECT_EQ(game.system().bgmVolume, 49);
    EXPECT_FALSE(SharpQorIO::Controller::repeatTouchLeft);
}

} // namespace
} // namespace Tavek::Engine
