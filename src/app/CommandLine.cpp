/*
 * Turns the program's arguments into a CommandLine, or throws with a line for the user. parse
 * first sorts the arguments into those for the game and those for the player, then lets CLI11 read
 * the latter through callbacks that write straight into the result. Asking for help ends the work
 * at once; otherwise the game folder is checked and a save folder is chosen if none was given.
 * Values reach the callbacks as text, so the readers here decide what is refused.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Environment.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "database/Catalog.h"

namespace Tavek::App {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GAME_SWITCHES[] = {"/SkipLogo", "/SkipTitle", "/BattleTest"};
// A new flag must be listed here as well as in declareOptions, or refuseFlagValue lets a value
// through to CLI11.
constexpr std::string_view FLAGS[] = {"--fullscreen", "--verbose", "--headless"};
constexpr int MAX_WINDOW_SIDE = 8192;

// Matches by prefix, so an argument such as "/BattleTest=3" goes to the game whole.
bool isGameSwitch(std::string_view argument) {
    return std::ranges::any_of(GAME_SWITCHES, [&](std::string_view name) { return argument.starts_with(name); });
}

// CLI11 would take "--fullscreen=3" for "--fullscreen" and "--verbose=no" for its absence.
void refuseFlagValue(std::string_view argument) {
    for (const std::string_view flag : FLAGS) {
        if (argument.starts_with(flag) && argument.substr(flag.size()).starts_with('='))
            throw std::runtime_error(fmt::format("{} takes no value, not \"{}\"", flag, argument));
    }
}

void readSize(const std::string& text, Host::Options& options) {
    const std::vector<std::string> sides = Text::split(Text::toLower(text), 'x');
    // Takes a text without exactly two sides, or a side that is no number, as 0, which the range
    // check then refuses: "960x540x2" has three sides and fails.
    const auto side = [&](size_t index) {
        const int length = sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (length < 1 || length > MAX_WINDOW_SIDE)
            throw std::runtime_error(
                fmt::format("--size needs WIDTHxHEIGHT, each from 1 to {}, not \"{}\"", MAX_WINDOW_SIDE, text));
        return length;
    };
    options.width = side(0);
    options.height = side(1);
}

// CLI11 would take "-1" for a huge number and "010" for eight.
template <class Number>
Number readCount(std::string_view option, const std::string& text) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" is refused for its unread
    // end, and a number too large for the type sets the error. The sign needs its own test because
    // a signed type would read "-1".
    if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('-'))
        throw std::runtime_error(fmt::format("{} needs a whole number from 0 up, not \"{}\"", option, text));
    return value;
}

void checkGameFolder(const fs::path& folder) {
    std::error_code error;
    const fs::directory_iterator files(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot open the game folder {}: {}", folder.string(), error.message()));
    // Looks only at the folder itself, not below it, and takes the extension in upper or lower
    // case.
    const bool hasCatalog = std::any_of(begin(files), end(files), [](const fs::directory_entry& file) {
        return Text::equalsIgnoringCase(file.path().extension().string(), Common::Catalog::ROM_EXTENSION);
    });
    if (!hasCatalog)
        throw std::runtime_error(
            fmt::format("{} holds no game: it has no {} file", folder.string(), Common::Catalog::ROM_EXTENSION));
}

// The callbacks hold references into `line`, so it must outlive the parsing.
void declareOptions(CLI::App& parser, CommandLine& line) {
    Host::Options& options = line.options;
    const auto value = [&](const char* name, const char* type, const char* help, auto take) {
        return parser.add_option_function<std::string>(name, take, help)->type_name(type);
    };
    using Text = const std::string&;
    value("GAME_DIR", "", "The game's folder", [&](Text text) { options.gameFolder = text; })->required();
    value("--size", "WxH", "The window's size (960x540)", [&](Text text) { readSize(text, options); });
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the desktop");
    value("--language", "NAME", "The language's English name, such as Japanese (the system's)",
          [&](Text text) { options.language = text; });
    value("--save-dir", "DIR", "Where saved games are kept (a folder per game in the user's data folder)",
          [&](Text text) { options.saveFolder = text; });
    parser.add_flag("--verbose", line.verbose, "Show diagnostics and missing resources");
    parser.add_flag("--headless", options.headless, "Run without display or sound, as fast as possible");
    value("--input", "FILE", "Play an input script, and end with it", [&](Text text) { line.inputScript = text; });
    // A limit of 0 is accepted: FrameLoop is then over before its first frame.
    value("--frames", "N", "End after this many frames",
          [&](Text text) { line.frameLimit = readCount<int64_t>("--frames", text); });
    value("--seed", "N", "Seed the random numbers",
          [&](Text text) { options.seed = readCount<uint64_t>("--seed", text); });
    parser.footer("Arguments that begin with /SkipLogo, /SkipTitle or /BattleTest go to the game.");
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    Host::Options& options = line.options;
    // These defaults go in before the parsing, so that an option the user gives replaces them.
    options.headless = false;
    options.seed.reset();
    options.language = systemLanguage();

    std::vector<std::string> own;
    for (const std::string& argument : arguments) {
        refuseFlagValue(argument);
        (isGameSwitch(argument) ? options.gameArguments : own).push_back(argument);
    }

    CLI::App parser("Plays a Tavek game.", "tavek-player");
    declareOptions(parser, line);
    try {
        // CLI11 takes its arguments from the back.
        parser.parse(std::vector(own.rbegin(), own.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it must be caught first. Returning here lets
        // --help work without a game folder.
        line.help = parser.help();
        return line;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    // Must come before defaultSaveFolder, which resolves the path and would fail on a missing
    // folder with an error of its own.
    checkGameFolder(options.gameFolder);
    if (options.saveFolder.empty())
        options.saveFolder = defaultSaveFolder(options.gameFolder);
    return line;
}

} // namespace Tavek::App
