/*
 * Evaluates formula strings against two fixed sets of operands and checks precedence, functions
 * and odd input.
 */
#include "battle/engine/Formula.h"

#include <gtest/gtest.h>

namespace Tavek::Engine {
namespace {

TEST(Formula, WorksOutWhatAuthorsWrite) {
    struct QuarterDice : Random {
        double nextDouble() override { return 0.25; }
    } dice;
    const FormulaOperands a{.hp = 70, .atk = 30};
    const FormulaOperands b{.hp = 5, .def = 10, .edef = 0.75f};

    // The dice gives 0.25, so rand(20,10) is 10 + 0.25 * 10 = 12.5: the bounds may come in either
    // order. Dividing by zero and unknown names count as 0 instead of failing.
    const std::pair<const char*, float> cases[] = {
        {"a.atk*2-b.def", 50},
        {"min(a.atk,100)+b.hp", 35},
        {"max(1,2)*3", 6},
        {"10-3-2", 9},
        {"(10-3)-2", 5},
        {"100/10/2", 20},
        {"-a.atk", -30},
        {"2*-3", -3},
        {"rand(20,10)", 12.5},
        {"a.hp/0+a.hp%0", 0},
        {"7.5%2", 1.5},
        {"a. hp", 70},
        {"A.HP+c.hp+a.x", 0},
        {"b.edef*100", 75},
        {"", 0},
        {"+*min", 0},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(evaluateFormula(formula, a, b, dice), expected) << formula;
}

} // namespace
} // namespace Tavek::Engine
