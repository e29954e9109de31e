/*
 * Checks when routines resume within a frame, how a scope ends them and where their exceptions go.
 * The fixture is also the entry that the host calls, so updates, repaints and routine steps write
 * their letters into one log, whose order is the result.
 */
#include <gtest/gtest.h>

#include "host/Engine.h"

namespace Tavek::Host {
namespace {

class Routines : public testing::Test, public Entry {
protected:
    void update() override {
        log += "U";
        if (const auto action = std::exchange(nextUpdate, nullptr))
            action();
    }
    void repaint() override { log += "R"; }

    Routine inner() {
        log += "a";
        co_await Routine::nextFrame();
        log += "b";
        co_await Routine::endOfFrame();
        log += "c";
    }
    Routine outer() {
        co_await inner();
        log += "d";
    }

    Engine host;
    std::string log;
    std::function<void()> nextUpdate;
};

// In frame one the start runs to "a" within the update. In frame two "b" comes between update and
// repaint, "c" after the repaint, and "d" at once, as outer() goes on when inner() ends.
TEST_F(Routines, StepInsideTheStartThenOnceAFrameAtTheMomentTheyWaitFor) {
    nextUpdate = [&] { host.routines().start(outer()); };
    for (int frame = 0; frame < 3; ++frame) {
        host.runFrame(*this);
        log += " ";
    }
    EXPECT_EQ(log, "UaR UbRcd UR ");
    EXPECT_EQ(host.routines().runningCount(), 0u);
}

TEST_F(Routines, EndWithTheirScopeEvenFromInside) {
    auto scope = std::make_unique<RoutineScope>();
    const auto endOwnScope = [&]() -> Routine {
        // Destroys the scope that owns this very routine. It still runs to its next wait, so "x"
        // is logged but "y" is not, and outer() stops after "a".
        scope.reset();
        log += "x";
        co_await Routine::nextFrame();
        log += "y";
    };
    host.routines().start(outer(), scope.get());
    host.routines().start(endOwnScope(), scope.get());
    host.runFrame(*this);
    EXPECT_EQ(log, "axUR");
}

TEST_F(Routines, PassExceptionsOutward) {
    const auto failing = []() -> Routine {
        co_await Routine::nextFrame();
        throw std::runtime_error("broken");
    };
    const auto waiting = [&]() -> Routine { co_await failing(); };
    // Started outside a frame, so the first runFrame() already resumes it.
    host.routines().start(waiting());
    EXPECT_THROW(host.runFrame(*this), std::runtime_error);
}

} // namespace
} // namespace Tavek::Host
