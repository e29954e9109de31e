/*
 * Runs the commands that change money, items, equipment, party members and hero values, and then
 * those for game settings, the save screen and plugins. Scripts run on a started map and the live
 * party, system data or scene is read afterwards. Commands in one list act in order on the same
 * state, so many expected values are the sum of several lines. Scripts that must be seen while
 * they wait are launched and stepped instead of played.
 */
#include "../ScriptTest.h"
#include "database/resource/Character.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "map/scene/MapEngine.h"
#include "script/ScriptPlugin.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;
using PartyCommands = ScriptTest;
using GameCommands = ScriptTest;

TEST_F(PartyCommands, MoneyAndItemsStayInRange) {
    const Guid herb = add<Rom::Item>().guId;
    startOnMap();
    system().Variables[1] = 2;
    system().Variables[2] = 40;
    // The rows build on each other, so their order matters. The first argument tells where the
    // amount comes from: 2 reads variable 1, which is 2, and 3 goes through it to variable 2,
    // which is 40. So 100 becomes 102 and then 62. The unknown kind 9 changes nothing, and the
    // sums stop at 9,999,999 and 0 without overflowing.
    const std::pair<Command, int> payments[] = {
        {Command(MONEY, 0, 100, 0), 100},
        {Command(MONEY, 2, 1, 1), 102},
        {Command(MONEY, 3, 1, 2), 62},
        {Command(MONEY, 9, 1), 62},
        {Command(MONEY, 0, INT32_MAX, 1), 9'999'999},
        {Command(MONEY, 0, INT32_MAX, 2), 0},
    };
    for (const auto& [line, money] : payments) {
        play({line});
        EXPECT_EQ(party().GetMoney(), money);
    }
    // Three are added directly and two more through variable 1.
    play({Command(ITEM, herb, 0, 3, 1), Command(ITEM, herb, 2, 1, 1)});
    EXPECT_EQ(party().GetItemNum(herb), 5);
    // Taking nine from five removes the entry altogether and leaves no count of zero or less.
    play({Command(ITEM, herb, 0, 9, 2)});
    EXPECT_TRUE(party().items.empty());
}

TEST_F(PartyCommands, ANewItemInAFullInventoryWaitsForThePlayer) {
    const Guid herb = add<Rom::Item>("Herb").guId, key = add<Rom::Item>("Key").guId;
    startOnMap();
    party().inventoryMax = 1;
    party().AddItem(herb, 1);
    // More of an item already held needs no new slot, so the script does not stop to ask.
    EXPECT_EQ(play({Command(ITEM, herb, 0, 1, 1), Command(ITEM, Guid(), 0, 1, 1)}), 1);

    const Runner runner = launch({Command(ITEM, key, 0, 3, 1)});
    // The script stays on its line while the trash screen is open, and the keys are not handed
    // over before the player has made room.
    step(60);
    EXPECT_TRUE(mapScene().IsTrashVisible());
    EXPECT_EQ(runner->state, State::Running);
    EXPECT_EQ(party().GetItemNum(key), 0);
}

TEST_F(PartyCommands, EquippingSwapsWithTheInventory) {
    auto &stick = add<Rom::Item>(), &sword = add<Rom::Item>();
    hero.equipments.weapon = stick.guId;
    startOnMap();
    // The sword is not in the inventory, so the stick stays in the hand.
    play({Command(EQUIP, hero.guId, 0, sword.guId)});
    EXPECT_EQ(leader().equipments[0], &live(stick));

    party().AddItem(sword.guId, 1);
    // Slot 6 must leave the sword in the inventory, or the command for slot 0 would have nothing
    // to equip.
    play({Command(EQUIP, hero.guId, 6, sword.guId), Command(EQUIP, hero.guId, 0, sword.guId)});
    EXPECT_EQ(leader().equipments[0], &live(sword));
    EXPECT_EQ(party().GetItemNum(sword.guId), 0);
    EXPECT_EQ(party().GetItemNum(stick.guId), 1);

    play({Command(EQUIP, hero.guId, 0, Guid())});
    EXPECT_EQ(leader().equipments[0], nullptr);
    EXPECT_EQ(party().GetItemNum(sword.guId), 1);
}

TEST_F(PartyCommands, ThePartyKeepsOneToFourMembers) {
    const auto& disguise = addCharacter("disguise", Colors::Blue);
    Lines joining, leaving{Command(PARTY, hero.guId, 1)};
    for (const char* name : {"Bo", "Cy", "Di", "Ed"}) {
        auto& recruit = add<Rom::Hero>(name);
        // Each recruit is asked to join twice. If a repeat took a place, the party would fill up
        // before Di, who is expected to be the last one left.
        joining.insert(joining.end(), 2, Command(PARTY, recruit.guId, 0));
        leaving.emplace_back(PARTY, recruit.guId, 1);
    }
    startOnMap();
    // Ada, Bo, Cy and Di fill the four places, so Ed is turned away.
    play(joining);
    EXPECT_EQ(party().members.size(), 4u);
    // Ada, Bo and Cy leave in turn. Di is then alone and cannot be removed, and Ed was never a
    // member.
    play(leaving);
    ASSERT_EQ(party().members.size(), 1u);
    EXPECT_EQ(leader().rom->name, "Di");

    play({Command(PLGRAPHIC, leader().rom->guId, Guid(), disguise.guId, "wait")});
    EXPECT_EQ(heroChr().getGraphic(), &live(disguise));
}

TEST_F(PartyCommands, FollowersLineUpAsListed) {
    const auto &cloak = addCharacter("cloak", Colors::Blue), &dog = addCharacter("dog", Colors::Gray);
    auto& friendOfAda = add<Rom::Hero>("Bo");
    friendOfAda.graphic = cloak.guId;
    settings.party.push_back(friendOfAda.guId);
    startOnMap();
    // Kind 1 lists a graphic, the dog, and kind 0 a party member by index; index 1 is Bo in his
    // cloak. The INT32_MAX and the 9 add no follower.
    play({Command(WALK_IN_ROWS, 1), Command(WALK_IN_ROWS_ORDER, INT32_MAX, 1, dog.guId, 9, 0, 1)});

    std::vector<Guid> column;
    for (const Follower& follower : mapScene().mapEngine->getFollowers())
        column.push_back(follower.mapChr->getGraphic()->guId);
    EXPECT_THAT(column, testing::ElementsAre(dog.guId, cloak.guId));
    EXPECT_TRUE(mapScene().mapEngine->visibility());
}

TEST_F(PartyCommands, HeroesGrowSufferAndRecover) {
    const Guid skill = add<Rom::Skill>().guId, other = add<Rom::Hero>("Bo").guId;
    settings.party.push_back(other);
    startOnMap();
    const GameData::Hero& ada = leader();
    const Guid id = hero.guId;

    // A last argument of 0 adds and 1 takes away. Both heroes gain 3 experience, then Ada alone
    // loses 1, which leaves 2 and 3. Learning the skill a second time does not store it twice.
    play({Command(STATUS, id, 0, 20, 0), Command(STATUS, id, 3, 4, 1), Command(CHG_EXP, Guid(), 3, 0),
          Command(CHG_EXP, id, 1, 1), Command(CHG_SKILL, id, skill, 0), Command(CHG_SKILL, id, skill, 0),
          Command(CHG_HPMP, id, 1, 4, 1), Command(CHG_STTAILM, id, 0, 0)});
    EXPECT_THAT((std::array{ada.maxHitpoint, ada.vitality, ada.exp, party().members[1]->exp, ada.magicpoint}),
                testing::ElementsAre(50, 6, 2, 3, 6));
    EXPECT_EQ(ada.skills.size(), 1u);
    EXPECT_EQ(ada.statusAilments, Ailments::POISON);

    // After the cure Ada is downed, and the poison that follows does not take hold of a downed
    // hero.
    play({Command(CHG_STTAILM, id, 0, 1), Command(CHG_STTAILM, id, 1, 0), Command(CHG_STTAILM, id, 0, 0)});
    EXPECT_EQ(ada.statusAilments, Ailments::DOWN);
    // Lifting DOWN brings the hero back with a single hit point.
    play({Command(CHG_STTAILM, id, 1, 1)});
    EXPECT_EQ(ada.hitpoint, 1);
    // Ada falls, but Bo still stands, so the game is not over, and the full recovery raises her to
    // 50 again.
    play({Command(CHG_HPMP, id, 0, 9999, 1), Command(FULLRECOV), Command(CHG_SKILL, id, skill, 1)});
    EXPECT_EQ(ada.hitpoint, 50);
    EXPECT_TRUE(ada.skills.empty());
    EXPECT_FALSE(mapScene().isGameOver);

    // Once both heroes have fallen the script halts at index 2, before the message is opened.
    const Runner fatal =
        launch({Command(CHG_HPMP, id, 0, 9999, 1), Command(CHG_HPMP, other, 0, 9999, 1), say("too late")});
    step(2);
    EXPECT_TRUE(mapScene().isGameOver);
    EXPECT_EQ(fatal->cur, 2) << "the message must not open";
}

TEST_F(GameCommands, SettingsOfTheGame) {
    startOnMap();
    // For the SW commands 1 forbids and 0 allows, so saving, switched twice, ends up allowed. EXIT
    // with 2 does not end the script, since the lock after it still takes effect. BTL_SW_CAMERA
    // gives three values for five entries, and the other two are true afterwards.
    play({Command(SW_ENCOUNTING, 1), Command(SW_SAVE, 1), Command(SW_MENU, 1), Command(SW_DASH, 1), Command(SW_SAVE, 0),
          Command(BTL_SW_CAMERA, 1, 0, 1), Command(SW_CAMLOCK, 0), Command(PLWALKSPEED, 2), Command(SWITCH, 900, 0),
          Command(DEBUGFUNC, 0), Command(CHANGE_GAMEOVER_ACTION, 2, map.guId, 3, 4, 1, 50, 60, villager.guId),
          Command(EXIT, 2), Command(SW_PLLOCK)});
    const GameData::SystemData& flags = system();
    EXPECT_THAT((std::array{flags.encountAvailable, flags.saveAvailable, flags.menuAvailable, flags.dashAvailable}),
                testing::ElementsAre(false, true, false, false));
    EXPECT_THAT(flags.BattleCameraEnabled, testing::ElementsAre(true, false, true, true, true));
    EXPECT_TRUE(!mapScene().mapFixCamera && mapScene().mapFixCameraMode);
    EXPECT_EQ(flags.moveSpeed, 2);
    EXPECT_THAT(std::span(flags.Switches).subspan(900, 3), testing::ElementsAre(false, false, true));
    const GameData::GameOverSettings& defeat = main().data->start.gameOverSettings;
    EXPECT_THAT((std::array{defeat.x, defeat.y, defeat.rivivalHp, defeat.rivivalMp}),
                testing::ElementsAre(3, 4, 50, 60));
    EXPECT_EQ(defeat.eventGuid, villager.guId);

    // The lock outlasts the script that set it and is lifted by a later one.
    EXPECT_EQ(mapScene().playerLocked, MapScene::PLAYER_LOCK_BY_EVENT);
    // Seven values are passed although there are five camera entries.
    play({Command(_UNLOCK), Command(BTL_SW_CAMERA, 0, 0, 0, 0, 0, 0, 0)});
    EXPECT_EQ(mapScene().playerLocked, 0);
    EXPECT_TRUE(mapScene().excludedScript.expired());

    play({Command(EXIT, 0)});
    step(2);
    EXPECT_EQ(main().getScenes(), GameMain::Scenes::TITLE);
}

TEST_F(GameCommands, TheSaveScreenHoldsTheScriptUntilItCloses) {
    startOnMap();
    const Runner runner = launch({Command(SAVE), mark("after")});
    // A full second passes without the mark, so the script is held by the open screen and not by a
    // short delay.
    step(60);
    EXPECT_EQ(takeTrace(), "");
    press(Key::X);
    finish(runner);
    EXPECT_EQ(takeTrace(), "after");
    step(30);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(GameCommands, APluginRunsByItsFileNameUntilItIsDone) {
    startOnMap();
    int updatesLeft = 0;
    // The first function starts the plugin and the second reports whether it is still busy. From 5
    // it answers true four times and false on the fifth call, which makes the five frames expected
    // below.
    ScriptPlugin::add("MRL.Dice", {[&](MapScene&) { updatesLeft = 5; }, [&] { return --updatesLeft > 0; }});
    ScriptPlugin::add("Tint", {[](MapScene& scene) { scene.SetScreenColor(Colors::Red); }, {}});
    // The folder and the extension are dropped, and "Dice" finds the plugin registered as
    // "MRL.Dice".
    EXPECT_EQ(play({Command(SCRIPT_CS, ".\\script\\Dice.cs")}), 1 + 5);
    // An unknown plugin is passed over, and one without an update function is done as soon as it
    // has started.
    EXPECT_EQ(play({Command(SCRIPT_CS, "Unknown.cs"), Command(SCRIPT_CS, "Tint")}), 1);
    EXPECT_EQ(mapScene().screenColor, Colors::Red);
}

} // namespace
} // namespace Tavek::Engine
