/*
 * Runs the player from its arguments to its exit status. runPlayer parses the arguments, then
 * prints the help or calls play, which builds the host and drives it by the script or to its end.
 * Failures travel as exceptions up to runPlayer, which reports them.
 */
#include "app/Player.h"

#include <cstdlib>
#include <ostream>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/InputScript.h"
#include "core/Log.h"
#include "core/Text.h"
#include "shell/GameRun.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::App {
namespace {

/// Sends the player's lines, and with --verbose the diagnostics, to standard error. It listens before the host is
/// built, which already writes to the log, and stops listening when the run ends or fails to start.
class LogToErrors {
public:
    LogToErrors(std::ostream& errors, bool verbose) {
        const auto toErrors = [&errors](std::string_view text) { errors << text << '\n'; };
        Log::setPlayerListener(toErrors);
        if (verbose)
            Log::setListener(toErrors);
    }
    // A copy's destructor would take the listeners away too early.
    LogToErrors(const LogToErrors&) = delete;
    LogToErrors& operator=(const LogToErrors&) = delete;
    ~LogToErrors() {
        Log::setListener({});
        Log::setPlayerListener({});
    }
};

void play(const CommandLine& line, const EntryFactory& makeEntry, std::ostream& errors) {
    // Loaded before the host is built, so a bad script fails without starting the game.
    std::optional<InputScript> script;
    if (line.inputScript)
        script = InputScript::load(*line.inputScript);

    Host::Options options = line.options;
    // Set only for a headless run whose script, if there is one, takes no picture.
    options.blindCaptures = options.headless && !(script && script->takesPictures());
    options.savedGameSlot = &Common::GameDataManager::GetSlotNumber;
    const LogToErrors log(errors, line.verbose);
    // Declared after the log, so it is destroyed first and anything it still reports is heard.
    Engine::GameRun run(options, makeEntry);

    FrameLoop loop(run.host(), run.entry(), line.frameLimit);
    if (script)
        script->play(loop);
    else
        loop.runToEnd();
}

} // namespace

int runPlayer(const std::vector<std::string>& arguments, const EntryFactory& makeEntry, std::ostream& output,
              std::ostream& errors) {
    try {
        const CommandLine line = CommandLine::parse(arguments);
        if (line.help)
            output << *line.help;
        else
            play(line, makeEntry, errors);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The message may have several lines, which are joined to keep to the promised one.
        errors << "tavek-player: " << Text::join(Text::splitLines(error.what()), " ") << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Tavek::App
