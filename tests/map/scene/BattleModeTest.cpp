/*
 * Checks how walking on a map turns into a battle, and how the map takes over again afterwards.
 * The records are filled before startOnMap builds the game from them; later changes go through
 * live() or main().data to reach the running game. A test walks right until the scene reports a
 * battle, writes the result into the battle's manager and runs one frame, in which the map acts on
 * it. Music, tint, locks, rewards and revival are then compared.
 */
#include <gmock/gmock.h>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/rom/Monster.h"
#include "map/scene/MapEngine.h"
#include "platform/audio/Audio.h"
#include "support/FieldGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using GameOverType = GameData::GameOverSettings::GameOverType;
using Result = BattleSequenceManager::BattleResultState;

/// The map's side of a battle. The fight itself is left out: the tests write its result.
class BattleMode : public testing::Test, public FieldGame {
protected:
    BattleMode() {
        settings.party.push_back(add<Rom::Hero>("Bo").guId);
        map.mapBgm = fieldMusic.guId;
        map.mapBgs = birds.guId;
        settings.battleBgm = battleMusic.guId;
    }

    /// A battle with that monster after exactly that many steps.
    static void haunt(Rom::Map::BattleSetting& setting, const Rom::Monster& monster, int steps) {
        // One entry takes the chance out of who comes, and equal limits take it out of when.
        setting.encounts = {{1, monster.guId}};
        setting.encountMinSteps = setting.encountMaxSteps = steps;
    }

    Rom::Map::AreaBattleSetting& addArea(Rectangle cells) {
        auto& area = map.areaBattleSettings.emplace_back();
        area.areaRect = cells;
        return area;
    }

    /// Walks right. 0 when the edge of the map comes first.
    int stepsToBattle() {
        // The step that brings the battle is counted too: a countdown of 1 gives 1, which leaves 0
        // free to mean that none came.
        for (int steps = 1; heroChr().getCell().x < MAP_SIDE - 1; ++steps) {
            walk(Key::RightArrow);
            if (mapScene().isBattle)
                return steps;
        }
        return 0;
    }

    // Needs a started game. Puts a battle one step ahead, walks into it, and sets hit points that
    // suit the result: both members stand after an escape, the second alone after a win, nobody
    // after a defeat.
    void fightAndEndWith(Result result) {
        haunt(live(map).mapBattleSetting, slime, 1);
        // The countdown that is running was drawn before the setting changed, so it has to be
        // drawn again.
        mapScene().mapEngine->genEncountStep();
        ASSERT_EQ(stepsToBattle(), 1);
        if (result != Result::Escape)
            party().members[0]->hitpoint = 0;
        if (result != Result::Escape && result != Result::Win)
            party().members[1]->hitpoint = 0;
        // Both are written before the step, because the map ends the battle once a result is there
        // and no effect is playing.
        battle().BattleResult = result;
        battle().IsPlayingBattleEffect = false;
        step();
    }

    BattleSequenceManager& battle() { return *mapScene().battleSequenceManager; }
    GameData::GameOverSettings& revival() { return main().data->start.gameOverSettings; }

    Rom::Monster& slime = add<Rom::Monster>("Slime");
    Rom::Monster& wolf = add<Rom::Monster>("Wolf");
    Resource::Bgm& fieldMusic = addSound<Resource::Bgm>("field");
    Resource::Bgm& battleMusic = addSound<Resource::Bgm>("battle");
    Resource::Bgs& birds = addSound<Resource::Bgs>("birds");
};

// The battle comes on step 3 although the area asks for 50, so the map's countdown runs on inside
// the area, yet the monsters are the area's wolves. The disabled area on the same cells must not
// hide the one after it.
TEST_F(BattleMode, TheFirstEnabledAreaChoosesTheMonstersAndTheShorterCountdownCarriesOver) {
    haunt(map.mapBattleSetting, slime, 3);
    addArea({6, 0, 4, 10}).enable = false;
    haunt(addArea({6, 0, 4, 10}), wolf, 50);
    startOnMap();
    EXPECT_EQ(stepsToBattle(), 3);
    // An empty list would let the loop below pass without a single comparison.
    ASSERT_FALSE(battle().enemyMonsterData.empty());
    for (const auto& enemy : battle().enemyMonsterData)
        EXPECT_EQ(enemy->monster, &live(wolf));
    EXPECT_EQ(mapScene().playerLocked, 1);
}

// The map's own setting has a countdown of 1 but no monsters, so its cells are safe. The area asks
// for 2 and the battle comes on step 4: two of the steps did not shorten the countdown.
TEST_F(BattleMode, StepsOnSafeGroundDoNotCount) {
    map.mapBattleSetting.encountMinSteps = map.mapBattleSetting.encountMaxSteps = 1;
    haunt(addArea({6, 0, 4, 10}), wolf, 2);
    startOnMap();
    EXPECT_EQ(stepsToBattle(), 4);
}

TEST_F(BattleMode, NoBattleStartsWhenEncountersAreOffOrNobodyComes) {
    haunt(map.mapBattleSetting, slime, 1);
    const std::function<void(Rom::Map::BattleSetting&)> obstacles[] = {
        [&](auto& setting) {
            setting.encountMinSteps = setting.encountMaxSteps = 0;
            mapScene().setEncountFlag(false);
        },
        [](auto& setting) { setting.encountPercent = 0; },
        [](auto& setting) { setting.encounts[0].weight = 0; },
    };
    for (const auto& obstacle : obstacles) {
        startOnMap();
        obstacle(live(map).mapBattleSetting);
        mapScene().mapEngine->genEncountStep();
        EXPECT_EQ(stepsToBattle(), 0);
        EXPECT_EQ(Audio::GetNowBgm()->rom, &live(fieldMusic));
    }
}

TEST_F(BattleMode, TheMapsMusicAndTintAreSetAsideAndComeBack) {
    haunt(map.mapBattleSetting, slime, 1);
    startOnMap();
    const auto playing = Audio::GetNowBgm();
    const Color dusk{30, 0, 0, 30};
    mapScene().SetScreenColor(dusk);
    ASSERT_EQ(stepsToBattle(), 1);
    EXPECT_EQ(Audio::GetNowBgm()->rom, &live(battleMusic));
    EXPECT_EQ(Audio::GetNowBgs(), nullptr);
    EXPECT_EQ(mapScene().screenColor, Color(0, 0, 0, 64));

    battle().BattleResult = Result::Escape;
    battle().IsPlayingBattleEffect = false;
    step();
    // The step has already ended the battle and resumed the music, so this second call must change
    // nothing.
    mapScene().mapEngine->ResumeMapBGM();
    EXPECT_EQ(Audio::GetNowBgm(), playing) << "resumed, and not stopped by a second end";
    EXPECT_EQ(Audio::GetNowBgs(), &live(birds));
    EXPECT_EQ(mapScene().screenColor, dusk);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

// The direct call to EndBattleMode comes after the battle has ended: the money must grow by 30 and
// not by 60. The first member is down and gets no experience.
TEST_F(BattleMode, AWinRewardsThoseStandingOnce) {
    startOnMap();
    const int money = party().GetMoney();
    battle().DropMoney = 30;
    battle().GetExp = 2;
    fightAndEndWith(Result::Win);
    mapScene().EndBattleMode();
    EXPECT_EQ(party().GetMoney(), money + 30);
    EXPECT_EQ(party().members[0]->exp, 0);
    EXPECT_EQ(party().members[1]->exp, 2);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(BattleMode, EachKindOfDefeatEndsAsTheGameAsks) {
    struct Case {
        Result result;
        GameOverType type;
        bool gameOver;
        int firstHp, secondHp;
    };
    // Continuing brings both members back with 1 hit point, the simple revival only the first, and
    // type 3 is a game over like the first case.
    const Case cases[] = {
        {Result::Lose_GameOver, GameOverType::DEFAULT, true, 0, 0},
        {Result::Lose_Continue, GameOverType::DEFAULT, false, 1, 1},
        {Result::Lose_Advanced_GameOver, GameOverType::RIVIVAL, false, 1, 0},
        {Result::Lose_Advanced_GameOver, GameOverType{3}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        startOnMap();
        revival().gameOverType = c.type;
        fightAndEndWith(c.result);
        EXPECT_EQ(mapScene().isGameOver, c.gameOver);
        EXPECT_EQ(mapScene().playerLocked != 0, c.gameOver);
        EXPECT_EQ(party().members[0]->hitpoint, c.firstHp);
        EXPECT_EQ(party().members[1]->hitpoint, c.secondHp);
    }
}

TEST_F(BattleMode, TheAdvancedRevivalMovesThePartyInTheDarkAndThenRunsItsEvent) {
    auto& temple = addMap("Temple");
    auto& blessing = addCommonEvent(Trigger::NONE, {Line::countUp(1), Line::wait(20)});
    for (const Rom::Map* target : {&temple, &map}) {
        startOnMap();
        revival().gameOverType = GameOverType::ADVANCED_RIVIVAL;
        revival().mapGuid = target->guId;
        revival().x = revival().y = 2;
        revival().eventGuid = blessing.guId;
        fightAndEndWith(Result::Lose_Advanced_GameOver);

        // The move comes after about 60 frames, when the screen is black. Another 60 bring the
        // picture back, and then the event adds 1 to variable 1. Its wait of 20 frames keeps the
        // player locked until about frame 21.
        EXPECT_NEAR(stepUntil([&] { return heroChr().getCell() == Point{2, 2}; }), 60, 2);
        EXPECT_EQ(mapScene().screenColor, Colors::Black);
        EXPECT_EQ(mapScene().map, &live(*target));
        EXPECT_NEAR(stepUntil([&] { return variable(1) == 1; }), 60, 3);
        EXPECT_EQ(mapScene().screenColor, Colors::Transparent);
        EXPECT_NEAR(stepUntil([&] { return mapScene().playerLocked == 0; }), 21, 3);
        EXPECT_EQ(mapScene().runnerDic.getList().size(), 1);
    }
}

} // namespace
} // namespace Tavek::Testing
