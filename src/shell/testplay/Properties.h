#pragma once

#include <string_view>

/// The texts built into the authoring tool's test player. Games bring their own, in their glossary.
namespace Tavek::Engine::Properties::Resources {

inline constexpr std::string_view str_LoadingText = "Now Loading ...";

} // namespace Tavek::Engine::Properties::Resources
