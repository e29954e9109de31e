/*
 * Reads an input script into steps and plays them into a FrameLoop. Each line loses its comment
 * and becomes a Words, from which the verb's entry in VERBS takes what it needs; text left over is
 * an error. Errors gain the line number in parse and the file's name in load, so the readers need
 * to know neither. play visits the steps in order with StepPlayer and stops at the first one cut
 * short.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "app/FrameLoop.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "host/Engine.h"
#include "host/render/Display.h"

namespace Tavek::App {
namespace {

using Step = InputScript::Step;

/// Takes one line apart from the left.
class Words {
public:
    explicit Words(std::string_view line) : mRest(Text::trim(line)) {}

    bool empty() const { return mRest.empty(); }

    std::string_view word() {
        const std::string_view first = mRest.substr(0, mRest.find_first_of(" \t"));
        mRest = Text::trim(mRest.substr(first.size()));
        return first;
    }

    // Takes all that is left, blanks included, so that a key such as "Left Shift" stays whole. It
    // must therefore be the last thing a step reads.
    std::string_view rest(std::string_view what) {
        if (empty())
            throw FormatError(fmt::format("{} is missing", what));
        return std::exchange(mRest, {});
    }

    int32_t number(std::string_view what, int32_t least) {
        const std::string_view text = word();
        const std::optional<int32_t> value = parseInt(text);
        if (!value || *value < least)
            throw FormatError(fmt::format("{} must be a whole number from {} up, not \"{}\"", what, least, text));
        return *value;
    }

    Host::Key key() {
        const std::string_view name = rest("the key");
        if (const std::optional<Host::Key> key = Host::keyFromName(name))
            return *key;
        throw FormatError(fmt::format("there is no key named \"{}\"", name));
    }

private:
    // Kept trimmed at both ends, so the next word begins at the front and empty() means that
    // nothing is left.
    std::string_view mRest;
};

struct Verb {
    std::string_view name;
    Step (*read)(Words&);
};

constexpr Verb VERBS[] = {
    {"wait", [](Words& words) -> Step { return InputScript::Wait{words.number("FRAMES", 0)}; }},
    {"press",
     [](Words& words) -> Step {
         return InputScript::Press{1, words.key()};
     }},
    {"hold",
     [](Words& words) -> Step {
         // Values in braces are evaluated from left to right, so the frames are taken before key()
         // takes the rest.
         return InputScript::Press{words.number("FRAMES", 1), words.key()};
     }},
    {"down",
     [](Words& words) -> Step {
         return InputScript::SetKey{words.key(), true};
     }},
    {"up",
     [](Words& words) -> Step {
         return InputScript::SetKey{words.key(), false};
     }},
    {"click",
     [](Words& words) -> Step {
         return InputScript::Click{{words.number("X", 0), words.number("Y", 0)}};
     }},
    {"shot", [](Words& words) -> Step { return InputScript::Shot{words.rest("the file name")}; }},
};

Step readStep(Words words) {
    const std::string_view name = words.word();
    const auto verb = std::ranges::find(VERBS, name, &Verb::name);
    if (verb == std::end(VERBS))
        throw FormatError(fmt::format("there is no step named \"{}\"", name));
    Step step = verb->read(words);
    // Only "wait" and "click" can get here with text left, as in "wait 5 6"; the other steps
    // finish with rest().
    if (!words.empty())
        throw FormatError(fmt::format("unexpected \"{}\" after the step", words.word()));
    return step;
}

std::string_view withoutComment(std::string_view line) {
    // A "#" inside a word stays, as in "shot a#1.png". Without a comment both finds give npos, and
    // substr takes the whole line.
    return line.starts_with('#') ? std::string_view() : line.substr(0, std::min(line.find(" #"), line.find("\t#")));
}

/// Each step answers whether it was played to its end.
struct StepPlayer {
    bool operator()(const InputScript::Wait& step) const { return loop.wait(step.frames); }
    bool operator()(const InputScript::Press& step) const { return loop.press(step.key, step.frames); }
    bool operator()(const InputScript::Click& step) const { return loop.click(step.position); }
    bool operator()(const InputScript::SetKey& step) const {
        // No frame runs here: the key's new state waits for the next step that runs one.
        loop.setKey(step.key, step.down);
        return true;
    }
    bool operator()(const InputScript::Shot& step) const {
        Host::savePng(Host::engine().display().screenshot(), step.file);
        return true;
    }

    FrameLoop& loop;
};

} // namespace

InputScript InputScript::parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    for (const std::string& line : Text::splitLines(text)) {
        ++lineNumber;
        try {
            // Blank lines and comments make no step but are still counted, so that an error gives
            // the line's place in the text.
            if (const Words words(withoutComment(line)); !words.empty())
                script.mSteps.push_back(readStep(words));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    // Read as a stream, so that a pipe will do.
    std::ifstream stream(file);
    std::string text;
    for (std::string line; std::getline(stream, line);)
        text += line + '\n';
    // Reading to the end sets eof, even for an empty file; a file that did not open or failed
    // midway lacks it.
    if (!stream.eof())
        throw NotFound("cannot read the input script " + file.string());
    try {
        return parse(text);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}, {}", file.string(), error.what()));
    }
}

bool InputScript::takesPictures() const {
    return std::ranges::any_of(mSteps, [](const Step& step) { return std::holds_alternative<Shot>(step); });
}

void InputScript::play(FrameLoop& loop) const {
    for (const Step& step : mSteps)
        if (!std::visit(StepPlayer{loop}, step))
            return;
}

} // namespace Tavek::App
