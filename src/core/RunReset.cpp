/*
 * Collects reset functions by layer and runs them in the order of the enum, Game first.
 */
#include "core/RunReset.h"

#include <map>

namespace Tavek {
namespace {

auto& resets() {
    // Created on first use, so static initializers in other files can register in any order.
    static std::multimap<RunReset::Layer, void (*)()> registered;
    return registered;
}

} // namespace

RunReset::RunReset(Layer layer, void (*reset)()) {
    resets().emplace(layer, reset);
}

void RunReset::runAll() {
    for (const auto& [layer, reset] : resets())
        reset();
}

} // namespace Tavek
