#pragma once

#include <functional>
#include <string_view>

/// Diagnostics for game authors, and the few lines that a player must see. Lines are dropped unless somebody listens:
/// the player shows diagnostics with --verbose, and the player's lines always.
namespace Tavek::Log {

using Listener = std::function<void(std::string_view line)>;

/// A diagnostic for game authors.
void write(std::string_view line);
/// A line that the player must see although nothing on screen shows it, such as that saved games were lost.
void tellPlayer(std::string_view line);

/// Each lasts until the end of the run: the first hears `write`, the second `tellPlayer`.
void setListener(Listener listener);
void setPlayerListener(Listener listener);

} // namespace Tavek::Log
