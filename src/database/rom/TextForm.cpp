/*
 * Turns the values of events and scripts into text and back, one tab-separated entry to a line.
 * Reading goes from readEntry, which splits a line into key and value, to the parse overloads;
 * writing goes from the toText overloads to the function that entryWriter returns. Enums pass
 * through the name tables in both directions, with the position of a name as its value. Text that
 * can't be converted ends in a FormatError.
 */
#include "database/rom/TextForm.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek::Common::Rom::TextForm {
namespace {

// A name's position is its enum value, so the order has to follow the enum: a name put in the
// middle would shift the meaning of those after it, in reading and in writing.
constexpr std::string_view TRIGGER_NAMES[] = {
    "NONE",        "AUTO",          "TALK",         "HIT",         "HIT_FROM_EV",     "AUTO_REPEAT", "PARALLEL",
    "PARALLEL_MV", "AUTO_PARALLEL", "BATTLE_START", "BATTLE_TURN", "BATTLE_PARALLEL", "BATTLE_END"};

// clang-format off
constexpr std::string_view COMMAND_NAMES[] = {
    "IF", "LOOP", "LABEL", "JUMP", "BREAK", "EXEC", "PAUSE", "RESUME", "END", "WAIT", "ROTATE", "WALK", "WALKSPEED",
    "PRIORITY", "GRAPHIC", "MOVE", "PLROTATE", "PLWALK", "SW_PLLOCK", "_UNLOCK", "PLMOVE", "PLAYBGM", "PLAYSE",
    "SPHIDE", "SPMOVE", "SPPICTURE", "SPTEXT", "EFFECT", "SCREEN", "MESSAGE", "CHOICES", "VARIABLE", "SWITCH", "ITEM",
    "MONEY", "STATUS", "BATTLE", "SHOP", "INN", "SAVE", "EXIT", "FIELD", "PARTY", "DIALOGUE", "TELOP", "EMOTE",
    "IFSWITCH", "IFVARIABLE", "IFITEM", "IFMONEY", "IFPARTY", "PLHIDE", "EVHIDE", "CAMERA", "PLPRIORITY", "CHG_EXP",
    "CHG_SKILL", "CHG_STTAILM", "CHG_HPMP", "FULLRECOV", "SCREEN_FADE", "SCREEN_COLOR", "SCREEN_SHAKE", "SCREEN_FLASH",
    "PLAYJINGLE", "BOSSBATTLE", "SW_ENCOUNTING", "SW_SAVE", "SW_MENU", "PLGRAPHIC", "HLVARIABLE", "ELSE", "ENDIF",
    "ENDLOOP", "BRANCH", "BLANK", "STOPSE", "SW_CAMLOCK", "SW_DASH", "PLWALKSPEED", "SCRIPT_CS", "DEBUGFUNC",
    "CHANGE_HERO_NAME", "STRING_VARIABLE", "IF_STRING_VARIABLE", "CHANGE_STRING_VARIABLE", "ROUTE_MOVE",
    "IF_INVENTORY_EMPTY", "ITEM_THROW_OUT", "WALK_IN_ROWS", "WALK_IN_ROWS_ORDER", "CHANGE_GAMEOVER_ACTION",
    "CHANGE_PLAYER_HEIGHT", "CHANGE_HEIGHT", "FALL_PLAYER", "FALL_EVENT", "CHANGE_PLAYER_MOVABLE", "CHANGE_MOVABLE",
    "SW_JUMP", "JUMP_CONFIG", "JOINT_WEAPON", "SHOT_EVENT_OLD", "DESTROY_EVENT", "CHANGE_PLAYER_SCALE", "CHANGE_SCALE",
    "SHOT_EVENT", "INVINCIBLE", "GET_TERRAIN", "PLSNAP", "EVSNAP", "CAM_PROJ", "CAM_POSANGLE", "CAM_OPTION",
    "MODIFY_MATERIAL", "PLWALK_TGT", "EVWALK_TGT", "BTL_SW_UI", "BTL_HEAL", "BTL_SELECTOR", "BTL_ACTION", "BTL_STATUS",
    "BTL_STOP", "BTL_APPEAR", "BTL_VARIABLE", "BTL_IFBATTLE", "EQUIP", "COMMENT", "BTL_IFMONSTER", "BTL_SW_CAMERA",
    "WEBBROWSER",
};
// clang-format on
static_assert(countOf(COMMAND_NAMES) == Script::Command::FUNC_TYPE_COUNT, "every script code has its name here");

constexpr std::string_view COMPARISON_NAMES[] = {"EQUAL",       "NOT_EQUAL", "EQUAL_GREATER",
                                                 "EQUAL_LOWER", "GREATER",   "LOWER"};

constexpr std::string_view MOVE_TYPE_NAMES[] = {"NONE", "RANDOM", "FOLLOW", "ESCAPE"};

constexpr std::string_view CONDITION_NAMES[] = {"COND_TYPE_SWITCH", "COND_TYPE_VARIABLE",
                                                "COND_TYPE_MONEY",  "COND_TYPE_ITEM",
                                                "COND_TYPE_HERO",   "COND_TYPE_ITEM_WITH_EQUIPMENT",
                                                "COND_TYPE_BATTLE", "RESERVED_1",
                                                "RESERVED_2",       "RESERVED_3"};

} // namespace

std::optional<Entry> readEntry(std::istream& reader) {
    for (std::string line; std::getline(reader, line);) {
        // Spaces are not separators, so a value may contain them. The carriage return is one, so
        // that a line ending in CR and LF leaves none in the value.
        std::vector<std::string> parts = Text::splitWords(line, "\t\r");
        if (parts.empty())
            continue;
        // Gives a lone key an empty value, so that both accesses below are valid, and drops
        // whatever follows a second part.
        parts.resize(2);
        return Entry{std::move(parts[0]), std::move(parts[1])};
    }
    return std::nullopt;
}

Script::WriteEntry entryWriter(std::ostream& writer) {
    // The depth lives in the returned function and lasts from one entry to the next. The stream is
    // held by reference.
    return [&writer, depth = 0](std::string_view key, const std::optional<std::string>& value, int change) mutable {
        // A closing entry moves out before it is written and an opening one moves in afterwards,
        // so the two line up. From depth 0, a change of 1 writes its line without a tab and the
        // next with one; a change of -1 then writes its own without a tab again.
        depth += std::min(change, 0);
        writer << std::string(depth, '\t') << key;
        // Line breaks would split the entry, so CR is dropped and LF becomes a backslash and an n.
        // A missing value leaves out the tab too, whereas an empty one keeps it.
        if (value)
            writer << '\t' << Text::replaceAll(Text::replaceAll(*value, "\r", ""), "\n", "\\n");
        writer << '\n';
        depth += std::max(change, 0);
    };
}

// Only the parameter's type matters, as it picks the overload; the value is ignored. This lets the
// enum templates of toText and parse find their table.
std::span<const std::string_view> namesOf(Script::Trigger) {
    return TRIGGER_NAMES;
}

std::span<const std::string_view> namesOf(Script::Command::FuncType) {
    return COMMAND_NAMES;
}

std::span<const std::string_view> namesOf(Script::Command::ConditionType) {
    return COMPARISON_NAMES;
}

std::span<const std::string_view> namesOf(Event::MoveType) {
    return MOVE_TYPE_NAMES;
}

std::span<const std::string_view> namesOf(Event::Condition::Type) {
    return CONDITION_NAMES;
}

std::string toText(int32_t value) {
    return std::to_string(value);
}

std::string toText(bool value) {
    return value ? "True" : "False";
}

std::string toText(const Guid& value) {
    return value.toString();
}

std::string toText(int32_t value, std::span<const std::string_view> names) {
    // With the movement names, 2 gives "FOLLOW", while 9 is past the end and gives "9", which
    // parseName accepts again.
    return isIndexOf(value, names) ? std::string(names[value]) : toText(value);
}

void parse(std::string_view text, int32_t& value) {
    const std::optional<int32_t> number = parseInt(text);
    // Throwing before the assignment leaves the caller's value as it was.
    if (!number)
        throw FormatError("Not a number: " + std::string(text));
    value = *number;
}

void parse(std::string_view text, bool& value) {
    // Compares with what toText writes, so the two directions can't drift apart. Case and outer
    // spaces don't count: " true " is read as True.
    const auto spells = [&](bool truth) { return Text::equalsIgnoringCase(Text::trim(text), toText(truth)); };
    if (!spells(true) && !spells(false))
        throw FormatError("Neither True nor False: " + std::string(text));
    value = spells(true);
}

void parse(std::string_view text, Guid& value) {
    value = Guid::parse(Text::trim(text));
}

int32_t parseName(std::string_view text, std::span<const std::string_view> names) {
    // Unlike the truth values, a name must match in case.
    if (const auto found = std::ranges::find(names, Text::trim(text)); found != names.end())
        return static_cast<int32_t>(found - names.begin());
    // The number is not held to the table's range, so a value without a name survives being
    // written and read.
    if (const std::optional<int32_t> number = parseInt(text))
        return *number;
    throw FormatError("Unknown name: " + std::string(text));
}

} // namespace Tavek::Common::Rom::TextForm
