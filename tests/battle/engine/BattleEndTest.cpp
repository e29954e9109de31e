/*
 * Plays battles to their end and checks what is left: the recorded outcome, the party's goods and
 * health, the map's locks and the script that started the fight. A test sets up monsters, members
 * and end events, starts the battle with fight() or a boss battle line, then enters commands and
 * advances it before reading results. The end runs in stages, an outcome, then the end events,
 * then the return to the map, so some tests look in between.
 */
#include <gmock/gmock.h>

#include "battle/engine/BattleEventController.h"
#include "support/BattleGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Ailments = GameData::Hero::StatusAilments;
using Code = Rom::Script::Command::FuncType;
using GameOverType = GameData::GameOverSettings::GameOverType;
using enum BattleResultState;

class BattleEnd : public testing::Test, public BattleGame {
protected:
    // With 1000 attack a single ogre blow empties the hero's 100 hit points, so a defeat takes one
    // turn.
    BattleEnd() { ogre.attack = 1000; }

    Rom::Monster& gnat = addMonster("Gnat", 1);
    Rom::Monster& ogre = addMonster("Ogre", 500);
};

TEST_F(BattleEnd, AVictoryBringsItsRewardsAndWoundsBackToTheMap) {
    addMember("Bo");
    const auto &herb = addPotion("Herb", 1), &gem = addPotion("Gem", 1);
    gnat.money = 7;
    gnat.exp = 2;
    gnat.dropItemA = herb.guId;
    gnat.dropItemAPercent = 100;
    gnat.dropItemB = gem.guId;
    gnat.dropItemBPercent = 99;
    ogre.money = 1000;
    // The ogre flees, so its 1000 money must not count: the two gnats alone pay 2 * 7 = 14 and
    // give 2 * 2 = 4 exp.
    ogre.actionList[0].action = Rom::Monster::ActionType::ESCAPE;
    fight({&gnat, &gnat, &ogre});
    const int money = party().GetMoney();
    // A weak pointer, because a shared one held here would itself keep the escaped monster alive.
    const std::weak_ptr<BattleCharacterBase> fled = battle().enemyMonsterData[2];
    member(0).MagicPoint = 3;
    member(0).Status = Ailments::POISON;
    attack();
    attack();
    playTurn();

    ASSERT_EQ(battle().battleState, BattleState::Result);
    // The phase already is Result, yet the outcome is still unrecorded; it turns to Win only while
    // the battle plays out.
    EXPECT_EQ(battle().BattleResult, NonFinish);
    playOut();
    EXPECT_EQ(battle().BattleResult, Win);
    EXPECT_EQ(party().GetMoney(), money + 14);
    EXPECT_EQ(party().GetItemNum(herb.guId), 2);
    EXPECT_EQ(party().GetItemNum(gem.guId), 0);
    EXPECT_EQ(leader().exp, 4);
    EXPECT_EQ(leader().hitpoint, 90);
    EXPECT_EQ(leader().magicpoint, 3);
    EXPECT_EQ(leader().statusAilments, Ailments::POISON);
    EXPECT_EQ(mapScene().playerLocked, 0);
    EXPECT_TRUE(battle().BattleResultWinEvents.empty());
    EXPECT_TRUE(fled.expired());
}

TEST_F(BattleEnd, OnlyPoisonAndTheKnockOutOutlastTheBattle) {
    addMember("Bo");
    fight({&gnat});
    member(0).Status = Ailments::POISON | Ailments::SLEEP;
    member(1).Status = Ailments::DOWN;
    battle().ApplyPlayerDataToGameData();
    EXPECT_EQ(party().members[0]->statusAilments, Ailments::POISON);
    EXPECT_EQ(party().members[1]->statusAilments, Ailments::DOWN);
}

TEST_F(BattleEnd, ADefeatEndsAsTheBattleAndTheGameAsk) {
    // A final battle with the default type leaves the hero at 0 hit points, while the two outcomes
    // without a game over on the map leave 1.
    const struct {
        bool isFinal;
        GameOverType type;
        BattleResultState result;
        int hitpoint;
    } cases[] = {
        {true, GameOverType::DEFAULT, Lose_GameOver, 0},
        {false, GameOverType::DEFAULT, Lose_Continue, 1},
        {true, GameOverType::RIVIVAL, Lose_Advanced_GameOver, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Each case needs a fresh start, since the first one leaves isGameOver set and the hero at
        // 0.
        startOnMap();
        main().data->start.gameOverSettings.gameOverType = c.type;
        fight({&ogre}, true, c.isFinal);
        attack();
        playTurn();
        EXPECT_EQ(battle().BattleResult, c.result);
        EXPECT_EQ(mapScene().isGameOver, c.result == Lose_GameOver);
        EXPECT_EQ(leader().hitpoint, c.hitpoint);
    }
}

TEST_F(BattleEnd, FallingTogetherIsADefeat) {
    auto& burst = addSkill("Burst", Rom::TargetType::ENEMY_ALL);
    burst.enemyEffect->hitpoint = 10;
    // The 10 damage fells the gnat and the same action takes its caster, so both sides are empty
    // at once.
    burst.option.selfDestruct = true;
    fight({&gnat});
    useFirst(SKILLS);
    playTurn();
    EXPECT_EQ(battle().BattleResult, Lose_GameOver);
}

TEST_F(BattleEnd, AMemberHealedButNotRevivedDoesNotKeepTheBattleGoing) {
    addMember("Bo");
    fight({&ogre});
    // Only the status changes and Bo keeps some hit points, so the defeat below holds only if the
    // battle judges by status.
    member(1).Status = Ailments::DOWN;
    attack();
    playTurn();
    EXPECT_EQ(battle().BattleResult, Lose_GameOver);
}

TEST_F(BattleEnd, PlayResumesWhenTheEndEventsReviveTheParty) {
    // The event runs after the hero falls, so its recovery undoes the defeat; the counter shows
    // each run, once now and once after the win, which makes 2.
    addBattleEvent(Trigger::BATTLE_END, {Line::countUp(1), Command(Code::FULLRECOV)});
    fight({&ogre});
    attack();
    playTurn();
    ASSERT_TRUE(isChoosing());
    EXPECT_EQ(member(0).HitPoint, 100);
    EXPECT_EQ(monster(0).selectedBattleCommandType, BattleCommandType::Undecided);

    monster(0).HitPoint = 1;
    attack();
    playOut();
    EXPECT_EQ(battle().BattleResult, Win);
    EXPECT_EQ(variable(1), 2);
}

TEST_F(BattleEnd, AnEndEventsGameOverReplacesAVictoryOrAnEscape) {
    constexpr int GAME_OVER = 1;
    addBattleEvent(Trigger::BATTLE_END, {Line::countUp(1), Command(Code::EXIT, GAME_OVER)});
    for (const Row row : {ATTACK, FLEE}) {
        startOnMap();
        fight({&gnat});
        choose(row);
        playOut();
        EXPECT_EQ(battle().BattleResult, Lose_GameOver);
        // 2 stands for a defeat here, where a plain win leaves 1.
        EXPECT_EQ(BattleEventController::lastBattleResult, 2);
        EXPECT_EQ(variable(1), 1);
    }
}

TEST_F(BattleEnd, TheOutcomeForScriptsIsTheOneFoundBeforeTheEndEvents) {
    constexpr bool HP = false, LOSS = true;
    // The loss of 9999 strikes the hero after the win was noted, so scripts still read 1 although
    // the battle itself becomes a game over.
    addBattleEvent(Trigger::BATTLE_END, {Command(Code::CHG_HPMP, hero.guId, HP, 9999, LOSS)});
    fight({&gnat});
    attack();
    playOut();
    EXPECT_EQ(battle().BattleResult, Lose_GameOver);
    EXPECT_EQ(BattleEventController::lastBattleResult, 1);
}

TEST_F(BattleEnd, AStopDuringCommandInputTakesNoFurtherCommand) {
    fight({&ogre});
    battle().battleEvents->battleStop();
    press(Host::Key::Return);
    EXPECT_EQ(battle().battleCommandState, SelectBattleCommandState::CommandSelect);
    playTurn();
    EXPECT_EQ(battle().BattleResult, Escape);

    // No startOnMap() in between: the second battle must not inherit the stop.
    fight({&gnat});
    EXPECT_EQ(member(0).UniqueID, 8);
    attack();
    playOut();
    EXPECT_EQ(battle().BattleResult, Win);
}

TEST_F(BattleEnd, ABossBattlesScriptBranchesOnTheOutcome) {
    constexpr bool survivesDefeat = true, forbidsEscape = false;
    const struct {
        const Rom::Monster& boss;
        Row row;
        // The word won follows only a victory; the final dot stands after ENDIF and shows that the
        // script went on in each case.
        const char* trace;
    } cases[] = {{gnat, ATTACK, "won."}, {ogre, FLEE, "else."}, {ogre, ATTACK, "else."}};
    loadDice();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Runner runner =
            launch({Command(Code::BOSSBATTLE, 1, c.boss.guId, survivesDefeat, forbidsEscape, 0, Guid(), Guid(), 0, 0),
                    Line::mark("won"), Command(Code::ELSE), Line::mark("else"), Command(Code::ENDIF), Line::mark(".")});
        stepUntil([&] { return mapScene().isBattle; });
        playTurn();
        choose(c.row);
        playOut();
        finish(runner);
        EXPECT_EQ(takeTrace(), c.trace);
        EXPECT_EQ(mapScene().playerLocked, 0);
    }
}

TEST_F(BattleEnd, ABossBattleThatEndsTheGameLeavesTheModalSlotButNotItsLine) {
    constexpr bool survivesDefeat = false, forbidsEscape = false;
    loadDice();
    const Runner runner =
        launch({Command(Code::BOSSBATTLE, 1, ogre.guId, survivesDefeat, forbidsEscape, 0, Guid(), Guid(), 0, 0),
                Line::mark("won"), Command(Code::ELSE), Line::mark("else"), Command(Code::ENDIF), Line::mark(".")});
    stepUntil([&] { return mapScene().isBattle; });
    EXPECT_EQ(mapScene().excludedScript.lock(), runner);
    playTurn();
    choose(ATTACK);
    playOut();
    step(30);

    EXPECT_EQ(battle().BattleResult, Lose_GameOver);
    EXPECT_TRUE(mapScene().isGameOver);
    // The local runner is still alive, so the slot can expire only by being cleared, not by the
    // script's death.
    EXPECT_TRUE(mapScene().excludedScript.expired());
    EXPECT_EQ(runner->state, ScriptRunner::ScriptState::Paused);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(BattleEnd, ANewGameInMidBattleLeavesNoCombatantBehind) {
    fight({&ogre});
    const std::weak_ptr<BattleCharacterBase> foe = battle().enemyMonsterData[0];
    main().DoReset(true, true);
    waitForMap();
    EXPECT_TRUE(foe.expired());
    EXPECT_FALSE(mapScene().isBattle);
}

} // namespace
} // namespace Tavek::Testing
