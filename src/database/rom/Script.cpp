/*
 * Saves and loads event scripts, rebuilding the nesting of the lines on the way in. Each stored
 * line passes through a repair step that tracks the open scopes, sets the indent from them and
 * drops or adds closers as needed. Scopes still open at the end are closed even when the data runs
 * out.
 */
#include "database/rom/Script.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "database/BinaryReaderWrapper.h"
#include "database/Catalog.h"
#include "database/rom/Layout.h"
#include "database/rom/TextForm.h"

namespace Tavek::Common::Rom {
namespace {

using Command = Script::Command;
using FuncType = Command::FuncType;

/// Up to this catalog version SHOP and INN were single lines.
constexpr int32_t LAST_VERSION_WITHOUT_SHOP_SCOPES = 4;

/// Collects the lines of a file, and gives them the nesting that the interpreter relies on.
class NestingRepair {
public:
    explicit NestingRepair(std::vector<Command>& target) : lines(target) {}

    void addStored(Command line) {
        // A closer with nothing to close is dropped, as adding it would pop from an empty list.
        if (line.isScopeEndedType(true) && openScopes.empty())
            return;
        const int32_t storedIndent = line.indent;
        const FuncType type = line.type;
        add(std::move(line));
        // The computed indent wins over the stored one, and a difference is only logged. The
        // logged number counts kept stored lines, without dropped or added ones.
        if (lines.back().indent != storedIndent)
            Log::write(fmt::format("Wrong line : {} / {} {}", BinaryReaderWrapper::currentEventName, keptLines,
                                   TextForm::toText(type)));
        ++keptLines;

        const bool isTrade = type == FuncType::SHOP || type == FuncType::INN;
        // A single SHOP at indent 0 becomes SHOP, ELSE, ENDIF, all at indent 0, with both branches
        // empty.
        if (isTrade && Catalog::sRomVersion <= LAST_VERSION_WITHOUT_SHOP_SCOPES) {
            add(Command(FuncType::ELSE));
            add(Command(FuncType::ENDIF));
        }
    }

    // Closes the innermost scope first. Each added closer removes one open scope, which ends the
    // loop.
    void closeOpenScopes() {
        while (!openScopes.empty())
            add(Command(openScopes.back() == FuncType::LOOP ? FuncType::ENDLOOP : FuncType::ENDIF));
    }

private:
    void add(Command line) {
        // Popping before the indent is set and pushing after it puts ELSE level with its IF: IF 0,
        // body 1, ELSE 0, body 1, ENDIF 0.
        if (line.isScopeEndedType(true))
            openScopes.pop_back();
        line.indent = countOf(openScopes);
        if (line.isScopedType(true))
            openScopes.push_back(line.type);
        lines.push_back(std::move(line));
    }

    std::vector<Command>& lines;
    std::vector<FuncType> openScopes;
    int32_t keptLines = 0;
};

void readLines(BinaryReader& reader, std::vector<Command>& lines) {
    lines.clear();
    NestingRepair repair(lines);
    try {
        readEntries(reader, [&] {
            Command line;
            line.load(reader);
            repair.addStored(std::move(line));
        });
    } catch (const EndOfData&) {
        // A script that was cut short is still registered, and may run.
        repair.closeOpenScopes();
        // The flags stored after the lines are then not read and keep their values.
        throw;
    }
    repair.closeOpenScopes();
}

} // namespace

void Script::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    writer(trigger);
    writer.list(commands, [&](const Command& line) { line.save(writer); });
    writer(ignoreHeight, expandArea);
}

void Script::load(BinaryReader& reader) {
    RomItem::load(reader);
    reader(trigger);
    readLines(reader, commands);
    reader(ignoreHeight, expandArea);
}

} // namespace Tavek::Common::Rom
