/*
 * Turns the battle test's command line argument into a BattleTestArgument. The text after the
 * switch is cut at commas into the map, the party, the monsters and then options in any order.
 * Each part has its own parser, built on shared helpers that split lists and convert values. A
 * malformed value ends the whole parse through refuse, which throws, so no half-filled result is
 * returned. Unknown keys and options are passed over.
 */
#include "shell/testplay/BattleTestArgument.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Text.h"

namespace Tavek::Engine {
namespace {

using Hero = GameData::Hero;
using Pieces = std::vector<std::string>;

constexpr std::pair<std::string_view, Hero::Slot> SLOT_KEYS[] = {
    {"Weapon", Hero::WEAPON_SLOT}, {"Shield", Hero::SHIELD_SLOT},   {"Head", Hero::HEAD_SLOT},
    {"Armor", Hero::BODY_SLOT},    {"Acc1", Hero::ACCESSORY1_SLOT}, {"Acc2", Hero::ACCESSORY2_SLOT},
};

// Positions of the comma-separated parts; from FIRST_OPTION on, a part is recognised by its prefix
// instead.
enum Part { MAP_PART, PARTY_PART, MONSTER_PART, FIRST_OPTION };

[[noreturn]] void refuse(std::string_view problem) {
    throw FormatError(fmt::format("{}: {}", BattleTestArgument::SWITCH, problem));
}

Guid guidIn(std::string_view text) {
    const std::optional<Guid> guid = Guid::tryParse(Text::trim(text));
    if (!guid)
        refuse(fmt::format("\"{}\" is not a GUID", text));
    return *guid;
}

int numberIn(std::string_view text) {
    const std::optional<int32_t> number = parseInt(text);
    if (!number)
        refuse(fmt::format("\"{}\" is not a whole number", text));
    return *number;
}

/// The "key:value" items of a list.
std::vector<std::pair<std::string, std::string>> itemsOf(std::string_view list) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const std::string& item : Text::splitWords(list, "; ")) {
        Pieces pieces = Text::split(item, ':');
        // An item without a colon gets an empty value, and pieces after the second are cut off, so
        // both indexes below exist.
        pieces.resize(2);
        items.emplace_back(pieces[0], pieces[1]);
    }
    return items;
}

/// The values of "NAME:a b c", of which there must be `count`.
Pieces valuesOf(std::string_view option, size_t count) {
    const Pieces pieces = Text::split(Text::replaceAll(option, ":", " "), ' ');
    // The name counts as a piece too: "BG:MAP 9 9" splits into four, which is enough for three
    // values. Values beyond the count are not refused.
    if (pieces.size() <= count)
        refuse(fmt::format("\"{}\" needs {} values", option, count));
    return {pieces.begin() + 1, pieces.end()};
}

std::vector<BattleTestArgument::Member> parseParty(std::string_view list) {
    std::vector<BattleTestArgument::Member> party;
    // Gives the hero that the latest GUID key began. Level and equipment keys apply to that hero,
    // so they have to follow its GUID.
    const auto current = [&](std::string_view key) -> auto& {
        if (party.empty())
            refuse(fmt::format("\"{}\" comes before any hero's GUID", key));
        return party.back();
    };
    for (const auto& [key, value] : itemsOf(list)) {
        if (key == "GUID")
            party.push_back({guidIn(value)});
        else if (key == "Level")
            current(key).level = numberIn(value);
        // A slot named twice for one hero is appended twice, in the order given, while a repeated
        // Level replaces the earlier one.
        for (const auto& [slotKey, slot] : SLOT_KEYS) {
            if (key == slotKey)
                current(key).equipment.emplace_back(slot, guidIn(value));
        }
    }
    if (party.empty())
        refuse("the party has no hero");
    return party;
}

void parseMonsters(std::string_view list, BattleTestArgument& test) {
    for (const auto& [key, value] : itemsOf(list)) {
        if (key == "GUID")
            test.monsters.push_back(guidIn(value));
        else if (key == "AREA-GUID")
            test.area = guidIn(value);
    }
}

std::vector<Point> parseLayout(std::string_view option, size_t monsterCount) {
    const Pieces entries = Text::splitWords(option, ";");
    // Sized by the monsters, not by the entries: monsters without an entry keep a default Point,
    // and surplus entries are ignored. For two monsters, "POS:1 -2;POS:3 4" gives (1, -2) and (3,
    // 4).
    std::vector<Point> layout(monsterCount);
    for (size_t i = 0; i < std::min(entries.size(), monsterCount); ++i) {
        const Pieces values = valuesOf(entries[i], 2);
        layout[i] = {numberIn(values[0]), numberIn(values[1])};
    }
    return layout;
}

BattleTestArgument::Background parseBackground(std::string_view option) {
    const Pieces values = valuesOf(option, 3);
    return {guidIn(values[0]), {numberIn(values[1]), numberIn(values[2])}};
}

} // namespace

std::optional<BattleTestArgument> BattleTestArgument::parse(std::string_view argument) {
    // The switch has 11 characters and one separator follows, so the parts start at offset 12. The
    // prefix is skipped without being compared, so the caller has to pass an argument that begins
    // with the switch.
    const size_t prefixLength = SWITCH.size() + 1;
    const std::string text = Text::replaceAll(argument, "\"", "");
    if (text.size() <= prefixLength)
        return std::nullopt;
    Pieces parts = Text::split(text.substr(prefixLength), ',');
    // Missing parts become empty strings, which keeps the indexing and the subspan below within
    // bounds. An empty party is then refused, while an empty monster list is accepted.
    parts.resize(std::max<size_t>(parts.size(), FIRST_OPTION));

    BattleTestArgument test;
    test.map = guidIn(parts[MAP_PART]);
    test.party = parseParty(parts[PARTY_PART]);
    // Has to come before the options, because POS needs the number of monsters. If an option is
    // repeated, the last one wins.
    parseMonsters(parts[MONSTER_PART], test);
    for (const std::string& option : std::span(parts).subspan(FIRST_OPTION)) {
        if (option.starts_with("POS:"))
            test.layout = parseLayout(option, test.monsters.size());
        else if (option.starts_with("BG:"))
            test.background = parseBackground(option);
    }
    return test;
}

} // namespace Tavek::Engine
