/*
 * Checks three helpers for test play: the log file, the text overlay and the fast-forward. Each
 * test makes a host first, because the tools take their time or their drawing from it.
 */
#include <gmock/gmock.h>

#include "shell/testplay/DebugSrtingDrawer.h"
#include "shell/testplay/GameSpeedChanger.h"
#include "shell/testplay/Logger.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;

TEST(TestPlayTools, TheLogHasOneTimedLineForEachMessage) {
    const TempFolder folder;
    Host::Engine host;
    // A folder that does not exist must not make Put fail.
    Logger::Initialize(true, folder / "missing/");
    Logger::Put("nowhere to go");

    // Initialize starts the log over, so this text must be gone afterwards.
    folder.write("mrlplog.txt", "the last run's");
    Logger::Initialize(true, folder / "");
    // 61.0625 seconds after noon is 12:01:01.062, with the half millisecond dropped.
    host.clock().setFrameStep(61.0625f);
    host.clock().beginFrame();
    Logger::Put("one");
    Logger::PutExceptionInfo(std::runtime_error("two"));
    EXPECT_EQ(asText(folder.read("mrlplog.txt")), "12:01:01.062 : one\n12:01:01.062 : two\n");
}

TEST(TestPlayTools, TheOverlayShowsTheLatestTextOfEachName) {
    TestHost host;
    DebugSrtingDrawer overlay;
    overlay.AddDebugInfo("a", "old");
    overlay.AddDebugInfo("b", "second");
    overlay.AddDebugInfo("a", "first");
    overlay.AddDebugInfo("c", 3);
    host.frame([&] { overlay.Draw(); });
    // The second text for "a" replaces the first but keeps its place ahead of "b". The number
    // given for "c" adds no text to the frame.
    EXPECT_THAT(drawnTexts(), testing::ElementsAre("first", "second"));
}

TEST(TestPlayTools, FastForwardStopsAtFourFrames) {
    const Host::Engine host;
    GameSpeedChanger speed;
    speed.ChangeGameSpeed(3);
    GameMain::setElapsedTime(1.0f / 60);
    speed.Update();
    EXPECT_FLOAT_EQ(GameMain::getRelativeParam60FPS(), 3);
    // The elapsed time is not set back in between, so this update starts from 3 frames; tripled
    // again they would be 9, and the limit holds them at 4.
    speed.Update();
    EXPECT_FLOAT_EQ(GameMain::getRelativeParam60FPS(), 4);
}

} // namespace
} // namespace Tavek::Testing
