/*
 * Starts a whole game with command-line arguments and checks what they change: the first scene,
 * the test-play keys, and a battle set up straight from the command line. The records have to be
 * added before startWith, which stores the arguments, starts the game and runs a few frames. The
 * battle tests then compare the scene with the running game's own records, which live() gives for
 * the ones the test made.
 */
#include <fmt/format.h>

#include "battle/engine/BattleTestScene.h"
#include "core/Errors.h"
#include "database/rom/Item.h"
#include "database/rom/Monster.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Scenes = GameMain::Scenes;
using testing::ElementsAre;

class TestPlay : public testing::Test {
protected:
    // The logo is left out when this GUID is empty, so the case without switches needs one to see
    // Scenes::LOGO.
    TestPlay() { game.settings.title.splashImage = testGuid(1); }

    void startWith(std::vector<std::string> arguments) {
        game.options.gameArguments = std::move(arguments);
        game.start();
        // Four frames are enough for the first scene to be chosen.
        game.step(4);
    }

    TestGame game;
};

TEST_F(TestPlay, SwitchesChooseTheFirstScene) {
    const struct {
        std::vector<std::string> arguments;
        Scenes scene;
        bool testPlay;
    } cases[] = {
        {{}, Scenes::LOGO, false},
        {{"/SkipLogo"}, Scenes::TITLE, true},
        {{"/SkipLogo", "/SkipTitle"}, Scenes::MAP, true},
    };
    // The same game is started again for each case, so nothing of the previous arguments may
    // linger.
    for (const auto& [arguments, scene, testPlay] : cases) {
        startWith(arguments);
        EXPECT_EQ(game.main().getScenes(), scene);
        EXPECT_EQ(game.main().IsTestPlayMode(), testPlay);
    }
}

TEST_F(TestPlay, F1SavesAndF2LoadsOnlyInTestPlay) {
    game.startOnMap();
    game.press(Key::F1);
    // Without test play F1 must write nothing, so slot 0 still has no date.
    EXPECT_EQ(GameDataManager::LoadDate(0), "");

    startWith({"/SkipTitle"});
    game.waitForMap();
    game.system().SetVariable(1, 7);
    game.press(Key::F1);
    // The value changes after the save, so only a real load can bring back the 7. Pressing F5 in
    // between must not disturb what F2 restores.
    game.system().SetVariable(1, 8);
    game.press(Key::F5);
    game.press(Key::F2);
    game.waitForMap();
    EXPECT_EQ(game.system().GetVariable(1), 7);
}

TEST_F(TestPlay, ABattleTestSetsUpItsPartyAndItsScene) {
    game.settings.battleType = Rom::GameSettings::BattleType::MODERN;
    Rom::Map& cave = game.addMap("Cave");
    const Guid area = cave.areaBattleSettings.emplace_back().guId;
    const auto& ben = game.add<Rom::Hero>("Ben");
    const Guid slime = game.add<Rom::Monster>("Slime").guId;
    auto& helmet = game.add<Rom::Item>("Helmet");
    helmet.setType(Rom::ItemType::HEAD);
    helmet.equipable->defense = 6;

    // {0} is used twice: the cave is both the map to fight on and the background. Slime is the one
    // monster, and the area GUID picks the cave's battle settings.
    startWith({fmt::format("/BattleTest {0},GUID:{1} Level:3 Head:{2},GUID:{3} AREA-GUID:{4},POS:1 -2,BG:{0} 4 5",
                           cave.guId.toString(), ben.guId.toString(), helmet.guId.toString(), slime.toString(),
                           area.toString())});
    EXPECT_EQ(game.main().getScenes(), Scenes::BATTLE_TEST);
    // A battle test does not count as test play.
    EXPECT_FALSE(game.main().IsTestPlayMode());
    ASSERT_EQ(game.party().members.size(), 1u);
    const GameData::Hero& member = *game.party().members[0];
    // The defense of 6 comes from the helmet, so it shows that the item was put on and its effect
    // worked out, not merely stored.
    EXPECT_EQ(std::tie(member.rom->name, member.level, member.equipmentEffect.defense), std::tuple("Ben", 3, 6));

    const BattleTestScene& scene = *game.main().battleTestScene;
    // Addresses are compared, so a copy of the settings would not pass.
    EXPECT_EQ(scene.BattleSetting, &game.live(cave).areaBattleSettings.at(0));
    EXPECT_THAT(scene.BattleMonsters, ElementsAre(slime));
    EXPECT_THAT(scene.layout, ElementsAre(Point{1, -2}));
    EXPECT_EQ(scene.battleBg.value().bgRom, &game.live(cave));
}

TEST_F(TestPlay, ABattleTestWithAnUnknownHeroOrMapIsRefused) {
    const std::string map = game.map.guId.toString(), hero = game.hero.guId.toString();
    const std::string unknown = testGuid(99).toString();
    EXPECT_THROW(startWith({fmt::format("/BattleTest {},GUID:{}", map, unknown)}), FormatError);
    EXPECT_THROW(startWith({fmt::format("/BattleTest {},GUID:{}", unknown, hero)}), FormatError);
    // The same line with both GUIDs known is accepted, which pins the two failures above on the
    // unknown one.
    EXPECT_NO_THROW(startWith({fmt::format("/BattleTest {},GUID:{}", map, hero)}));
}

} // namespace
} // namespace Tavek::Testing
