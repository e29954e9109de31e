/*
 * Plays short command lists in which each mark that is reached adds its letters to a trace, so the
 * trace shows the path that control took. Single conditions are judged through holds instead. The
 * last tests run one event from another and check whose character it moves, how it pauses and how
 * many frames the caller waits.
 */
#include "../ScriptTest.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using Flow = ScriptTest;

const Command loopStart(LOOP), loopEnd(ENDLOOP), leave(BREAK), otherwise(ELSE), endIf(ENDIF);

Command label(int id) {
    return Command(LABEL, id);
}

Command jumpTo(int id) {
    return Command(JUMP, 0, id);
}

// The closing 1 means "at least" in the numbering of IFVARIABLE. In that of IF the same number
// means "not equal".
Command ifAtLeast(int variable, int value) {
    return Command(IFVARIABLE, variable, value, 1);
}

TEST_F(Flow, BranchesLoopsAndLabels) {
    // In the first case variable 1 is 0, so the outer condition fails and the nested block is
    // skipped together with its own ELSE, which gives "ce". In the second, the inner loop runs
    // twice and then once, because variable 1 keeps counting across the outer passes: i, i, o, i,
    // o. A BREAK or ENDLOOP outside a loop is simply passed over. JUMP with a first argument of 1
    // takes the label's number from a variable: variable 5 holds 1, so label 1 is the target and
    // not label 5.
    const std::pair<const char*, Lines> cases[] = {
        {"ce",
         {ifAtLeast(1, 1), ifAtLeast(1, 0), mark("a"), otherwise, mark("b"), endIf, otherwise, mark("c"), endIf,
          mark("e")}},
        // BREAK leaves the inner loop alone.
        {"iioio!",
         {loopStart, loopStart, mark("i"), countUp(1), ifAtLeast(1, 2), leave, endIf, loopEnd, mark("o"),
          ifAtLeast(1, 3), leave, endIf, loopEnd, mark("!")}},
        {"!", {loopStart, leave, loopStart, mark("x"), loopEnd, mark("y"), loopEnd, mark("!")}},
        {"aab", {leave, loopStart, mark("a"), countUp(1), ifAtLeast(1, 2), leave, endIf, loopEnd, mark("b")}},
        {"a", {loopEnd, mark("a")}},
        // Into a loop that has not begun.
        {"bab",
         {jumpTo(1), loopStart, mark("a"), label(1), mark("b"), countUp(1), ifAtLeast(1, 2), leave, endIf, loopEnd}},
        // Out of an inner loop, after which ENDLOOP belongs to the outer one.
        {"abab",
         {loopStart, mark("a"), loopStart, jumpTo(1), loopEnd, label(1), mark("b"), countUp(1), ifAtLeast(1, 2), leave,
          endIf, loopEnd}},
        {"aaa", {label(1), mark("a"), countUp(1), ifAtLeast(1, 3), otherwise, jumpTo(1), endIf}},
        // A label behind that never ran is not found, unless a BREAK has passed it.
        {"b!", {jumpTo(7), label(3), mark("a"), label(7), mark("b"), jumpTo(3), mark("!")}},
        {"a", {loopStart, leave, label(3), mark("a"), Command(END), loopEnd, jumpTo(3), mark("!")}},
        {"ab", {jumpTo(100), mark("a"), label(100), mark("b")}},
        {"b", {countUp(5), Command(JUMP, 1, 5), label(5), mark("a"), label(1), mark("b")}},
        {"ab", {Command(CHOICES, -1, "x"), mark("a"), endIf, Command(CHOICES, 2, "x"), mark("b"), endIf}},
    };
    startOnMap();
    for (int index = 0; const auto& [trace, lines] : cases) {
        // The cases count up in variable 1 and expect it to start at 0.
        system().Variables = {};
        EXPECT_EQ(traceOf(lines), trace) << "case " << index++;
    }
}

TEST_F(Flow, TheTwoVariableConditionsNumberTheirComparisonsDifferently) {
    startOnMap();
    system().Variables[2] = 5;
    // Tries variable 1 at 4, 5 and 6 and writes one character for each, so "-TT" reads as "at
    // least 5".
    const auto truthAround5 = [&](const Command& condition) {
        std::string truth;
        for (const int value : {4, 5, 6}) {
            system().Variables[1] = value;
            truth += holds(condition) ? 'T' : '-';
        }
        return truth;
    };
    // The order is equal, not equal, at least, at most, greater, less; the unknown number 6 is
    // never true.
    const char* general[] = {"-T-", "T-T", "-TT", "TT-", "--T", "T--", "---"};
    // The order is equal, at least, at most, not equal, greater, less; here the unknown number 6
    // is true.
    const char* special[] = {"-T-", "-TT", "TT-", "T-T", "--T", "T--", "TTT"};
    for (int comparison = 0; comparison < 7; ++comparison) {
        EXPECT_EQ(truthAround5(Command(IF, 1, 1, 0, 5, comparison)), general[comparison]);
        // An operand kind of 1 names a variable, and variable 2 holds 5, so the answers must match
        // those for the literal 5.
        EXPECT_EQ(truthAround5(Command(IF, 1, 1, 1, 2, comparison)), general[comparison]);
        EXPECT_EQ(truthAround5(Command(IFVARIABLE, 1, 5, comparison)), special[comparison]);
    }
}

TEST_F(Flow, ConditionsReadTheGamesState) {
    auto& sword = add<Rom::Item>("Sword");
    // Rom data is filled in before the map starts, while the party and the switches are changed in
    // the running game below.
    hero.equipments.weapon = sword.guId;
    hero.power = 17;
    const Guid stranger = add<Rom::Hero>("Bo").guId;
    startOnMap();
    party().SetMoney(100);
    party().AddItem(sword.guId, 1);
    // One of the three slots is taken by the sword, so two are free: IF_INVENTORY_EMPTY holds for
    // 2 and fails for 3.
    party().inventoryMax = 3;
    // An event's own switch is stored under that event's id, and the conditions below are judged
    // as the villager's.
    system().SetSwitch(LOCAL, true, villager.guId);
    system().StrVariables[1] = "lantern";
    leader().statusAilments = GameData::Hero::StatusAilments::POISON;

    // The hero wears one sword and the inventory holds another. The IF row that compares the count
    // with 1 holds and the plain IFITEM row that asks for 2 fails, so a worn item is not counted.
    // For "lantern", mode 1 accepts its beginning "lan" and mode 3 the piece "ant" from its
    // middle.
    const std::pair<Command, bool> cases[] = {
        {Command(IFSWITCH, LOCAL, 0), true},
        {Command(IFSWITCH, LOCAL, 1), false},
        {Command(IF, 0, 3, 1), true},
        {Command(IF, 2, 0, 100, 0), true},
        {Command(IF, 3, sword.guId, 0, 1, 0), true},
        {Command(IF, 4, stranger, 0), false},
        {Command(IF, 5, hero.guId, 6, 0, 17, 0), true},
        {Command(IF, 5, hero.guId, 4, 0, 17, 0), false},
        {Command(IF, 5, hero.guId, 0, 0, 0), true},
        {Command(IF, 5, hero.guId, 0, 1, 0), false},
        {Command(IF, 5, stranger, 1, 0, 0, 0), true},
        {Command(IFITEM, sword.guId, 2, 0), false},
        {Command(IFITEM, sword.guId, 2, 0, 1), false},
        {Command(IFITEM, sword.guId, 2, 0, 0), true},
        {Command(IFMONEY, 100, 0), true},
        {Command(IFMONEY, 100, 1), false},
        {Command(IFMONEY, 500, 2), true},
        {Command(IFPARTY, hero.guId, 0), true},
        {Command(IFPARTY, stranger, 1), true},
        {Command(IF_STRING_VARIABLE, 1, "lan", 0), false},
        {Command(IF_STRING_VARIABLE, 1, "lan", 1), true},
        {Command(IF_STRING_VARIABLE, 1, "lan", 2), false},
        {Command(IF_STRING_VARIABLE, 1, "ant", 3), true},
        {Command(IF_STRING_VARIABLE, 256, "", 0), true},
        {Command(IF_STRING_VARIABLE, -1, "Ada", 0, hero.guId), true},
        {Command(IF_INVENTORY_EMPTY, 2), true},
        {Command(IF_INVENTORY_EMPTY, 3), false},
        {Command(IF_INVENTORY_EMPTY), true},
        {Command(BTL_IFBATTLE), false},
        {Command(BTL_IFMONSTER, Guid(), 1), false},
    };
    for (int index = 0; const auto& [condition, expected] : cases)
        EXPECT_EQ(holds(condition), expected) << "case " << index++;
}

TEST_F(Flow, ACalledCommonEventActsForItsCaller) {
    // MOVE names no target here, so it moves the event that made the call, which is the villager.
    const auto& common = addCommonEvent(Trigger::NONE, {Line::wait(3), Command(MOVE, 1, 2), mark("c")});
    startOnMap();
    EXPECT_EQ(traceOf({call(common), mark("!")}), "c!");
    EXPECT_EQ(villagerChr().getCell(), (Point{1, 2}));

    // EXEC with 0 does not wait. The common event is paused before its three frames are over, so
    // "1" comes first, and "c" appears only after RESUME.
    EXPECT_EQ(traceOf({Command(EXEC, common.guId, 0), Command(PAUSE, common.guId), Line::wait(10), mark("1"),
                       Command(RESUME, common.guId), Line::wait(10), mark("2")}),
              "1c2");
}

TEST_F(Flow, AnAwaitedSerialScriptIsSteppedOnceAFrameWhereverItStands) {
    const Lines lines{Line::wait(10), mark("c")};
    const auto& called = addEvent({1, 1}, Trigger::TALK, lines);
    startOnMap();
    for (const bool callerFirst : {false, true}) {
        const Runner caller = launch({call(called), mark("!")});
        // The order of the runners decides whether the caller or the called script is stepped
        // first in a frame, so both orders are tried.
        if (callerFirst)
            mapScene().runnerDic.bringToFront(*caller);
        // Ten frames are the wait itself. Were the called script stepped by its caller as well as
        // by the scene, the count would fall well below 11.
        EXPECT_NEAR(finish(caller), 12, 1);
        EXPECT_EQ(takeTrace(), "c!");
        EXPECT_EQ(mapScene().playerLocked, 0);
    }
}

} // namespace
} // namespace Tavek::Engine
