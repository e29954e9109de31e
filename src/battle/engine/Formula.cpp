/*
 * Evaluates a damage formula with a stack. The formula is split into words and put in postfix
 * order; operands are pushed as floats, and each operator takes two values off the stack and
 * pushes its result. What is on top at the end is the answer. Only `rand` draws from the dice, so
 * other formulas leave the random sequence where it was.
 */
#include "battle/engine/Formula.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/Numbers.h"
#include "database/Util.h"

namespace Tavek::Engine {
namespace {

float dividedByZero() {
    Log::write("A formula divides by zero.");
    return 0;
}

struct Operator {
    std::string_view word;
    float (*apply)(float a, float b, Random& dice);
};

// The lambdas capture nothing, which lets them be stored as plain function pointers. `rand` orders
// its bounds itself, so 8 and 3 give the same range as 3 and 8. std::fmod keeps the sign of the
// left operand, so -7 % 3 is -1.
constexpr Operator OPERATORS[] = {
    {"+", [](float a, float b, Random&) { return a + b; }},
    {"-", [](float a, float b, Random&) { return a - b; }},
    {"*", [](float a, float b, Random&) { return a * b; }},
    {"/", [](float a, float b, Random&) { return b == 0 ? dividedByZero() : a / b; }},
    {"%", [](float a, float b, Random&) { return b == 0 ? dividedByZero() : std::fmod(a, b); }},
    {"min", [](float a, float b, Random&) { return std::min(a, b); }},
    {"max", [](float a, float b, Random&) { return std::max(a, b); }},
    {"rand", [](float a, float b, Random& dice) { return dice.nextFloat(std::min(a, b), std::max(a, b)); }},
};

constexpr std::pair<std::string_view, int FormulaOperands::*> WHOLE_OPERANDS[] = {
    {"hp", &FormulaOperands::hp},   {"mp", &FormulaOperands::mp},   {"mhp", &FormulaOperands::mhp},
    {"mmp", &FormulaOperands::mmp}, {"atk", &FormulaOperands::atk}, {"def", &FormulaOperands::def},
    {"spd", &FormulaOperands::spd}, {"mgc", &FormulaOperands::mgc}, {"eatk", &FormulaOperands::eatk},
};

float operand(std::string_view name, const FormulaOperands& side) {
    for (const auto& [word, field] : WHOLE_OPERANDS) {
        if (word == name)
            return static_cast<float>(side.*field);
    }
    // `edef` is the one float field, so it cannot sit in the table of int members.
    return name == "edef" ? side.edef : 0;
}

float parseBattleNum(std::string_view word, const FormulaOperands& a, const FormulaOperands& b) {
    if (word.starts_with("a.") || word.starts_with("b."))
        return operand(word.substr(2), word.front() == 'a' ? a : b);
    return parseFloat(word).value_or(0);
}

} // namespace

float evaluateFormula(std::string_view formula, const FormulaOperands& a, const FormulaOperands& b, Random& dice) {
    // An empty stack gives 0, which is what makes a leading minus negate.
    std::vector<float> stack;
    const auto pop = [&] {
        if (stack.empty())
            return 0.0f;
        const float top = stack.back();
        stack.pop_back();
        return top;
    };
    for (const std::string& word : Util::SortToRPN(Util::ParseFormula(formula))) {
        if (const auto* op = std::ranges::find(OPERATORS, word, &Operator::word); op != std::end(OPERATORS)) {
            // The right operand was pushed last and comes off first. For the postfix words 10 4 -,
            // right is 4 and left is 10, giving 6.
            const float right = pop();
            const float left = pop();
            stack.push_back(op->apply(left, right, dice));
        } else if (word != ",") {
            // A comma is skipped, because pushing a value for it would put a false operand on the
            // stack.
            stack.push_back(parseBattleNum(word, a, b));
        }
    }
    return pop();
}

} // namespace Tavek::Engine
