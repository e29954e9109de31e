// Authored damage formulas, with both sides' operands drawn from the input too.

#include "battle/engine/Formula.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tavek::Engine::FormulaOperands sides[2];
    if (size < sizeof sides)
        return 0;
    std::memcpy(sides, data, sizeof sides);
    const std::string_view formula(reinterpret_cast<const char*>(data) + sizeof sides, size - sizeof sides);
    Tavek::Random dice(1);
    Tavek::Engine::evaluateFormula(formula, sides[0], sides[1], dice);
    return 0;
}
