// Text variables.

#include <algorithm>
#include <optional>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

// Letter case matters: \h takes a number and \H a name. Each opening ends with its bracket, so
// none is the start of another and the rows may stand in any order.
constexpr std::pair<std::string_view, char> OPENINGS[] = {
    {"\\v[", 'v'}, {"\\Variable[", 'v'}, {"\\s[", 's'}, {"\\h[", 'h'}, {"\\#[", '#'}, {"\\$[", '$'}, {"\\H[", 'H'},
};

/// Stands in for a doubled backslash during the scan, so that one never opens a variable.
constexpr std::string_view ESCAPE_MARK = "\t";
constexpr std::string_view DOUBLED_BACKSLASH = "\\\\";

// For \v[12] the argument is 12 and the length 6, brackets included. The argument is a view into
// the scanned text and must not outlive it.
struct TextVariable {
    char kind;
    std::string_view argument;
    size_t length;
};

/// The variable that `text` begins with. It ends at the first closing bracket, which must be on the same line.
std::optional<TextVariable> variableAtStart(std::string_view text) {
    for (const auto& [opening, kind] : OPENINGS) {
        if (!text.starts_with(opening))
            continue;
        // Looks for whichever comes first. A line break before the bracket, or no bracket at all,
        // means no variable, and the text is kept as written.
        const size_t end = text.find_first_of("]\n");
        if (end != std::string_view::npos && text[end] == ']')
            return TextVariable{kind, text.substr(opening.size(), end - opening.size()), end + 1};
    }
    return std::nullopt;
}

// Anything that is not a number counts as 0, so \v[abc] reads variable 0.
int numberIn(std::string_view text) {
    return parseInt(text).value_or(0);
}

/// One past the table's end for an unknown name.
int indexOfName(const Rom::GameSettings::NameTable& names, std::string_view name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

/// A number past the last hero means the last one.
const Rom::Hero* heroAt(const Catalog& catalog, int index) {
    const std::vector<Rom::Hero*> heroes = catalog.getFilteredItemList<Rom::Hero>();
    // With five heroes, 9 becomes 4. With none the index becomes -1, which gives null like any
    // negative number.
    index = std::min(index, countOf(heroes) - 1);
    return index < 0 ? nullptr : heroes[index];
}

// Without an opening bracket rfind gives npos, and npos + 1 wraps to 0, so the whole text is
// searched. From a[1][2] this returns 2.
std::string_view lastBracketed(std::string_view match) {
    const std::string_view tail = match.substr(match.rfind('[') + 1);
    return tail.substr(0, tail.rfind(']'));
}

} // namespace

// Scans once from left to right. Values go into the result and not back into the scanned text, so
// a variable whose value looks like \v[1] is not filled in again.
std::string GameMain::replaceForFormat(std::string_view text) const {
    // Must outlive the loop, since `rest` and each argument are views into it.
    const std::string marked = Text::replaceAll(text, DOUBLED_BACKSLASH, ESCAPE_MARK);
    std::string result;
    for (std::string_view rest = marked; !rest.empty();) {
        const std::optional<TextVariable> variable = variableAtStart(rest);
        // Text outside variables is copied byte by byte, which leaves multi-byte characters whole
        // because their bytes stay in order.
        result += variable ? variableEvaluator(variable->kind, variable->argument) : rest.substr(0, 1);
        rest.remove_prefix(variable ? variable->length : 1);
    }
    // Doubled backslashes come back doubled: \\v[1] leaves here unchanged.
    return Text::replaceAll(result, ESCAPE_MARK, DOUBLED_BACKSLASH);
}

std::string GameMain::variableEvaluator(char kind, std::string_view argument) const {
    const GameData::SystemData& system = data->system;
    const Rom::GameSettings& settings = *catalog->getGameSettings();
    // A hero who was not found gives an empty name. Others go through the party, so a name changed
    // during play is the one shown.
    const auto nameOf = [&](const Rom::Hero* hero) { return hero ? data->party.getHeroName(hero->guId) : ""; };
    switch (kind) {
    case 'v': return std::to_string(system.GetVariable(numberIn(argument)));
    case '#': return std::to_string(system.GetVariable(indexOfName(settings.variableNames, argument)));
    case 's': return system.GetStrVariable(numberIn(argument));
    case '$': return system.GetStrVariable(indexOfName(settings.strVariableNames, argument));
    case 'h': return nameOf(heroAt(*catalog, numberIn(argument)));
    case 'H': return nameOf(catalog->getItemFromName<Rom::Hero>(argument));
    // An unknown letter gives an empty text.
    default: return {};
    }
}

// Takes a whole variable such as \v[3] and passes on just the 3.
std::string GameMain::multiEvaluator(std::string_view match) const {
    return variableEvaluator('v', lastBracketed(match));
}

std::string GameMain::heroEvaluator(std::string_view match) const {
    return variableEvaluator('h', lastBracketed(match));
}

} // namespace Tavek::Engine
