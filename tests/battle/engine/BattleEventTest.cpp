/*
 * Runs event commands inside a battle and checks their effect on combatants, turn flow and the
 * map. Events reach the battle in two ways: atStart() and addBattleEvent() register them before it
 * begins, and run() pushes lines through a runner of its own in mid battle, which suits checking
 * one command at a time. read() builds on run() to fetch a value through variable 1. Several tests
 * end with a walk on the map, because battle and map each keep lock counts and a lock left over
 * would hold the player still.
 */
#include <climits>

#include <gmock/gmock.h>

#include "battle/engine/BattleEventController.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer.h"
#include "support/BattleGame.h"
#include "support/Pictures.h"
#include "ui/event/MessageWindow.h"

namespace Tavek::Engine {
namespace {

using namespace Testing;
using Code = Rom::Script::Command::FuncType;
using Source = Rom::Script::Command::VarSourceType;
using Value = Rom::Script::Command::VarHeroSourceType;
using Result = BattleResultState;
using Ailments = GameData::Hero::StatusAilments;
using Host::Key;
using testing::ElementsAre;

// Operands.
enum Whom { BY_HERO, BY_PLACE, BY_SLOT };
// The values are script operands, so the order of the names is fixed: ORDER_SKILL has to be 4.
enum Order { ORDER_ATTACK, ORDER_GUARD, ORDER_CHARGE, ORDER_NOTHING, ORDER_SKILL };
enum AilmentIndex { INDEX_POISON, INDEX_SLEEP, INDEX_DOWN = 5 };
enum Exit { TO_TITLE, GAME_OVER };
constexpr bool HP = false, MP = true, GAIN = false, LOSS = true, SET = false, CLEAR = true, JOIN = false, LEAVE = true;

struct BattleEvents : testing::Test, BattleGame {
    BattleEventController& events() const { return *battle().battleEvents; }

    /// Runs lines in the battle, up to their end.
    void run(Lines lines) {
        const auto script = std::make_shared<Rom::Script>();
        script->trigger = Trigger::BATTLE_TURN;
        script->commands = nested(std::move(lines));
        const auto runner = std::make_shared<ScriptRunner>(events(), nullptr, script);
        // The runner is listed in the controller only while it runs; it goes in before Run() and
        // comes out after finish(), so that a later run() starts without it.
        events().runnerDic.Add(runner->key, runner);
        runner->Run();
        finish(runner);
        events().runnerDic.Remove(runner->key);
    }

    template <class... Operands>
    int read(Source source, Operands... operands) {
        // The result overwrites variable 1, so a test that counts in that variable can't call this
        // in between.
        run({Command(Code::BTL_VARIABLE, Command::VarDestType::VARIABLE, 1, source, operands...,
                     Command::OperatorType::ASSIGNMENT)});
        return variable(1);
    }

    /// An event that runs once, before the first turn.
    void atStart(Lines lines) { addBattleEvent(Trigger::BATTLE_START, std::move(lines)); }

    void expectThePlayerWalks() {
        step(2);
        EXPECT_EQ(mapScene().playerLocked, 0);
        const Point before = heroChr().getCell();
        walk(Key::LeftArrow);
        EXPECT_EQ(heroChr().getCell(), (Point{before.x - 1, before.y}));
    }

    static bool isShown(const BattleCharacterBase& who) { return who.imageAlpha > 0; }
    static std::pair<int, Ailments> healthOf(const BattleCharacterBase& who) { return {who.HitPoint, who.Status}; }

    Rom::Monster& slime = addMonster("Slime", 20);
    Rom::Monster& bat = addMonster("Bat", 30);
};

TEST_F(BattleEvents, RunAtTheirTriggersAndFollowThePhase) {
    // This id belongs to a monster and names no event; the listed events must run all the same.
    settings.battleEvents.push_back(slime.guId);
    atStart({Line::mark("start ")});
    addBattleEvent(Trigger::BATTLE_TURN, {Line::mark("turn ")});
    addBattleEvent(Trigger::BATTLE_PARALLEL, {Line::countUp(2)});
    Rom::Event& closing = addBattleEvent(Trigger::BATTLE_END, {Line::mark("early page")});
    // Two pages compete at the end. The second asks for battle phase 2 and, once that holds, is
    // the one that runs, so the early page stays out of the trace.
    Rom::Event::Condition& phase = addPage(closing, 0, Trigger::BATTLE_END, {Line::mark("end")}).condList.at(0);
    phase.type = Rom::Event::Condition::Type::COND_TYPE_BATTLE;
    phase.option = 2;

    fight({&slime});
    const int passes = variable(2);
    // Parallel events get one pass per step, so 10 steps add exactly 10.
    step(10);
    EXPECT_EQ(variable(2), passes + 10);
    playOut();
    EXPECT_EQ(takeTrace(), "start turn turn end");
    EXPECT_EQ(BattleEventController::lastBattleResult, 1);
    expectThePlayerWalks();
}

TEST_F(BattleEvents, AMessageHoldsTheTurnAndThePagesUntilItIsRead) {
    // The switch goes on before the message, so the page's condition already holds while the text
    // is up; only the unread message keeps it back.
    atStart({Line::switchOn(3), Line::say("Here they come!")});
    addPage(addBattleEvent(Trigger::NONE, {}), 3, Trigger::AUTO, {Line::mark("page")});
    encounter({&slime});
    step(300);
    EXPECT_EQ(battle().battleState, BattleState::Wait);
    EXPECT_TRUE(events().messageWindow->isVisible());
    EXPECT_EQ(takeTrace(), "");
    const Host::Bitmap shown = picture();
    keepPicture(shown, "battle-event-message");
    EXPECT_GT(countPixels(shown, near(WINDOW_COLOR)), 10'000);

    press(Key::Return);
    playTurn();
    EXPECT_TRUE(isChoosing());
    EXPECT_EQ(takeTrace(), "page");
}

TEST_F(BattleEvents, SummonMonstersIntoFreeAndTakenSlots) {
    // The hero's id names no monster, so slot 2 stays empty. Slot 1 is taken and the bat replaces
    // the slime; slot 3 is free and gets the given place with its fractions cut off, 2.9 to 2 and
    // -1.5 to -1.
    atStart({Command(Code::BTL_APPEAR, 2, hero.guId), Command(Code::BTL_APPEAR, 1, bat.guId),
             Command(Code::BTL_APPEAR, 3, slime.guId, true, 2.9f, -1.5f), Command(Code::BTL_IFMONSTER, bat.guId, 1),
             Line::mark("replaced"), Command(Code::ENDIF)});
    encounter({&slime});
    loadDice();
    // Keeps the first slime reachable after its slot passes to the bat, so that its disappearance
    // can be checked.
    const auto replaced = battle().enemyMonsterData.at(0);
    playTurn();

    EXPECT_EQ(takeTrace(), "replaced");
    ASSERT_EQ(battle().enemyMonsterData.size(), 2u);
    EXPECT_EQ(std::tuple(isShown(*replaced), isShown(monster(0)), isShown(monster(1))), std::tuple(false, true, true));
    EXPECT_EQ(std::pair(monster(1).UniqueID, monster(1).pos), std::pair(3, Point{2, -1}));
    EXPECT_THAT(member(0).enemyPartyMember, testing::ElementsAreArray(battle().enemyMonsterData));
    EXPECT_EQ(monster(1).friendPartyMember, member(0).enemyPartyMember);
    choose(GUARD);
    EXPECT_THAT(playTurn(), ElementsAre(testing::_, "Bat attacks!", "Slime attacks!"));
}

TEST_F(BattleEvents, ForceActionsForOneTurnAndTheLastOrderWins) {
    Rom::Skill& fire = addSkill("Fire", Rom::TargetType::ENEMY_ONE);
    fire.enemyEffect->hitpoint = 7;
    addMember("Ben");
    // The hero's guard order is overruled by the later skill order, and place 0 names nobody. Slot
    // 1 guards at 50, slot 2 idles without a message, and slot 3 is told to use a skill whose id
    // is a monster's, which gives the empty message.
    atStart({Command(Code::BTL_ACTION, BY_PLACE, 1, ORDER_GUARD, 100),
             Command(Code::BTL_ACTION, BY_HERO, hero.guId, ORDER_SKILL, fire.guId),
             Command(Code::BTL_ACTION, BY_PLACE, 2, ORDER_ATTACK), Command(Code::BTL_ACTION, BY_PLACE, 0, ORDER_ATTACK),
             Command(Code::BTL_ACTION, BY_SLOT, 1, ORDER_GUARD, 50),
             Command(Code::BTL_ACTION, BY_SLOT, 2, ORDER_NOTHING, true),
             Command(Code::BTL_ACTION, BY_SLOT, 3, ORDER_SKILL, bat.guId)});
    encounter({&bat, &slime, &slime});
    loadDice();
    EXPECT_THAT(playTurn(), ElementsAre(testing::StartsWith("Bat"), testing::HasSubstr("Fire"), "Ben attacks!", ""));
    // Fire's 7 is halved by the guard to 3.5 and cut to 3; Ben's blow takes the other 5 from the
    // bat's 30.
    EXPECT_EQ(monster(0).HitPoint, 30 - 3 - 5);
    EXPECT_EQ(member(0).HitPoint + member(1).HitPoint, 200);
    EXPECT_EQ(battle().commandSelectPlayer.get(), &member(0));
}

TEST_F(BattleEvents, AnOrderToWaitOrToGuardLeavesTheCursorAndWhatWasChosenBefore) {
    addMember("Ben");
    fight({&addMonster("Ogre", 500)});
    run({Command(Code::BTL_ACTION, BY_PLACE, 1, ORDER_NOTHING),
         Command(Code::BTL_ACTION, BY_PLACE, 2, ORDER_GUARD, 5)});
    attack();
    attack();
    // The orders take effect between Wait and PlayerTurnStart, so cursor, targets and command are
    // copied here for comparison.
    waitFor(BattleState::Wait);
    const CommandTargetSelecter& selector = *battle().battleViewer->commandTargetSelector;
    const BattleCharacters cursor = selector.All();
    const BattleCharacters aimedAt = member(0).targetCharacter;
    const Rom::BattleCommand* command = member(0).selectedBattleCommand;
    // Without these two checks the later comparisons could pass on empty lists.
    ASSERT_FALSE(cursor.empty());
    ASSERT_FALSE(aimedAt.empty());

    waitFor(BattleState::PlayerTurnStart);
    EXPECT_EQ(member(0).selectedBattleCommandType, BattleCommandType::Nothing);
    EXPECT_EQ(member(0).selectedBattleCommand, command);
    EXPECT_EQ(member(0).targetCharacter, aimedAt);
    EXPECT_EQ(member(1).selectedBattleCommandType, BattleCommandType::Guard);
    EXPECT_EQ(member(1).selectedBattleCommand->power, 5);
    EXPECT_THAT(member(1).targetCharacter, ElementsAre(battle().playerData[1]));
    EXPECT_EQ(selector.All(), cursor);
}

TEST_F(BattleEvents, AnOrderedSkillThatIsNotThereIsTriedAndDoesNothing) {
    Rom::Monster& ogre = addMonster("Ogre", 500);
    fight({&ogre});
    run({Command(Code::BTL_ACTION, BY_PLACE, 1, ORDER_SKILL, ogre.guId)});
    attack();
    waitFor(BattleState::Wait);
    const BattleCharacters aimedAt = member(0).targetCharacter;

    waitFor(BattleState::PlayerTurnStart);
    EXPECT_EQ(member(0).selectedBattleCommandType, BattleCommandType::Skill);
    EXPECT_EQ(member(0).selectedSkill, nullptr);
    EXPECT_EQ(member(0).targetCharacter, aimedAt);
    // Here the cursor is emptied, unlike with the orders to wait or to guard, while the targets
    // chosen by the player stay.
    EXPECT_EQ(battle().battleViewer->commandTargetSelector->Count(), 0);
    const int hitpoint = monster(0).HitPoint, magicpoint = member(0).MagicPoint;
    EXPECT_THAT(playTurn(), ElementsAre("", "Ogre attacks!"));
    EXPECT_EQ(monster(0).HitPoint, hitpoint);
    EXPECT_EQ(member(0).MagicPoint, magicpoint);
    EXPECT_TRUE(isChoosing());
}

TEST_F(BattleEvents, SwapMembersForThisBattleAlone) {
    const Rom::Hero& ben = addMember("Ben");
    settings.party.pop_back();
    // The first LEAVE comes while the hero is alone, and the loss of 35 still reaches him: 100 -
    // 35 = 65. The slime's id names no hero and Ben's second JOIN adds nobody, so after the last
    // LEAVE only Ben is left.
    atStart({Command(Code::PARTY, hero.guId, LEAVE), Command(Code::CHG_HPMP, hero.guId, HP, 35, LOSS),
             Command(Code::PARTY, slime.guId, JOIN), Command(Code::PARTY, ben.guId, JOIN),
             Command(Code::PARTY, ben.guId, JOIN), Command(Code::PARTY, hero.guId, LEAVE)});
    fight({&slime});
    ASSERT_EQ(battle().playerData.size(), 1u);
    EXPECT_EQ(std::tuple(member(0).battleStatusData.Name, member(0).viewIndex, isShown(member(0))),
              std::tuple("Ben", 0, true));
    EXPECT_FALSE(events().existMember(hero.guId));
    EXPECT_EQ(leader().hitpoint, 65);

    playOut();
    EXPECT_EQ(party().members.size(), 1u);
    EXPECT_EQ(leader().hitpoint, 65);
    EXPECT_EQ(party().GetHero(ben.guId)->hitpoint, 90);
    expectThePlayerWalks();
}

TEST_F(BattleEvents, AFifthMemberIsRefused) {
    for (const char* name : {"Ben", "Cid", "Dot", "Eve"})
        addMember(name);
    // back() must be read before pop_back() below, or the order would name Dot, who is already in.
    // The hero and three friends fill the four places.
    atStart({Command(Code::PARTY, settings.party.back(), JOIN), Line::mark("went on")});
    settings.party.pop_back();
    fight({&slime});
    EXPECT_EQ(battle().playerData.size(), 4u);
    EXPECT_EQ(takeTrace(), "went on");
}

TEST_F(BattleEvents, ChangePointsAndAilmentsAndSetExactlyDown) {
    using enum Ailments;
    fight({&slime, &bat});
    // Each row goes on from the state the last one left. Index 6 names no ailment, and clearing a
    // knock-out that is not there changes nothing. Being knocked out empties the points and drops
    // sleep, and poison cannot take hold then. Clearing it gives 1 point back, so a loss of 1
    // fells the bat again, and a gain of INT_MAX stops at its 30 without overflowing.
    const std::tuple<Command, int, Ailments> monsterSteps[] = {
        {Command(Code::BTL_STATUS, BY_SLOT, 2, INDEX_SLEEP, SET), 30, SLEEP},
        {Command(Code::BTL_STATUS, BY_SLOT, 2, 6, SET), 30, SLEEP},
        {Command(Code::BTL_STATUS, BY_SLOT, 2, INDEX_DOWN, CLEAR), 30, SLEEP},
        {Command(Code::BTL_STATUS, BY_SLOT, 2, INDEX_DOWN, SET), 0, DOWN},
        {Command(Code::BTL_STATUS, BY_SLOT, 2, INDEX_POISON, SET), 0, DOWN},
        {Command(Code::BTL_STATUS, BY_SLOT, 2, INDEX_DOWN, CLEAR), 1, NONE},
        {Command(Code::BTL_HEAL, 2, MP, 5, LOSS), 1, NONE},
        {Command(Code::BTL_HEAL, 2, HP, 1, LOSS), 0, DOWN},
        {Command(Code::BTL_HEAL, 2, HP, INT_MAX, GAIN), 30, NONE},
    };
    for (int number = 0; const auto& [line, hp, status] : monsterSteps) {
        SCOPED_TRACE(number++);
        run({line});
        // isShown() looks at the alpha, which is only settled once the fade is over.
        stepUntil([&] { return battle().battleViewer->IsFadeEnd(); });
        EXPECT_EQ(healthOf(monster(1)), std::pair(hp, status));
        EXPECT_EQ(isShown(monster(1)), status != DOWN);
    }

    // Losing 500 of 100 stops at 0 and knocks out, and a gain of 5 is enough to stand up again.
    // CHG_STTAILM counts ailments in its own way: 1 is the knock-out, where BTL_STATUS uses 5.
    const std::tuple<Command, int, Ailments> memberSteps[] = {
        {Command(Code::CHG_STTAILM, hero.guId, INDEX_POISON, SET), 100, POISON},
        {Command(Code::CHG_HPMP, hero.guId, HP, 500, LOSS), 0, DOWN},
        {Command(Code::CHG_HPMP, hero.guId, HP, 5, GAIN), 5, NONE},
        {Command(Code::CHG_STTAILM, hero.guId, 1, SET), 0, DOWN},
        {Command(Code::FULLRECOV), 100, NONE},
    };
    for (const auto& [line, hp, status] : memberSteps) {
        run({line});
        EXPECT_EQ(healthOf(member(0)), std::pair(hp, status));
        // The displayed status runs after the real one, so wait until the controller is idle
        // before comparing it.
        stepUntil([&] { return !events().isBusy(); });
        EXPECT_EQ(member(0).battleStatusData.HitPoint, hp);
    }
}

TEST_F(BattleEvents, GrowthLastsForTheBattleAndEquipmentBeyondIt) {
    using Status = ScriptRunner::HeroStatusType;
    Rom::Item& sword = add<Rom::Item>("Sword");
    sword.setType(Rom::ItemType::WEAPON);
    sword.weapon->attack = 50;
    fight({&slime, &bat});
    party().AddItem(sword.guId, 1);

    // 100 - 40 leaves 60, and 100 more maximum makes 200, so the percentage read below is 30. A
    // last operand of 0 adds and 1 takes away; 500 off the speed stops at 0.
    run({Command(Code::CHG_HPMP, hero.guId, HP, 40, LOSS), Command(Code::EQUIP, hero.guId, 0, sword.guId),
         Command(Code::STATUS, hero.guId, Status::HITPOINT, 100, 0),
         Command(Code::STATUS, hero.guId, Status::SPEED, 500, 1)});
    EXPECT_EQ(read(Source::HERO_STATUS, hero.guId, Value::ATTACKPOWER), 75);
    EXPECT_EQ(read(Source::BATTLE_STATUS_PARTY, 1, Value::HP_PERCENT), 30);
    EXPECT_EQ(read(Source::BATTLE_STATUS_PARTY, 2, Value::HITPOINT), 0);
    EXPECT_EQ(read(Source::BATTLE_STATUS_MONSTER, 2, Value::HITPOINT), 30);
    EXPECT_EQ(read(Source::BATTLE_STATUS_MONSTER, 3, Value::HITPOINT), 0);
    EXPECT_EQ(member(0).SpeedBase, 0);
    EXPECT_EQ(events().getStatus(Command::IfHeroSourceType::POWER, 0, leader()), 25);

    playOut();
    // The raised maximum is gone after the battle, back from 200 to 100, while the sword stays in
    // hand.
    EXPECT_EQ(std::pair(leader().maxHitpoint, leader().equipmentEffect.attack), std::pair(100, 50));
}

TEST_F(BattleEvents, ASkillsCommonEventRunsInTheBattleAndGoesBackToTheMap) {
    Rom::Skill& call = addSkill("Call", Rom::TargetType::ENEMY_ONE);
    // The same event takes one branch in battle and the other on the map; the wait of 50 checks
    // that the turn holds on until the harm has been done.
    call.option.commonExec =
        addCommonEvent(Trigger::TALK,
                       nested({Command(Code::BTL_IFBATTLE), Line::wait(50), Command(Code::BTL_HEAL, 2, HP, 4, LOSS),
                               Command(Code::ELSE), Line::mark("on the map"), Command(Code::ENDIF)}))
            .guId;
    fight({&slime, &bat});
    run({Command(Code::BTL_HEAL, 1, HP, 20, LOSS)});
    for (const int hpLeft : {26, 22}) {
        useFirst(SKILLS);
        playTurn();
        EXPECT_EQ(monster(1).HitPoint, hpLeft);
    }
    EXPECT_EQ(read(Source::BATTLE_SKILL_TARGET), 1);
    playOut();
    expectThePlayerWalks();
    EXPECT_EQ(traceOf({Command(Code::EXEC, call.option.commonExec, true)}), "on the map");
}

TEST_F(BattleEvents, ABorrowedEventThatIsStillRunningTakesItsLockBackToTheMap) {
    const Rom::Event& serial = addCommonEvent(Trigger::AUTO, {Line::countUp(5)});
    const Rom::Event& ticking = addCommonEvent(Trigger::PARALLEL, {Line::countUp(4)});
    atStart({Command(Code::EXEC, ticking.guId, false)});
    fight({&slime});
    EXPECT_TRUE(isChoosing());

    const int mapLocks = mapScene().playerLocked;
    events().startFromAction(ticking.guId);
    events().startFromAction(serial.guId);
    // Only the AUTO event locks the player, and while the battle lasts that lock is counted by the
    // controller, not by the map. term() hands it over, so the map's count rises by 1.
    EXPECT_EQ(std::pair(mapScene().playerLocked, events().playerLocked), std::pair(mapLocks, 1));
    events().term();
    EXPECT_EQ(std::pair(mapScene().playerLocked, events().playerLocked), std::pair(mapLocks + 1, 0));
}

TEST_F(BattleEvents, TheEventThatBeganTheBattleCannotBeCalledFromIt) {
    // The duel is still waiting at its BATTLE line while it is called from the start event and
    // from a skill; both calls must come to nothing, and the mark is left once, when the battle is
    // over.
    const Rom::Event& duel = addCommonEvent(Trigger::TALK, {Command(Code::BATTLE, 1, slime.guId), Line::mark("after")});
    atStart({Command(Code::EXEC, duel.guId, false)});
    addSkill("Again", Rom::TargetType::SELF).option.commonExec = duel.guId;
    startOnMap();
    loadDice();
    launch({Command(Code::EXEC, duel.guId, false)});
    waitFor(BattleState::SelectPlayerBattleCommand);
    useFirst(SKILLS);
    playTurn();
    EXPECT_EQ(takeTrace(), "");
    attack();
    playTurn();
    attack();
    playOut();
    expectThePlayerWalks();
    EXPECT_EQ(takeTrace(), "after");
}

TEST_F(BattleEvents, StopTheBattleAsAnEscapeAndLockTheCommands) {
    addBattleEvent(Trigger::BATTLE_END, {Line::mark("end")});
    fight({&slime});
    run({Command(Code::SW_PLLOCK)});
    press(Key::Return);
    EXPECT_EQ(battle().battleCommandState, SelectBattleCommandState::CommandSelect);

    run({Command(Code::BTL_STOP)});
    playTurn();
    EXPECT_EQ(battle().BattleResult, Result::Escape);
    EXPECT_EQ(BattleEventController::lastBattleResult, 3);
    EXPECT_EQ(takeTrace(), "end");
    expectThePlayerWalks();
}

TEST_F(BattleEvents, AnExitEndsTheBattleAndItsEndEventsStillSpeak) {
    atStart({Command(Code::EXIT, GAME_OVER)});
    // The outcome is settled by the exit, yet the end events run in full, message included.
    addBattleEvent(Trigger::BATTLE_END, {Line::say("Alas."), Line::mark("end")});
    encounter({&slime});
    playOut();
    EXPECT_EQ(takeTrace(), "end");
    EXPECT_TRUE(mapScene().isGameOver);
}

TEST_F(BattleEvents, AnExitInTheEndEventsOnlyReplacesTheOutcome) {
    addBattleEvent(Trigger::BATTLE_END, {Line::mark("end"), Command(Code::EXIT, GAME_OVER)});
    // One ending is a win by taking the slime's 20 points, the other a stop; the exit turns both
    // into a game over, and the single mark shows that the end events are not run again.
    for (const Command& ending : {Command(Code::BTL_HEAL, 1, HP, 20, LOSS), Command(Code::BTL_STOP)}) {
        startOnMap();
        fight({&slime});
        run({ending});
        playOut();
        EXPECT_EQ(takeTrace(), "end");
        EXPECT_EQ(battle().BattleResult, Result::Lose_GameOver);
        EXPECT_EQ(BattleEventController::lastBattleResult, 2);
        EXPECT_TRUE(mapScene().isGameOver);
    }
}

TEST_F(BattleEvents, AnExitCanLeadToTheTitle) {
    atStart({Command(Code::EXIT, TO_TITLE)});
    encounter({&slime});
    playTurn();
    EXPECT_EQ(battle().BattleResult, Result::Escape_ToTitle);
    waitForTitle();
}

// The host has no map engine and no map drawer, and in 2D no map and no actors either.
TEST_F(BattleEvents, CommandsMadeForTheMapRunToTheirEndAndLeaveItAlone) {
    // The cave gives the transfer a real destination, so that staying on the old map is not just a
    // failed lookup.
    const Rom::Map& cave = addMap("Cave");
    constexpr int UP = 0, LEFT = 2;
    atStart({Command(Code::PLROTATE, LEFT),
             Command(Code::PLWALK, UP),
             Command(Code::WALK, UP),
             Command(Code::ROTATE, UP),
             Command(Code::PLHIDE, 1),
             Line::transfer(cave, {1, 1}),
             Command(Code::MOVE, 2, 2),
             Command(Code::GRAPHIC, hero.graphic),
             Command(Code::PLGRAPHIC, hero.guId, Guid(), hero.graphic, "wait"),
             Command(Code::BTL_SELECTOR, BY_SLOT, 1),
             Command(Code::EFFECT, Command::EffectTarget::HERO, Guid()),
             Command(Code::CAMERA, 0),
             Command(Code::SW_CAMLOCK),
             Command(Code::SCREEN_SHAKE, 100, 1, true),
             Command(Code::SCREEN_FLASH, 100),
             Command(Code::SW_ENCOUNTING, 0),
             Command(Code::SW_MENU, 0),
             Command(Code::SW_SAVE, 0),
             Command(Code::SW_DASH, 0),
             Command(Code::WALK_IN_ROWS, 1),
             Command(Code::SAVE),
             Command(Code::PLAYBGM, Guid(), 100, 100, 1),
             Command(Code::BATTLE, 1, bat.guId),
             Line::mark("done")});
    fight({&slime});
    EXPECT_EQ(takeTrace(), "done");
    playOut();
    EXPECT_EQ(mapScene().map->guId, map.guId);
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    EXPECT_FALSE(heroChr().isHiddenBy(MapCharacter::HideCauses::BY_EVENT));
    expectThePlayerWalks();
}

} // namespace
} // namespace Tavek::Engine
