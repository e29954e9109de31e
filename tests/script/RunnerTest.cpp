/*
 * Drives script runners on a test map step by step and checks what they leave behind. A script is
 * launched with a trigger, advanced with step or finish, and judged by its trace of marks, its
 * variables and the map scene's shared state: the player lock count, the camera hold and the
 * script that owns the modal slot. Most tests come back to one rule, that whatever a runner took
 * is given back when it ends, is finalized or is loaded anew.
 */
#include "ScriptTest.h"
#include "core/Random.h"
#include "database/resource/Bgm.h"
#include "database/resource/Se.h"
#include "database/resource/Sprite.h"
#include "database/rom/Effect.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using Runners = ScriptTest;

TEST_F(Runners, OnlySerialScriptsLockThePlayer) {
    startOnMap();
    for (const auto& [trigger, locks] : {std::pair{Trigger::AUTO, 1},
                                         {Trigger::TALK, 1},
                                         {Trigger::AUTO_REPEAT, 1},
                                         {Trigger::BATTLE_END, 1},
                                         {Trigger::NONE, 0},
                                         {Trigger::PARALLEL_MV, 0},
                                         {Trigger::AUTO_PARALLEL, 0},
                                         {Trigger::BATTLE_PARALLEL, 0}}) {
        const Runner runner = launch({Line::wait(100)}, trigger);
        // The wait of 100 keeps the script unfinished, so the lock is observed while the runner is
        // still alive.
        EXPECT_FALSE(runner->Run());
        step(2);
        EXPECT_EQ(mapScene().playerLocked, locks) << numberOf(trigger);
        runner->finalize();
        EXPECT_EQ(mapScene().playerLocked, 0) << numberOf(trigger);
    }
}

TEST_F(Runners, ARepeatingScriptRunsOnceAStepAndForgetsItsOpenLoops) {
    startOnMap();
    // Command END leaves the pass while the loop is still open. Five steps count to five, and the
    // saved stack must be empty, or every pass would add another open loop to it.
    const Runner runner = launch({Command(LOOP), countUp(1), Command(END), Command(ENDLOOP)}, Trigger::AUTO_REPEAT);
    step(5);
    EXPECT_EQ(variable(1), 5);
    EXPECT_EQ(mapScene().playerLocked, 1);
    GameData::Event saved;
    runner->save(saved);
    EXPECT_THAT(saved.scriptStack, testing::IsEmpty());
}

TEST_F(Runners, APauseHoldsTheWaitUntilItsOwnKindOfResume) {
    startOnMap();
    // A wait of 500 milliseconds is 30 steps at 60 a second, and one more step is counted on top.
    EXPECT_EQ(play({Command(WAIT, 500, 1)}), 1 + 30);

    const Runner runner = launch({Line::wait(30)});
    // Ten of the thirty steps are used up here, which leaves the 20 that the last line expects.
    step(1 + 10);
    runner->Pause(true);
    // The flag must match: this resume is of the other kind and leaves the deep pause in place.
    runner->Resume(false);
    EXPECT_EQ(runner->state, State::DeepPaused);
    runner->Pause(false);
    runner->Resume(true);
    // The deep pause is lifted but the plain one still holds, so these hundred steps must not
    // shorten the wait.
    step(100);
    runner->Resume(false);
    EXPECT_EQ(finish(runner), 20);
}

TEST_F(Runners, FinalizingAPausedRunnerUndoesWhatItsCommandHeld) {
    startOnMap();
    // Set beforehand so that finalizing has to restore the old value; simply clearing the flag
    // would fail the test.
    villagerChr().fixDirection = true;
    const Runner runner = launch({Command(ROTATE, Command::MoveType::SPIN)});
    step(2);
    // Makes sure that the spin really took hold of the camera, without which the zero expected
    // later would prove nothing.
    ASSERT_EQ(mapScene().isCameraMoveByCameraFunc, 1);
    runner->Pause(false);
    runner->finalize();
    EXPECT_TRUE(villagerChr().fixDirection);
    EXPECT_EQ(mapScene().isCameraMoveByCameraFunc, 0);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(Runners, APendingRemovalEndsTheScriptWhereItSays) {
    using enum ScriptRunner::RemoveTrigger;
    startOnMap();
    // Removal on exit before the first step runs nothing, but once the script is in its wait it
    // lets the script finish, giving "ab". Removal after the current line finishes the wait and
    // stops before the second mark, giving "a".
    for (const auto& [removal, stepsBefore, trace] :
         {std::tuple{ON_EXIT, 0, ""}, {ON_EXIT, 1, "ab"}, {ON_COMPLETE_CURRENT_LINE, 1, "a"}}) {
        const Runner runner = launch({mark("a"), Line::wait(3), mark("b")}, Trigger::PARALLEL);
        step(stepsBefore);
        runner->removeTrigger = removal;
        finish(runner);
        EXPECT_EQ(takeTrace(), trace);
        EXPECT_FALSE(mapScene().runnerDic.ContainsKey(runner->key));
    }
}

TEST_F(Runners, ALoopWithoutAWaitYieldsEvenWithASoundInIt) {
    const auto& click = addSound<Resource::Se>("click");
    startOnMap();
    // Every look at the clock moves it on by a millisecond, so the runner's time limit is reached
    // after a predictable number of passes, about ten a step, whatever the speed of the machine.
    host().clock().setTicksPerQuery(Host::Clock::TICKS_PER_MILLISECOND);
    launch({Command(LOOP), Command(PLAYSE, click.guId), countUp(1), Command(ENDLOOP)}, Trigger::PARALLEL);
    step();
    EXPECT_NEAR(variable(1), 10, 1);
    step();
    EXPECT_NEAR(variable(1), 20, 2);
}

TEST_F(Runners, ASecondModalCommandStaysOnItsLineUntilTheFirstIsOver) {
    startOnMap();
    const Runner first = launch({say("one"), mark("1")}, Trigger::NONE);
    const Runner second = launch({mark("a"), say("two"), mark("2")}, Trigger::NONE);
    step(30);
    EXPECT_EQ(second->cur, 1);
    EXPECT_EQ(mapScene().excludedScript.lock(), first);
    finishPressing(second);
    EXPECT_EQ(takeTrace(), "a12");
    EXPECT_TRUE(mapScene().excludedScript.expired());
}

TEST_F(Runners, ALoadedRunnerGoesOnAfterItsWaitInsideItsLoop) {
    startOnMap();
    const Lines lines{mark("<"), Command(LOOP), mark("a"), Line::wait(50), mark("b"), Command(ENDLOOP)};
    const Runner before = launch(lines);
    // This one step runs both marks and enters the wait, so the save is taken inside the loop.
    step();
    GameData::Event saved;
    before->save(saved);
    before->finalize();
    takeTrace();

    const Runner after = launch(lines);
    // Launching took a lock of its own; finalizing gives it back, so the single lock expected
    // after the load is the one that load took.
    after->finalize();
    after->load(saved);
    EXPECT_EQ(mapScene().playerLocked, 1);
    step();
    // The rest of the wait is skipped: "b" follows at once, and the restored loop leads back to
    // "a".
    EXPECT_EQ(takeTrace(), "ba");

    // None of these entries gives ENDLOOP a usable place to return to, so the script must end
    // after "b" and not jump out of its lines.
    saved.scriptStack = {-7, 0, 1'000'000};
    after->load(saved);
    finish(after);
    EXPECT_EQ(takeTrace(), "b");
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(Runners, UnknownAndUnsupportedCodesDoNothing) {
    startOnMap();
    Lines lines;
    // Codes that no version of the runner knows, whatever is appended to the command set.
    for (const int code : {-1, Command::FUNC_TYPE_COUNT, Command::FUNC_TYPE_COUNT + 70, INT32_MAX})
        lines.emplace_back(Command::FuncType{code}, 1, 1);
    for (const Command::FuncType code : {FIELD, BLANK, COMMENT, WEBBROWSER})
        lines.emplace_back(code, 1, 1);
    // Covers the whole run of codes between these two, both included, so a code placed between
    // them in the enumeration is tested here as well.
    for (int code = numberOf(CHANGE_PLAYER_HEIGHT); code <= numberOf(BTL_APPEAR); ++code)
        lines.emplace_back(Command::FuncType{code}, 1, 1);
    lines.push_back(mark("done"));
    // A single step for the whole list shows that none of the codes makes the script wait.
    EXPECT_EQ(play(lines), 1);
    EXPECT_EQ(takeTrace(), "done");
}

TEST_F(Runners, NoOperandsCrashACommandOrLeaveAnythingHeld) {
    const std::array guids{Guid(),
                           hero.guId,
                           map.guId,
                           villager.guId,
                           add<Rom::Item>().guId,
                           add<Rom::Effect>().guId,
                           addSound<Resource::Se>("se").guId,
                           addSound<Resource::Bgm>("bgm").guId,
                           addImage<Resource::Sprite>("res/a.png", {4, 4, Colors::Red}).guId};
    // Zero and one are listed twice to be drawn more often; the extremes try overflow and indexes
    // far out of range.
    constexpr std::array numbers{0, 0, 1, 1, 2, 3, 7, -1, -2, 1024, 65536, INT32_MAX, INT32_MIN};
    startOnMap();
    // The fixed seed repeats the same operands on every run, so a failure can be reproduced.
    Random dice(1);
    const auto pick = [&](const auto& values) { return values[static_cast<size_t>(dice.next(countOf(values)))]; };

    for (int code = 0; code < Command::FUNC_TYPE_COUNT; ++code) {
        // These leave the map or open the menu, which takes the runner out of this test's hands.
        if (const Command::FuncType type{code}; type == EXIT || type == BATTLE || type == SAVE)
            continue;
        for (int count = 0; count < 12; ++count) {
            Command line{Command::FuncType{code}};
            while (line.attrCount() < count) {
                const int kind = dice.next(8);
                // Of eight equal chances, one gives text, two a guid and five a number.
                kind == 0  ? line.pushAttr("text")
                : kind < 3 ? line.pushAttr(pick(guids))
                           : line.pushAttr(pick(numbers));
            }
            // The party is rebuilt for each round because the command before may have changed it.
            party().members = {GameData::Party::createHeroFromRom(*main().catalog, live(hero))};
            party().members.push_back(GameData::Party::createHeroFromRom(*main().catalog, live(hero)));
            const Runner runner = launch({line}, Trigger::NONE);
            step(2);
            // Two steps may leave the command unfinished, so the runner is ended and taken out by
            // hand before the checks, and the next round starts without it.
            runner->finalize();
            mapScene().runnerDic.Remove(runner->key);
            ASSERT_TRUE(mapScene().excludedScript.expired()) << code;
            ASSERT_TRUE(mapScene().cameraControlledScript.expired()) << code;
            ASSERT_EQ(mapScene().isCameraMoveByCameraFunc, 0) << code;
        }
    }
}

} // namespace
} // namespace Tavek::Engine
