/*
 * Prepares a formula for evaluation in two steps: `ParseFormula` cuts the text into tokens, and
 * `SortToRPN` reorders them with a stack of waiting operators. Brackets are never stacked; each
 * level raises the priority of the operators inside it instead.
 */
#include <utility>

#include "database/Util.h"

namespace Tavek::Common::Util {

namespace {

constexpr std::string_view SIGNS = "%()*+,-/";
// Must exceed the spread of `PRIORITIES`, so that even a comma inside brackets (11) outranks a
// function outside them (5).
constexpr int PRIORITY_PER_BRACKET = 10;

// Function names are handled as operators, so "max(1,2)" comes out as 1 2 , max.
constexpr std::pair<std::string_view, int> PRIORITIES[] = {
    {"min", 5}, {"max", 5}, {"rand", 5}, {"*", 4}, {"/", 4}, {"%", 4}, {"+", 3}, {"-", 3}, {",", 1},
};

std::optional<int> priorityOf(std::string_view token) {
    for (const auto& [name, priority] : PRIORITIES) {
        if (name == token)
            return priority;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> ParseFormula(std::string_view formula) {
    std::vector<std::string> tokens;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            tokens.push_back(std::exchange(word, {}));
    };
    for (const char character : formula) {
        if (SIGNS.find(character) != std::string_view::npos) {
            endWord();
            tokens.emplace_back(1, character);
        } else if (character != ' ') {
            word += character;
        }
    }
    endWord();
    return tokens;
}

std::vector<std::string> SortToRPN(const std::vector<std::string>& words) {
    struct Pending {
        // A view into `words`, which outlives the stack.
        std::string_view token;
        int64_t priority;
    };
    std::vector<std::string> output;
    std::vector<Pending> pending;
    // Equal priorities group to the right (10-3-2 is 9); authored formulas are tuned to that.
    const auto outputAbove = [&](int64_t priority) {
        for (; !pending.empty() && pending.back().priority > priority; pending.pop_back())
            output.emplace_back(pending.back().token);
    };

    int64_t bracketLevel = 0;
    for (const std::string& word : words) {
        const std::optional<int> priority = priorityOf(word);
        if (word == "(") {
            bracketLevel += PRIORITY_PER_BRACKET;
        } else if (word == ")") {
            bracketLevel -= PRIORITY_PER_BRACKET;
        } else if (!priority) {
            output.push_back(word);
        } else if (bracketLevel >= 0) {
            // For (1+2)*3 the plus waits with 13; the star arrives with 4 and pushes it out first,
            // giving 1 2 + 3 *.
            outputAbove(bracketLevel + *priority);
            pending.push_back({word, bracketLevel + *priority});
        }
    }
    // Waiting priorities are at least 1, so 0 empties the stack.
    outputAbove(0);
    return output;
}

} // namespace Tavek::Common::Util
