#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "database/rom/Event.h"

/// The scripts that make an event move by itself. They are built when a page becomes active, and never stored.
namespace Tavek::Common::Util {

/// An endless loop of ten steps. `movingLimits` are the outermost cells it may reach: right, left, up, down.
std::unique_ptr<Rom::Script> createMoveScript(Rom::Event::MoveType moveType, int32_t timing,
                                              std::span<const int32_t> movingLimits, std::string_view motion);
void addMove(Rom::Script& script, Rom::Script::Command::MoveType type, std::span<const int32_t> movingLimits,
             std::string_view motion);
/// The pause after a step; the fastest timing has none.
void addWait(Rom::Script& script, int32_t timing);

} // namespace Tavek::Common::Util
