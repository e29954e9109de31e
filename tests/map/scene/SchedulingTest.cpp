/*
 * Checks which scripts, windows and inputs get their turn in a frame, and which have to wait.
 * Scripts mostly count up variables, so the growth of a variable over some frames tells whether
 * its script ran, paused or ended. The control lock, playerLocked, is the state that ties things
 * together: running serial scripts hold it, while the hero, movement scripts, the menu and the
 * virtual pad react to it. Events are added before startOnMap; locks and exclusions are changed
 * while the map runs.
 */
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/input/InputCore.h"
#include "platform/input/pad/ControllerVirtual.h"
#include "script/ScriptRunner.h"
#include "support/FieldGame.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using namespace Line;
using enum FieldGame::Trigger;
using Host::Key;

// The cell the hero faces at the start, just below (4, 4), so that Return talks to an event there.
constexpr Point FACED{4, 5};

class Scheduling : public testing::Test, public FieldGame {
protected:
    /// How much a variable grows over some frames.
    int growthOf(int index, int frames = 10) {
        const int before = variable(index);
        step(frames);
        return variable(index) - before;
    }
};

TEST_F(Scheduling, SerialScriptsRunOneAfterTheOtherBesideParallelOnes) {
    addEvent({0, 0}, AUTO, {countUp(1), wait(30), countUp(1)});
    addEvent({1, 0}, AUTO, {countUp(2)});
    addEvent({2, 0}, PARALLEL, {countUp(3)});
    addEvent({3, 0}, AUTO_PARALLEL, {countUp(4)});
    startOnMap();

    // A parallel script starts over every frame, so ten frames give ten counts.
    EXPECT_EQ(growthOf(3), 10);
    walk(Key::UpArrow);
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    // Both serial scripts hold a lock, including the one still waiting for its turn.
    EXPECT_EQ(mapScene().playerLocked, 2);

    stepUntil([&] { return variable(1) == 2; });
    EXPECT_EQ(variable(2), 0) << "not in the frame in which the first one ends";
    step();
    EXPECT_EQ(variable(2), 1);
    // The AUTO_PARALLEL script has not counted yet, although the PARALLEL one has been running
    // beside the serial ones.
    EXPECT_EQ(variable(4), 0);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(Scheduling, MovementScriptsNeedTheLockAtExactlyZero) {
    FieldGame::Lines strolling;
    // Each wait(0) ends the frame, which gives one count per frame. A hundred rounds outlast the
    // frames stepped here, so a standstill is not the script's end.
    for (int i = 0; i < 100; ++i)
        strolling.insert(strolling.end(), {countUp(1), wait(0)});
    addEvent({0, 0}, PARALLEL_MV, strolling);
    startOnMap();
    EXPECT_EQ(growthOf(1), 10);

    mapScene().LockControl();
    EXPECT_EQ(growthOf(1), 0);
    mapScene().UnlockControl();
    // The second unlock takes the count to -1, which stops the script just as 1 does; the next
    // lock brings it back to 0.
    mapScene().UnlockControl();
    EXPECT_EQ(growthOf(1), 0);
    mapScene().LockControl();
    EXPECT_EQ(growthOf(1), 10);
}

TEST_F(Scheduling, ThePadShowsTheEventSetOnlyForALockOfOneOrMore) {
    startOnMap();
    const auto shownSet = [&] {
        // The pad's set is brought up to date by a frame, so one has to pass after each change of
        // the lock.
        step();
        return Input::sInstance->controller.virtualPad().currentSet();
    };
    using enum SharpQorIO::ControllerVirtual::ShowGadget;
    ASSERT_EQ(shownSet(), Walk);
    mapScene().LockControl();
    EXPECT_EQ(shownSet(), Event);
    mapScene().UnlockControl();
    mapScene().UnlockControl();
    EXPECT_EQ(shownSet(), Walk) << "a count below zero holds no lock";
}

TEST_F(Scheduling, NoPageChangesUnderARunningSerialScript) {
    auto& event = addEvent(FACED, TALK, {switchOn(1), wait(10)});
    // This page applies once switch 1 is on, which the first page's own script sees to.
    addPage(event, 1, PARALLEL, {countUp(1)});
    startOnMap();

    press(Key::Return);
    step(5);
    ASSERT_TRUE(system().GetSwitch(1));
    // The switch is on, but the script is still in its wait of 10 frames, and that holds the page.
    EXPECT_EQ(chr(event).currentPage, 0);
    step(10);
    EXPECT_EQ(chr(event).currentPage, 1);
    EXPECT_EQ(growthOf(1), 10);
}

TEST_F(Scheduling, TheExclusionRuleServesOneRunnerOrAllButOne) {
    auto& first = addEvent({0, 0}, PARALLEL, {countUp(1)});
    addEvent({1, 0}, PARALLEL, {countUp(2)});
    addEvent({2, 0}, AUTO_REPEAT, {countUp(3)});
    startOnMap();
    // The three variables are measured one after the other, over ten frames each.
    const auto growth = [&] { return std::vector{growthOf(1), growthOf(2), growthOf(3)}; };
    const auto runner = mapScene().GetScriptRunner(first.guId);

    // With true the given runner alone stands still; with false it alone runs. Each call replaces
    // the rule before it.
    mapScene().ExclusionAllEvents(runner, true);
    EXPECT_THAT(growth(), testing::ElementsAre(0, 10, 10));
    mapScene().ExclusionAllEvents(runner, false);
    EXPECT_THAT(growth(), testing::ElementsAre(10, 0, 0));
    const int before = variable(1);
    mapScene().ProcParallelScript();
    EXPECT_EQ(variable(1), before) << "a script's battle holds everything else still";

    mapScene().ExclusionAllEvents();
    EXPECT_THAT(growth(), testing::ElementsAre(0, 0, 0));
    mapScene().ProcParallelScript();
    EXPECT_EQ(variable(1), before + 1) << "a random battle lets parallel scripts go on";
}

TEST_F(Scheduling, ExecCommonStartsTheEventInTheSameFrame) {
    auto& common = addCommonEvent(NONE, {countUp(1), wait(5), countUp(1)});
    startOnMap();
    const size_t registered = mapScene().runnerDic.getList().size();
    // Neither an empty id nor the id of something other than an event registers a runner.
    EXPECT_FALSE(mapScene().ExecCommon(Guid{}));
    EXPECT_FALSE(mapScene().ExecCommon(map.guId));
    EXPECT_EQ(mapScene().runnerDic.getList().size(), registered);

    const auto caller = mapScene().ExecCommon(common.guId);
    EXPECT_EQ(mapScene().runnerDic.getList().front(), caller);
    // No frame has been stepped since the call, so the first line ran inside ExecCommon.
    EXPECT_EQ(variable(1), 1);
    EXPECT_GT(mapScene().playerLocked, 0);
    step(10);
    EXPECT_EQ(variable(1), 2);
    EXPECT_EQ(caller->state, ScriptRunner::ScriptState::Stopped);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(Scheduling, TheMenuOpensOnlyForAFreeHeroAndStopsEveryScript) {
    addEvent({0, 0}, PARALLEL, {countUp(1)});
    startOnMap();
    const auto opens = [&] {
        press(Key::X);
        return mapScene().menuWindow->isVisible();
    };

    // Each obstacle is removed before the next is set up, so every refusal has a single cause.
    mapScene().setMenuAvailable(false);
    EXPECT_FALSE(opens());
    mapScene().setMenuAvailable(true);
    mapScene().LockControl();
    EXPECT_FALSE(opens());
    mapScene().UnlockControl();
    press(Key::UpArrow);
    EXPECT_FALSE(opens()) << "in the middle of a step";

    stepUntil([&] { return !heroChr().IsMoving(); });
    EXPECT_TRUE(opens());
    // The open menu stops even the parallel script.
    EXPECT_EQ(growthOf(1), 0);
}

TEST_F(Scheduling, AToastHoldsTheOtherWindowsStill) {
    startOnMap();
    const int message = mapScene().PushMessage("Hi", 2, MessageEntry::WindowType::MESSAGE);
    step(60);
    mapScene().ShowToast("Saved");
    step(20);
    // This Return falls to the toast. The message below must not take it, or it would be gone when
    // the toast is.
    press(Key::Return);
    stepUntil([&] { return !mapScene().isToastVisible(); });
    EXPECT_TRUE(mapScene().IsQueuedMessage(message));

    press(Key::Return);
    EXPECT_FALSE(mapScene().IsQueuedMessage(message));
}

} // namespace
} // namespace Tavek::Testing
