#include "host/storage/Reading.h"

#include <unistd.h>

#include "host/storage/Files.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {

namespace fs = std::filesystem;

Found read(const fs::path& file, bool locks) {
    try {
        Sqlite::Database database(file, locks);
        // A first flush that was cut short leaves an empty file; any other without the table has lost it.
        if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
            return {.fault = fs::file_size(file) == 0 ? Fault::none : Fault::damaged};
        // One that opens read-only, as its header or its mode says, would fail every save where the folder allows them.
        if (database.readOnly() && ::access(file.parent_path().c_str(), W_OK) == 0)
            return {.fault = ::access(file.c_str(), W_OK) == 0 ? Fault::damaged : Fault::unwritable};
        Found found;
        Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
        while (rows.step())
            found.values[rows.text(0)] = rows.text(1);
        // A file cut short within its last page reads its end as zeros.
        Sqlite::Statement size =
            database.prepare("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
        if (!size.step() || static_cast<std::uintmax_t>(size.integer(0)) > fs::file_size(file))
            return {.fault = Fault::damaged};
        // A damaged page of the key's index, or a damaged key or row number, may read without an error here, yet
        // would lose a slot or spoil every later save.
        Sqlite::Statement check = database.prepare("PRAGMA integrity_check(1)");
        if (!check.step() || check.text(0) != "ok")
            return {.fault = Fault::damaged};
        return found;
    } catch (const Sqlite::Error& error) {
        if (error.mayPass())
            throw;
        return {.fault = Fault::damaged};
    }
}

Found readOrSalvage(const fs::path& file, bool locks) {
    Found found = read(file, locks);
    if (found.fault == Fault::damaged) {
        // A read that the disk fails reads as damage. The disk is asked, and the file read again, as such a fault
        // may pass.
        const bool fromTheDisk = !Files::readsWhole(file);
        found = read(file, locks);
        if (found.fault == Fault::damaged && fromTheDisk)
            found.fault = Fault::unreadable;
    }
    if (found.fault != Fault::none) {
        Salvage::Salvaged salvaged = Salvage::salvage(file, locks);
        found.values = std::move(salvaged.values);
        found.lost = std::move(salvaged.lost);
    }
    return found;
}

} // namespace Tavek::Host
