#pragma once

#include <string_view>

#include "core/Random.h"

namespace Tavek::Engine {

/// What a formula can read of one side, under the names that authors write after "a." and "b.". Battles and the field
/// menu each fill these in their own way; a missing side is all zero.
struct FormulaOperands {
    int hp = 0, mp = 0, mhp = 0, mmp = 0;
    int atk = 0, def = 0, spd = 0, mgc = 0, eatk = 0;
    float edef = 0;
};

/// Works out an authored damage formula. An unknown word, a division by zero and a missing operand each count as 0.
float evaluateFormula(std::string_view formula, const FormulaOperands& a, const FormulaOperands& b, Random& dice);

} // namespace Tavek::Engine
