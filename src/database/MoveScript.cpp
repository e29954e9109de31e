/*
 * Builds the script that makes an event move by itself. createMoveScript opens a loop, fills it
 * with ten moves, each followed by its wait, and closes it. addMove and addWait append at the end
 * of the script with the indent of a loop's body, so whoever calls them must have opened the loop
 * and must close it afterwards.
 */
#include "database/MoveScript.h"

#include "core/Numbers.h"

namespace Tavek::Common::Util {
namespace {

using Command = Rom::Script::Command;

/// Of every ten steps, these many keep to the move type; the others wander.
constexpr int PURPOSEFUL_STEPS = 8;
constexpr int STEPS_PER_PASS = 10;
/// A step that meets the hero starts the event's contact script.
constexpr bool RUNS_HIT_SCRIPT = true;

constexpr int32_t SLOWEST_TIMING = -3;
constexpr int32_t FASTEST_TIMING = 3;
/// From the slowest timing on.
constexpr int32_t WAIT_FRAMES[] = {120, 100, 80, 60, 30, 15};
// Used for a timing outside the known range, so that an odd value still leaves a pause between
// steps.
constexpr int32_t UNKNOWN_TIMING_WAIT_FRAMES = 30;

// Only the three kinds named here carry over; whatever else the event has becomes UP.
Command::MoveType stepKindOf(Rom::Event::MoveType moveType) {
    switch (moveType) {
    case Rom::Event::MoveType::RANDOM: return Command::MoveType::RANDOM;
    case Rom::Event::MoveType::FOLLOW: return Command::MoveType::FOLLOW;
    case Rom::Event::MoveType::ESCAPE: return Command::MoveType::ESCAPE;
    default: return Command::MoveType::UP;
    }
}

void addInsideLoop(Rom::Script& script, Command line) {
    line.indent = 1;
    script.commands.push_back(std::move(line));
}

} // namespace

std::unique_ptr<Rom::Script> createMoveScript(Rom::Event::MoveType moveType, int32_t timing,
                                              std::span<const int32_t> movingLimits, std::string_view motion) {
    auto script = std::make_unique<Rom::Script>();
    script->name = "AutoMove";
    script->trigger = Rom::Script::Trigger::PARALLEL_MV;
    script->commands.emplace_back(Command::FuncType::LOOP);
    for (int step = 0; step < STEPS_PER_PASS; ++step) {
        // Steps 0 to 7 follow the event's own move type, and steps 8 and 9 are random.
        const auto kind = step < PURPOSEFUL_STEPS ? stepKindOf(moveType) : Command::MoveType::RANDOM;
        addMove(*script, kind, movingLimits, motion);
        addWait(*script, timing);
    }
    script->commands.emplace_back(Command::FuncType::ENDLOOP);
    return script;
}

void addMove(Rom::Script& script, Command::MoveType type, std::span<const int32_t> movingLimits,
             std::string_view motion) {
    Command step(Command::FuncType::ROUTE_MOVE, type, RUNS_HIT_SCRIPT);
    for (const int32_t limit : movingLimits)
        step.pushAttr(limit);
    // The motion goes in after the limits, so its position among the attributes depends on how
    // many limits there are.
    step.pushAttr(motion);
    addInsideLoop(script, std::move(step));
}

void addWait(Rom::Script& script, int32_t timing) {
    // The fastest timing has no row in the table: it adds no command at all, and the moves follow
    // each other directly.
    if (timing == FASTEST_TIMING)
        return;
    // Turns the timing into a row: -3 gives row 0 and 120 frames, 0 gives row 3 and 60 frames, 2
    // gives row 5 and 15 frames. The 64-bit subtraction can't overflow for a very large timing,
    // which then fails the range check.
    const int64_t row = int64_t{timing} - SLOWEST_TIMING;
    const int32_t frames = isIndexOf(row, WAIT_FRAMES) ? WAIT_FRAMES[row] : UNKNOWN_TIMING_WAIT_FRAMES;
    addInsideLoop(script, Command(Command::FuncType::WAIT, frames, Command::WaitUnitType::FRAMES));
}

} // namespace Tavek::Common::Util
