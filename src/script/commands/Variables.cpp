// Setting variables, switches and string variables.

#include <algorithm>

#include "host/Engine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;

// The operand's number is cast straight to this type, so On is 0, Off is 1 and Toggle is 2. The
// order must not change.
enum class SwitchOperation : int32_t { On, Off, Toggle };
enum class TextOperation : int32_t { Assign, Prepend, Append };

/// From 0 to `bound`, whichever its sign, both included.
int32_t rollUpTo(int64_t bound) {
    // nextInRange leaves its upper end out, hence the + 1: a bound of 3 asks for 0 up to 4, and -5
    // asks for -5 up to 1. The sum is made in 64 bits, so the largest int32_t does not overflow.
    return clampToInt(
        Host::engine().random().nextInRange(std::min<int64_t>(bound, 0), std::max<int64_t>(bound, 0) + 1));
}

// Computes the new value without storing it. RANDOM adds its roll to the current value: 10 with an
// operand of -3 ends between 7 and 10.
int32_t applyOperator(Command::OperatorType operation, int32_t current, int32_t value) {
    using enum Command::OperatorType;
    switch (operation) {
    case ASSIGNMENT: return value;
    case ADDING: return Wrapping::add(current, value);
    case SUBTRACTION: return Wrapping::subtract(current, value);
    case MULTIPLICATION: return Wrapping::multiply(current, value);
    case DIVISION: return Wrapping::divide(current, value);
    case RANDOM: return Wrapping::add(current, rollUpTo(value));
    case SURPLUS: return Wrapping::remainder(current, value);
    // The caller stores this 0, so an operator with no case here clears the variable.
    default: return 0;
    }
}

std::optional<std::string> applyOperator(TextOperation operation, const std::string& current, const std::string& text) {
    switch (operation) {
    case TextOperation::Assign: return text;
    case TextOperation::Prepend: return text + current;
    case TextOperation::Append: return current + text;
    // Unlike the numeric overload, an unknown operation gives no result, and the caller leaves the
    // text alone.
    default: return std::nullopt;
    }
}

} // namespace

/// VARIABLE: direct or indirect, variable, source, what the source needs, operator.
void ScriptRunner::FuncVariable() {
    const auto addressing = operand(0).GetEnum<Command::VarDestType>();
    // An indirect target is read from another variable: with operand 5, and 12 in variable 5,
    // variable 12 is written. Any other addressing falls to variable 0.
    const int32_t target = addressing == Command::VarDestType::VARIABLE       ? intAt(1)
                           : addressing == Command::VarDestType::VARIABLE_REF ? variable(intAt(1))
                                                                              : 0;
    // The source starts at operand 2. readSource takes the position by reference, and the operator
    // is read from wherever it leaves it, so the two reads cannot change places.
    int32_t position = 2;
    if (const std::optional<int32_t> value = readSource(position)) {
        const auto operation = operand(position).GetEnum<Command::OperatorType>();
        system().SetVariable(target, applyOperator(operation, variable(target), *value), eventGuid());
    }
}

/// SWITCH: switch, operation.
void ScriptRunner::setSwitch() {
    const int32_t index = intAt(0);
    const auto operation = operand(1).GetEnum<SwitchOperation>();
    if (operation == SwitchOperation::Toggle)
        system().SetSwitch(index, !isSwitchOn(index), eventGuid());
    else if (operation == SwitchOperation::On || operation == SwitchOperation::Off)
        system().SetSwitch(index, operation == SwitchOperation::On, eventGuid());
}

/// STRING_VARIABLE: variable or negative for a hero's name, text, operation, hero.
void ScriptRunner::setStringVariable() {
    const int32_t index = intAt(0);
    // Operand 3, the hero, is read only for a negative index.
    const std::string current = index < 0 ? party().getHeroName(guidAt(3)) : system().GetStrVariable(index);
    std::optional<std::string> result = applyOperator(operand(2).GetEnum<TextOperation>(), current, textAt(1));
    if (!result)
        return;
    if (index < 0)
        scene->setHeroName(guidAt(3), *result);
    else
        system().SetStrVariable(index, std::move(*result));
}

} // namespace Tavek::Engine
