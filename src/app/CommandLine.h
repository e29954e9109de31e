#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/Options.h"

namespace Tavek::App {

/// What the player was asked to do.
struct CommandLine {
    /// `arguments` leaves out the program's name. Throws std::runtime_error with a line for the user.
    static CommandLine parse(const std::vector<std::string>& arguments);

    Host::Options options;
    bool verbose = false;
    std::optional<std::filesystem::path> inputScript;
    std::optional<int64_t> frameLimit;
    /// The text to show instead of playing.
    std::optional<std::string> help;
};

} // namespace Tavek::App
