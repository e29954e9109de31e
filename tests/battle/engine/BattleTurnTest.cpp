/*
 * Plays whole battle turns and checks them by their messages, hit points and states. A test sets
 * up records, opens the battle, gives each member that is asked a command, and then lets playTurn
 * run and return the messages in order. Values in the records have to be set before the battle
 * opens, while ailments and hit points are changed on the battle characters afterwards. Loaded
 * dice fix the rolls for waking and escaping.
 */
#include <gmock/gmock.h>

#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer.h"
#include "support/BattleGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Action = Rom::Monster::ActionType;
using Ailments = GameData::Hero::StatusAilments;
using Rom::TargetType;

class BattleTurn : public testing::Test, public BattleGame {
protected:
    /// Starts the battle, and stops before the ailments of its first turn are rolled.
    void openWith(const Monsters& monsters, int percentRoll = 99) {
        encounter(monsters);
        // A sleeper wakes on rolls below 30, so the default of 99 keeps it asleep.
        loadDice(percentRoll);
        waitFor(BattleState::Wait);
    }

    // An ordinary blow from Ada takes 10, so 500 hit points leave the slime standing through these
    // tests.
    Rom::Monster& slime = addMonster("Slime", 500);
};

TEST_F(BattleTurn, TheOpeningFlashesAndHidesTheMapOnlyOnceItIsBlack) {
    encounter({&slime});
    EXPECT_EQ(battle().GetFadeScreenColor(), Colors::Gray);
    // stepUntil returns the number of steps taken: about 40 to reach black, then about 30 to clear
    // again.
    EXPECT_NEAR(stepUntil([&] { return battle().IsDrawingBattleScene; }), 40, 2);
    EXPECT_EQ(battle().GetFadeScreenColor(), Colors::Black);
    EXPECT_NEAR(stepUntil([&] { return battle().battleState == BattleState::BattleStart; }), 30, 1);
    EXPECT_EQ(battle().GetFadeScreenColor(), Colors::Transparent);
}

TEST_F(BattleTurn, EscapesGoFirstThenGuardsByNumberThenTheFastestWithMembersWinningTies) {
    addMember("Bo").speed = 1;
    addMember("Cy").speed = 20;
    slime.speed = 10;
    auto &shell = addMonster("Shell", 500), &hare = addMonster("Hare", 500);
    shell.actionList[0].action = Action::GUARD;
    hare.actionList[0].action = Action::ESCAPE;
    fight({&slime, &shell, &hare});
    // Members are asked in party order: Ada attacks, Bo guards and Cy charges. Bo is the slowest
    // but guards, so he precedes Cy's 20. Shell guards before Bo because monsters have the lower
    // numbers. Ada ties with the slime at 10 and goes first.
    attack();
    choose(GUARD);
    choose(CHARGE);
    EXPECT_THAT(playTurn(), ElementsAre("Hare runs away.", "Shell stands guard.", "Bo stands guard.",
                                        "Cy gathers strength.", "Ada attacks!", "Slime attacks!"));
    EXPECT_EQ(battle().enemyMonsterData.size(), 2);
    // Whoever runs away has to leave each member's own list of enemies too, not just the battle's.
    EXPECT_EQ(member(0).enemyPartyMember.size(), 2);
}

TEST_F(BattleTurn, AGuardLastsOneTurnAChargeTwoAndBuffsWearOff) {
    fight({&slime});
    member(0).SpeedEnhancement = 10;
    monster(0).MagicEnhancement = -1;
    choose(GUARD);
    playTurn();
    // The slime's blow of 10 is halved by the guard. In the next turn it takes the full 10, from
    // 95 to 85, since the guard has ended.
    EXPECT_EQ(member(0).HitPoint, 95);
    // One turn brings a buff and a debuff alike closer to zero, and the -1 stops at 0.
    EXPECT_EQ(member(0).SpeedEnhancement, 8);
    EXPECT_EQ(monster(0).MagicEnhancement, 0);

    choose(CHARGE);
    playTurn();
    EXPECT_EQ(member(0).HitPoint, 85);
    attack();
    playTurn();
    // An uncharged blow takes 10, which is 25 / 2.5. The charge raises 25 by half to 37, and 14.8
    // is cut to 14. It lasts through the turn after the charging one and is gone in the third.
    EXPECT_EQ(monster(0).HitPoint, 500 - 14) << "37 / 2.5";
    attack();
    playTurn();
    EXPECT_EQ(monster(0).HitPoint, 500 - 14 - 10);
}

TEST_F(BattleTurn, ThePanelsHitPointsRollDownAfterABlow) {
    slime.attack = 150;
    // The slime has to strike first, so that the first damage text is the one for Ada.
    slime.speed = 99;
    fight({&slime});
    attack();
    waitFor(BattleState::DisplayDamageText);
    EXPECT_EQ(member(0).battleStatusData.HitPoint, 100);
    step(16);
    // The blow takes 150 / 2.5 = 60. After 16 steps the panel has covered half of the way from 100
    // to 40.
    EXPECT_NEAR(member(0).battleStatusData.HitPoint, 70, 1);
    waitFor(BattleState::CheckCommandRecoveryStatus);
    EXPECT_EQ(member(0).battleStatusData.HitPoint, 40);
}

TEST_F(BattleTurn, ASleeperWakesThreeTimesInTenOrWhenHitAndThenLosesItsAction) {
    openWith({&slime}, 29);
    member(0).Status = Ailments::SLEEP | Ailments::POISON;
    // playTurn also stops when a member is asked for a command. Ada wakes before that point and so
    // can still choose, and only the sleep is taken from the status.
    EXPECT_THAT(playTurn(), ElementsAre("Ada wakes up."));
    EXPECT_EQ(member(0).Status, Ailments::POISON);

    loadDice(30);
    member(0).Status = Ailments::NONE;
    monster(0).Status = Ailments::SLEEP;
    choose(GUARD);
    EXPECT_THAT(playTurn(), ElementsAre("Ada stands guard.", "Slime is fast asleep."));
    attack();
    EXPECT_THAT(playTurn(), ElementsAre("Ada attacks!", "Slime wakes up."));
    // The slime was woken by the blow but did not strike back, so Ada is unhurt.
    EXPECT_EQ(member(0).HitPoint, 100);
}

TEST_F(BattleTurn, AConfusedMemberIsNotAskedAndMayHitItself) {
    slime.actionList.clear();
    openWith({&slime});
    member(0).Status = Ailments::CONFUSION;
    // No command is chosen before this, since the confused member's attack is picked for it. The
    // slime has no actions, so the 10 points lost come from Ada's own blow.
    EXPECT_THAT(playTurn(), ElementsAre("Ada is confused.", "Ada attacks!", "Ada can think clearly again.",
                                        "Slime watches and waits."));
    EXPECT_EQ(member(0).HitPoint, 90);
}

TEST_F(BattleTurn, PoisonHurtsAfterOnesOwnActionByAtLeastOne) {
    slime.hitpoint = 15;
    slime.poisonDamegePercent = 5;
    slime.actionList.clear();
    // The stray brace is no valid placeholder. The name still has to be filled in and the rest
    // shown as written.
    settings.glossary.battle_poison = "{0} {oops";
    fight({&slime});
    member(0).Status = monster(0).Status = Ailments::POISON;
    choose(CHARGE);
    EXPECT_THAT(playTurn(),
                ElementsAre("Ada gathers strength.", "Ada {oops", "Slime watches and waits.", "Slime {oops"));
    EXPECT_EQ(member(0).HitPoint, 90);
    // Five per cent of 15 is 0.75, which would be cut to 0, so the least loss of 1 applies.
    EXPECT_EQ(monster(0).HitPoint, 14);
}

TEST_F(BattleTurn, TheChanceOfEscapeGoesByWholeMultiplesOfTheSpeed) {
    // Ada's speed is 10. The rows fit a chance of 100 less 50 for each whole time it goes into the
    // monster's speed, never below 0, with a roll equal to the chance still succeeding: 19 / 10
    // counts as 1, so a roll of 50 escapes and 51 does not.
    const struct {
        int monsterSpeed, roll;
        bool escapes;
    } cases[] = {{9, 99, true}, {10, 50, true}, {19, 50, true}, {10, 51, false}, {20, 1, false}, {999, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        slime.speed = c.monsterSpeed;
        // Each row needs a new game, because the one before ended its battle or left it in
        // mid-fight.
        startOnMap();
        fight({&slime});
        loadDice(c.roll);
        choose(FLEE);
        // The first message is the command's own name, so the outcome is the second.
        EXPECT_EQ(playTurn().at(1), c.escapes ? "You got away." : "The way is blocked!");
        EXPECT_EQ(battle().BattleResult, c.escapes ? BattleResultState::Escape : BattleResultState::NonFinish);
    }
}

TEST_F(BattleTurn, AFailedEscapeCostsEveryMemberTheTurnAndMakesTheNextEasier) {
    addMember("Bo");
    addMember("Cy");
    slime.speed = 10;
    // A roll of 65 does three jobs: it leaves Ada asleep, fails the first escape at a chance of
    // 50, and passes the second, whose chance has grown.
    openWith({&slime}, 65);
    member(0).Status = Ailments::SLEEP;
    member(2).Status = Ailments::POISON;
    playTurn();
    ASSERT_EQ(battle().commandSelectPlayer->Name, "Bo");
    choose(FLEE);
    EXPECT_THAT(playTurn(),
                ElementsAre("Flee", "The way is blocked!", "Poison hurts Cy.", "Slime attacks!", "Ada wakes up."));
    ASSERT_EQ(battle().commandSelectPlayer->Name, "Ada");
    choose(FLEE);
    EXPECT_THAT(playTurn(), ElementsAre("Flee", "You got away."));
    // The damage is carried back to the hero on the map, and the player can move again.
    EXPECT_EQ(leader().hitpoint, 90);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(BattleTurn, AFallenMonsterDoesNotActAndItsAttackersTurnToAnother) {
    addMember("Bo");
    // Both members aim at the Gnat, which stands first. Ada fells it, so Bo's blow takes the slime
    // from 500 to 490.
    fight({&addMonster("Gnat", 1), &slime});
    attack();
    attack();
    EXPECT_THAT(playTurn(), ElementsAre("Ada attacks!", "Bo attacks!", "Slime attacks!"));
    EXPECT_EQ(monster(1).HitPoint, 490);
    EXPECT_LE(monster(0).imageAlpha, 0);
}

TEST_F(BattleTurn, AMonsterAimsWithTheTargetCursorAndLeavesItOnItsPick) {
    addMember("Bo");
    slime.aiPattern = Rom::Monster::AIPattern::TRICKY;
    fight({&slime});
    // The tricky one goes for the weakest.
    loadDice(0);
    member(1).HitPoint = 50;
    attack();
    attack();
    waitFor(BattleState::ReadyExecuteCommand);
    const CommandTargetSelecter& selector = *battle().battleViewer->commandTargetSelector;
    EXPECT_THAT(selector.All(), ElementsAre(battle().playerData[0], battle().playerData[1]));
    EXPECT_EQ(selector.CurrentSelectCharacter(), battle().playerData[1]);
    EXPECT_THAT(monster(0).targetCharacter, ElementsAre(battle().playerData[1]));
}

TEST_F(BattleTurn, ThoseWhoLeftOrFellArePassedOver) {
    auto &ghost = addMonster("Ghost", 500), &bat = addMonster("Bat", 500);
    fight({&slime, &ghost, &bat});
    // As an event would leave them: one fallen and out of sight with a forced action, one replaced in mid-turn.
    monster(1).HitPoint = 0;
    monster(1).Status = Ailments::DOWN;
    monster(1).imageAlpha = 0;
    monster(1).selectedBattleCommandType = BattleCommandType::Nothing;
    // The high speed would put the fallen ghost at the head of the turn, ahead of those who can
    // act.
    monster(1).SpeedBase = 99;
    choose(CHARGE);
    waitFor(BattleState::ReadyExecuteCommand);
    // The bat is last in the list. It is removed once the turn is under way, so its action has to
    // be dropped there.
    battle().enemyMonsterData.pop_back();
    EXPECT_THAT(playTurn(), ElementsAre("Ada gathers strength.", "Slime attacks!"));
}

TEST_F(BattleTurn, ASkillIsPaidForAsItIsCastOrFailsAndAMenuCommandsSkillIsFree) {
    auto& bolt = addSkill("Bolt", TargetType::ENEMY_ALL);
    bolt.enemyEffect->hitpoint = 30;
    bolt.option.consumptionMagicpoint = 10;
    auto& zap = add<Rom::BattleCommand>("Zap");
    zap.type = Rom::BattleCommand::CommandType::SKILL;
    zap.refGuid = bolt.guId;
    // Zap takes the place of the charge command, so choosing CHARGE now casts Bolt through the
    // menu.
    hero.battleCommandList[CHARGE] = zap.guId;
    fight({&slime, &slime});

    useFirst(SKILLS);
    EXPECT_EQ(playTurn().at(0), "Ada uses Bolt!");
    EXPECT_EQ(member(0).MagicPoint, 10);
    EXPECT_EQ(monster(1).HitPoint, 470);

    useFirst(SKILLS);
    // The skill was chosen with 10 points left and is short by one when it is cast. It then does
    // nothing, and the 9 points stay.
    member(0).MagicPoint = 9;
    playTurn();
    EXPECT_EQ(monster(1).HitPoint, 470);

    choose(CHARGE);
    EXPECT_EQ(playTurn().at(0), "Zap");
    EXPECT_EQ(member(0).MagicPoint, 9);
    // Zap works with 9 points although Bolt costs 10, and takes another 30 from 470.
    EXPECT_EQ(monster(0).HitPoint, 440);
}

TEST_F(BattleTurn, AnItemComesOutOfTheStockAsItIsWhenItIsUsed) {
    const auto& potion = addPotion("Potion", 30);
    slime.actionList.clear();
    fight({&slime});
    for (const int stockMeanwhile : {5, 0}) {
        party().SetItemNum(potion.guId, 2);
        member(0).HitPoint = 50;
        useFirst(ITEMS);
        // The stock is emptied and refilled after the choice. With 5 in stock one is used up,
        // leaving 4, and 50 + 30 makes 80. With none the potion has no effect and 50 stays.
        party().SetItemNum(potion.guId, 0);
        party().SetItemNum(potion.guId, stockMeanwhile);
        playTurn();
        EXPECT_EQ(party().GetItemNum(potion.guId), stockMeanwhile > 0 ? 4 : 0);
        EXPECT_EQ(member(0).HitPoint, stockMeanwhile > 0 ? 80 : 50);
    }
}

TEST_F(BattleTurn, FourMembersAndTheMonstersThatExistAreFieldedAndNumbered) {
    for (const char* name : {"Bo", "Cy", "Di"})
        addMember(name);
    auto& fifth = add<Rom::Hero>("Ed");
    // This record is never added to the game's data, so the encounter has to pass over it. The
    // second slime therefore gets number 2, not 3.
    const Rom::Monster unknown;
    startOnMap();
    party().AddMember(&live(fifth));
    // A member without hit points is still fielded and takes up one of the four places, but enters
    // as fallen.
    party().members[1]->hitpoint = 0;
    encounter({&slime, &unknown, &slime});
    ASSERT_EQ(battle().playerData.size(), 4);
    ASSERT_EQ(battle().enemyMonsterData.size(), 2);
    EXPECT_EQ(member(3).UniqueID, 10);
    EXPECT_EQ(monster(1).UniqueID, 2);
    EXPECT_TRUE(member(1).isDown());
}

} // namespace
} // namespace Tavek::Testing
