/*
 * Converts scripts to and from keyed text entries. The header fields come first, then each line as
 * a start entry holding its type, its operands in order and an end entry. Indents are not written;
 * reading works them out from the types of the lines.
 */
#include <algorithm>

#include "core/Text.h"
#include "database/rom/Script.h"
#include "database/rom/TextForm.h"

namespace Tavek::Common::Rom {
namespace {

using namespace TextForm;
using Command = Script::Command;

// These words are the keys in the text itself, so changing one would make existing texts
// unreadable.
constexpr std::string_view COMMAND = "コマンド";
constexpr std::string_view COMMAND_END = "コマンド終了";
constexpr std::string_view INT_OPERAND = "整数";
constexpr std::string_view STRING_OPERAND = "文字列";
constexpr std::string_view GUID_OPERAND = "Guid";

// One list serves writing and reading, depending on the visitor passed in.
void keyedFields(auto& script, auto visit) {
    visit("開始条件", script.trigger);
    visit("高さ無視", script.ignoreHeight);
    visit("判定拡張", script.expandArea);
}

void writeOperand(const Script::WriteEntry& write, const Script::Attr& operand) {
    switch (operand.type()) {
    case Script::Attr::ATTR_INT: write(INT_OPERAND, toText(operand.GetInt()), 0); break;
    case Script::Attr::ATTR_GUID: write(GUID_OPERAND, toText(operand.GetGuid()), 0); break;
    case Script::Attr::ATTR_STRING: write(STRING_OPERAND, operand.GetString(), 0); break;
    }
}

void readOperand(const Entry& entry, Command& line) {
    // The key decides the operand's kind, and an unknown key adds nothing. In texts, a backslash
    // followed by n becomes a line break.
    if (entry.key == INT_OPERAND)
        line.pushAttr(parsed<int32_t>(entry.value));
    else if (entry.key == GUID_OPERAND)
        line.pushAttr(parsed<Guid>(entry.value));
    else if (entry.key == STRING_OPERAND)
        line.pushAttr(Text::replaceAll(entry.value, "\\n", "\r\n"));
}

/// Gives the line its indent, and returns the depth after it.
int32_t indentLine(Command& line, int32_t depth) {
    // IF at depth 0 gets indent 0 and returns 1, ELSE then gets 0 and returns 1, and ENDIF gets 0
    // and returns 0. The lower limit keeps a surplus closer from going negative.
    line.indent = line.isScopeEndedType(true) ? std::max(depth - 1, 0) : depth;
    return line.isScopedType(true) ? line.indent + 1 : line.indent;
}

} // namespace

void Script::saveToText(const WriteEntry& write) const {
    keyedFields(*this, fieldWriter(write));
    for (const Command& line : commands) {
        write(COMMAND, toText(line.type), +1);
        for (const Attr& operand : line.attrList)
            writeOperand(write, operand);
        write(COMMAND_END, std::nullopt, -1);
    }
}

void Script::loadFromText(std::istream& reader) {
    // Holds a value only between a start entry and its end entry.
    std::optional<Command> line;
    int32_t depth = 0;
    for (auto entry = readEntry(reader); entry && entry->key != SCRIPT_END; entry = readEntry(reader)) {
        // Each entry is offered to the header fields, wherever it stands.
        keyedFields(*this, fieldReader(*entry));
        if (entry->key == COMMAND) {
            line = Command(parsed<Command::FuncType>(entry->value));
        } else if (line && entry->key == COMMAND_END) {
            // A line joins the script only at its end entry, so one that is cut off is not added.
            depth = indentLine(*line, depth);
            commands.push_back(std::move(*line));
            line.reset();
        } else if (line) {
            readOperand(*entry, *line);
        }
    }
}

} // namespace Tavek::Common::Rom
