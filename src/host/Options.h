#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavek::Host {

/// How a run is set up. The defaults suit a test: headless and seeded, without files.
struct Options {
    /// Empty for a run without assets.
    std::filesystem::path gameFolder;
    /// Empty to keep saved games in memory.
    std::filesystem::path saveFolder;
    /// The game's slot number, as the player knows it, of a key in the save folder's store that holds a saved game;
    /// none for any other key. Without it, the player is told of damage to the saved games without their slots.
    std::function<std::optional<int>(std::string_view key)> savedGameSlot;
    int32_t width = 960;
    int32_t height = 540;
    bool fullscreen = false;
    bool headless = true;
    /// For a headless run that takes no screenshot: captured frames are black, so that nothing is ever rasterised.
    bool blindCaptures = false;
    /// Without one, every run differs.
    std::optional<uint64_t> seed = 1;
    /// The English name of the system's language.
    std::string language = "English";
    /// The app's version, which the title screen shows unless it is the first.
    std::string version = "1.0";
    /// The switches that are the game's to read, such as "/SkipLogo".
    std::vector<std::string> gameArguments;
};

} // namespace Tavek::Host
