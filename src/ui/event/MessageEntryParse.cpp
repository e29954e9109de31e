/*
 * Turns the text of a message into runs, each with its own style, line number and the time at
 * which it ends. One pass over the characters builds up a current run; a command, a line break or
 * the end of the text stores a copy of it, and the next run carries on from its style and clock.
 * End times are in frames and add up over the whole text, so one clock can be compared with all
 * the runs.
 */
#include "core/Text.h"
#include "ui/event/MessageEntry.h"

namespace Tavek::Engine {
namespace {

using Run = MessageEntry::MessageParts;
using Arguments = std::vector<std::string>;

constexpr int DEFAULT_PAUSE = 15;
constexpr int DEFAULT_SIZE = 100;

/// Walks a text once. A command is a backslash, one character and, optionally, arguments in square brackets.
class CommandParser {
public:
    CommandParser(std::u16string_view text, float speed, Color color)
        : rest(text), defaultSpeed(speed), defaultColor(color), currentSett{.speed = speed, .color = color} {}

    std::vector<Run> parse() && {
        bool inCommand = false;
        while (!rest.empty()) {
            const std::u16string_view c = take();
            if (c == u"\\" && !inCommand) {
                // A run has a single style, so the text so far is stored before the command can
                // change it. This also keeps earlier text out from under a ruby.
                flush();
                inCommand = true;
            } else if (c == u"\n") {
                flush();
                ++currentSett.line;
            } else if (std::exchange(inCommand, false) && c != u"\\") {
                execute(c.front(), takeArguments());
            } else {
                // Plain text, or the second of two backslashes, which stands for a backslash in
                // the text.
                append(c);
            }
        }
        finish();
        return std::move(runs);
    }

private:
    std::u16string_view take() {
        const std::u16string_view c = Text::firstCharacter(rest);
        rest.remove_prefix(c.size());
        return c;
    }

    Arguments takeArguments() {
        const size_t close = rest.starts_with(u'[') ? rest.find(u']') : rest.npos;
        // Without a closing bracket nothing is consumed, and the opening bracket is read on as
        // plain text.
        if (close == rest.npos)
            return {};
        // For "[a,b]" close is 4: the three characters between the brackets are split, and five
        // are removed.
        const std::string list = Text::toUtf8(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return Text::split(list, ',');
    }

    void append(std::u16string_view text) {
        currentSett.text += Text::toUtf8(text);
        // This counts UTF-16 units, so a surrogate pair takes the time of two characters. Ten
        // units at speed 2 add 20 frames.
        currentSett.endTime += static_cast<float>(text.size()) * currentSett.speed;
    }

    // Clears just the text; style, line and clock run on into the next run. A flag set through the
    // returned reference marks the stored run alone. The reference is valid until another run is
    // added.
    Run& addRun() {
        runs.push_back(currentSett);
        currentSett.text.clear();
        return runs.back();
    }

    void flush() {
        if (!currentSett.text.empty())
            addRun();
    }

    /// A page goes on by itself when its last run is a no-wait mark, so text after that mark gets another.
    void finish() {
        // The run is added even without text, so the result has at least one run and a pause at
        // the end counts in the last end time.
        if (runs.empty() || !runs.back().noWait) {
            addRun();
        } else if (!currentSett.text.empty()) {
            addRun();
            addRun().noWait = true;
        }
    }

    void execute(char16_t command, const Arguments& arguments) {
        switch (command) {
        case '<': currentSett.speed = defaultSpeed; break;
        case '>': currentSett.speed = 0; break;
        case 'b': currentSett.bold = !currentSett.bold; break;
        case 'i': currentSett.italic = !currentSett.italic; break;
        case 'u': currentSett.underline = !currentSett.underline; break;
        case 'c': currentSett.color = colorOf(arguments); break;
        case 'z': currentSett.size = arguments.empty() ? DEFAULT_SIZE : parseInt(arguments[0]).value_or(0); break;
        case 'w': pause(arguments); break;
        case '!': addWaitMark(); break;
        case '^': addRun().noWait = true; break;
        case 'r': addRuby(arguments); break;
        // An unknown command disappears together with its arguments, which were consumed before
        // this call.
        default: break;
        }
    }

    Color colorOf(const Arguments& arguments) const {
        const std::u16string digits = arguments.empty() ? u"" : Text::toUtf16(arguments[0]);
        if (digits.size() < 6)
            return defaultColor;
        const auto channel = [&](size_t at) {
            return static_cast<int32_t>(parseHex(Text::toUtf8(digits.substr(at, 2))).value_or(0));
        };
        // "FF8000" gives 255, 128 and 0; a pair that is not hexadecimal counts as 0.
        return {channel(0), channel(2), channel(4)};
    }

    void pause(const Arguments& arguments) {
        // The argument is in seconds at 60 frames each, so "0.5" waits 30 frames.
        const int frames = arguments.empty() ? DEFAULT_PAUSE : toInt(parseFloat(arguments[0]).value_or(0) * 60);
        currentSett.endTime += static_cast<float>(frames);
    }

    void addWaitMark() {
        // The mark gets a stretch of time of its own, in which the window can hold its clock.
        currentSett.endTime += MessageEntry::WAIT_MARK_TIME;
        addRun().wait = true;
    }

    /// "\r[base,ruby]", or "\r[ruby]" over the next character.
    void addRuby(const Arguments& arguments) {
        if (arguments.size() >= 2) {
            append(Text::toUtf16(arguments[0]));
            addRun().ruby = arguments[1];
        } else if (arguments.size() == 1 && !rest.empty()) {
            append(take());
            addRun().ruby = arguments[0];
        }
    }

    std::u16string_view rest;
    float defaultSpeed;
    Color defaultColor;
    /// The running style and clock, and the text that is not yet in a run.
    Run currentSett;
    std::vector<Run> runs;
};

} // namespace

void MessageEntry::separateByCommands(float defaultSpeed, Color defaultColor) {
    // Entries that already have runs are left alone. The parser views a temporary string, which
    // lives until the end of this statement.
    if (parts.empty())
        parts = CommandParser(Text::toUtf16(text), defaultSpeed, defaultColor).parse();
}

} // namespace Tavek::Engine
