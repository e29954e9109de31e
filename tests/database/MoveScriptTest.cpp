/*
 * Generates movement scripts and compares their commands as plain numbers. A script made for a
 * move type has an opening line, ten pairs of a move and a pause, and a closing line.
 */
#include "database/MoveScript.h"

#include <gtest/gtest.h>

namespace Tavek::Common::Rom {
namespace {

using Ints = std::vector<int>;

using Command = Script::Command;

/// The line's code, its indent, and its integer operands.
Ints numbersOf(const Command& line) {
    Ints numbers{static_cast<int>(line.type), line.indent};
    // Operands of other types are skipped, so the string "run" needs its own check.
    for (const Script::Attr& operand : line.attrList) {
        if (operand.type() == Script::Attr::ATTR_INT)
            numbers.push_back(operand.GetInt());
    }
    return numbers;
}

TEST(MoveScript, AFollowerWandersTwoStepsInTen) {
    const auto script = Util::createMoveScript(Event::MoveType::FOLLOW, 0, std::array{9, 1, 2, 8}, "run");
    EXPECT_EQ(script->trigger, Script::Trigger::PARALLEL_MV);
    const auto& lines = script->commands;
    // One opening line, ten times two lines and one closing line make 22.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(numbersOf(lines.front()), (Ints{1, 0}));
    for (int step = 0; step < 10; ++step) {
        // The first eight moves carry 5 and the last two carry 4; the four array values follow
        // unchanged.
        EXPECT_EQ(numbersOf(lines[1 + 2 * step]), (Ints{86, 1, step < 8 ? 5 : 4, 1, 9, 1, 2, 8}));
        EXPECT_EQ(numbersOf(lines[2 + 2 * step]), (Ints{9, 1, 60, 0}));
    }
    EXPECT_EQ(lines[1].attr(6).GetString(), "run");
    EXPECT_EQ(numbersOf(lines.back()), (Ints{73, 0}));
}

TEST(MoveScript, TheTimingSetsThePause) {
    Script script;
    for (const int timing : {-3, -2, -1, 0, 1, 2, 3, 7, -4, 0x7FFFFFFF})
        Util::addWait(script, timing);
    Ints frames;
    for (const Command& line : script.commands)
        frames.push_back(line.attr(0).GetInt());
    // Ten timings give nine pauses, so one of them adds no line. Timing 0 waits 60 frames, as in
    // the script above.
    EXPECT_EQ(frames, (Ints{120, 100, 80, 60, 30, 15, 30, 30, 30}));
}

} // namespace
} // namespace Tavek::Common::Rom
