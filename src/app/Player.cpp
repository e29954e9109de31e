#include "app/Player.h"

#include <cstdlib>
#include <ostream>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/InputScript.h"
#include "core/Log.h"
#include "core/Text.h"
#include "shell/GameRun.h"

namespace Tavek::App {
namespace {

void play(const CommandLine& line, const EntryFactory& makeEntry, std::ostream& errors) {
    std::optional<InputScript> script;
    if (line.inputScript)
        script = InputScript::load(*line.inputScript);

    Host::Options options = line.options;
    options.blindCaptures = options.headless && !(script && script->takesPictures());
    Engine::GameRun run(options, [&] {
        if (line.verbose)
            Log::setListener([&errors](std::string_view text) { errors << text << '\n'; });
        return makeEntry();
    });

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
        errors << "tavek-player: " << Text::join(Text::splitLines(error.what()), " ") << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace Tavek::App
