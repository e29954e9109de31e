/*
 * Starts the game with a battle test argument and plays on from the first command prompt through a
 * victory, a defeat and a battle in 3D. The tests hold on to the first battle's party member and
 * press Return until another object has taken its place, which is the sign that the next battle
 * has been set up.
 */
#include "battle/engine/BattleTestScene.h"

#include <gtest/gtest.h>

#include "battle/view/ModernGame.h"
#include "core/Text.h"
#include "map/data/MapData.h"
#include "support/BattleGame.h"
#include "support/Pictures.h"

namespace Tavek::Engine {
namespace {

using namespace Testing;
using Host::Key;

// The argument has to be in the options before start. The map scene is checked first in the
// condition, so the battle is not asked for its state until that scene exists.
void startTest(BattleGame& game, const std::string& argument) {
    game.options.gameArguments = {argument};
    game.start();
    game.stepUntil(
        [&] { return game.main().mapScene && game.battle().battleState == BattleState::SelectPlayerBattleCommand; });
}

// The limit turns an endless wait into a failure. A failed ASSERT leaves only this helper, so the
// calling test still runs on.
void pressUntil(TestGame& game, const std::function<bool()>& done) {
    for (int presses = 0; !done(); ++presses) {
        ASSERT_LT(presses, 2000);
        game.press(Key::Return);
    }
}

TEST(BattleTestScene, AVictoryLeadsToTheNextBattleWithAHealedParty) {
    BattleGame game;
    const Rom::Hero& ben = game.addMember("Ben");
    const Rom::Monster& slime = game.addMonster("Slime", 25);
    // The map comes first, then the party, then the monsters with a semicolon between them. The
    // slime is named twice and so makes two enemies.
    startTest(game, Text::formatAuthored("/BattleTest {0},GUID:{1},GUID:{2};GUID:{2}", game.map.guId.toString(),
                                         ben.guId.toString(), slime.guId.toString()));
    ASSERT_EQ(game.battle().playerData.size(), 1u);
    EXPECT_EQ(game.member(0).Name, "Ben");
    EXPECT_EQ(game.battle().enemyMonsterData.size(), 2u);

    const auto first = game.battle().playerData[0];
    pressUntil(game, [&] { return game.battle().playerData[0] != first; });
    // Ben has to be hurt in the first battle, or the full 100 in the next would not prove any
    // healing.
    EXPECT_LT(first->HitPoint, 100);
    EXPECT_EQ(game.member(0).HitPoint, 100);
    EXPECT_EQ(game.monster(1).HitPoint, 25);
    EXPECT_EQ(game.battle().BattleStartEvents.size(), 1u);
}

TEST(BattleTestScene, DrawsFromTheEncounterTableAndShowsADefeatUntilItIsConfirmed) {
    BattleGame game;
    Rom::Monster& dragon = game.addMonster("Dragon", 5000);
    // One blow from the dragon is enough to fell a member, and its 5000 hit points outlast the
    // single attack made below.
    dragon.attack = 5000;
    game.map.mapBattleSetting.encounts.push_back({.enemy = dragon.guId});
    game.files.write("res/system/gameover.png", Host::encodePng({100, 50, Colors::Green}));
    // With no map, party or monsters named, the enemy comes from the encounter table filled above.
    startTest(game, "/BattleTest");
    EXPECT_EQ(game.monster(0).Name, "Dragon");

    game.attack();
    game.stepUntil([&] { return game.battle().BattleResult == BattleResultState::Lose_GameOver; });
    // No key is pressed during these steps, so the defeat picture has to stay up by itself.
    game.step(200);
    const Host::Bitmap shown = game.picture();
    keepPicture(shown, "battle-test-defeat");
    // The exact count holds only if the picture is drawn whole, at its own size and with nothing
    // over it.
    EXPECT_EQ(countPixels(shown, near(Colors::Green)), 100 * 50);

    game.press(Key::Return);
    EXPECT_EQ(game.battle().BattleResult, BattleResultState::NonFinish);
    EXPECT_TRUE(game.member(0).isStanding());
    EXPECT_EQ(countPixels(game.picture(), near(Colors::Green)), 0);
}

TEST(BattleTestScene, In3DUsesTheFieldAndThePlacesThatItIsGiven) {
    ModernGame game;
    const Rom::Map& snow = game.addField("snow", {200, 220, 255});
    game.slime.hitpoint = 1;
    // POS gives the monster's place, and BG names the field's map followed by the centre, 8 and 9.
    startTest(game,
              Text::formatAuthored("/BattleTest {0},GUID:{1},GUID:{2},POS:1 -2,BG:{3} 8 9", game.map.guId.toString(),
                                   game.hero.guId.toString(), game.slime.guId.toString(), snow.guId.toString()));
    // This runs in the first battle and again in the one after it, so the places from the argument
    // have to outlast a restart.
    const auto expectTheField = [&] {
        EXPECT_EQ(game.view().drawer->getRom()->guId, snow.guId);
        EXPECT_EQ(BattleViewer3D::CenterOfField, (Vector2{8, 9}));
        EXPECT_EQ(ModernGame::placeOf(game.monsterActor(0)), (Point{1, -2}));
        game.step(100);
        const Host::Bitmap shown = game.picture();
        keepPicture(shown, "battle-test-3d");
        EXPECT_GT(countPixels(shown, shadeOf(ModernGame::SLIME_COLOR)), 100);
    };
    expectTheField();
    const auto first = game.battle().playerData[0];
    pressUntil(game, [&] { return game.battle().playerData[0] != first; });
    // The new party member exists before the new battle asks for a command, so the change of
    // object alone is too early to check the view.
    game.stepUntil([&] { return game.battle().battleState == BattleState::SelectPlayerBattleCommand; });
    expectTheField();
}

} // namespace
} // namespace Tavek::Engine
