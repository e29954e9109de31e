#pragma once

#include <functional>
#include <string_view>

/// Diagnostics for game authors. Lines are dropped unless somebody listens, as the player does with --verbose.
namespace Tavek::Log {

using Listener = std::function<void(std::string_view line)>;

void write(std::string_view line);
/// Lasts until the end of the run.
void setListener(Listener listener);

} // namespace Tavek::Log
