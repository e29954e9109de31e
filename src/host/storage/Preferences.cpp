#include "host/storage/Preferences.h"

#include <cstdint>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {
namespace {

namespace fs = std::filesystem;

/// Not a database, a broken one, or one whose table has other columns.
bool isDamage(const Sqlite::Error& error) {
    return error.code == SQLITE_NOTADB || error.code == SQLITE_CORRUPT || error.code == SQLITE_ERROR;
}

} // namespace

Preferences::Preferences(const fs::path& folder) {
    if (folder.empty())
        return;
    mFile = fs::absolute(folder / "preferences.db");
    if (std::error_code ignored; !fs::exists(mFile, ignored))
        return;
    try {
        if (!read())
            recover();
    } catch (const Sqlite::Error& error) {
        throw std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.what()));
    }
}

std::optional<std::string> Preferences::get(std::string_view key) const {
    const std::string* value = find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::set(std::string key, std::string value) {
    mPending.insert_or_assign(std::move(key), std::move(value));
}

bool Preferences::flush() {
    Values changes = std::exchange(mPending, {});
    try {
        if (mDamaged) {
            Values all = mStored;
            for (const auto& [key, value] : changes)
                all[key] = value;
            const fs::path aside = replaceDamaged(all);
            Log::tellPlayer(fmt::format("{} is damaged and was set aside as {}; what was kept of it is in a fresh {}",
                                        mFile.string(), aside.string(), mFile.filename().string()));
        } else if (!mFile.empty() && !changes.empty()) {
            write(mFile, changes);
        }
    } catch (const std::runtime_error& error) {
        Log::tellPlayer(fmt::format("Cannot write {}: {}", mFile.string(), error.what()));
        return false;
    }
    mDamaged = false;
    for (auto& [key, value] : changes)
        mStored[key] = std::move(value);
    return true;
}

const std::string* Preferences::find(std::string_view key) const {
    for (const Values* values : {&mPending, &mStored}) {
        if (const auto found = values->find(key); found != values->end())
            return &found->second;
    }
    return nullptr;
}

bool Preferences::read() {
    try {
        Sqlite::Database database(mFile);
        // A first flush that was cut short leaves a sound database without the table.
        if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
            return true;
        Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
        while (rows.step())
            mStored[rows.text(0)] = rows.text(1);
        // A damaged page of the key's index, or a file cut short within a page, may read without an error here, yet
        // would fail or spoil every later save.
        Sqlite::Statement check = database.prepare("PRAGMA quick_check(1)");
        return check.step() && check.text(0) == "ok";
    } catch (const Sqlite::Error& error) {
        if (!isDamage(error))
            throw;
        return false;
    }
}

/// Keeps what still reads of the damaged database, and tells the player what became of it.
void Preferences::recover() {
    const size_t found = salvage();
    std::string line = fmt::format("{} is damaged", mFile.string());
    if (mStored.empty()) {
        try {
            line += fmt::format(" and was set aside as {}; ", setAside().string());
        } catch (const fs::filesystem_error& error) {
            line += fmt::format(" and cannot be set aside ({}); ", error.code().message());
        }
        line += found == 0 ? "nothing in it could be read" : fmt::format("kept 0 of its {} entries", found);
    } else {
        try {
            line += fmt::format(" and was set aside as {}; kept {} of its {} entries in a fresh {}",
                                replaceDamaged(mStored).string(), mStored.size(), found, mFile.filename().string());
        } catch (const std::runtime_error& error) {
            // Left in its place, it gives its saves again to the next run, which may be able to write.
            mDamaged = true;
            line += fmt::format("; kept {} of its {} entries for this run, and it stays where it is until a save "
                                "can write a fresh {}: {}",
                                mStored.size(), found, mFile.filename().string(), error.what());
        }
    }
    Log::tellPlayer(line);
}

/// Reads each row on its own, so that a damaged page costs only the rows that stand on it, and keeps those that read
/// whole. The rows are listed by the table, without their values, whose overflow pages may be what is damaged, and by
/// the key's index, a tree of its own that can list rows past a damaged page of the table. Returns how many it found.
size_t Preferences::salvage() {
    mStored.clear();
    Sqlite::Database database(mFile);
    // Lets a file that was cut short at a page's end be read up to where it ends.
    database.execute("PRAGMA writable_schema = ON");
    std::set<std::int64_t> rows;
    for (const char* list : {"SELECT rowid FROM preferences NOT INDEXED WHERE key IS NOT NULL",
                             "SELECT rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1 "
                             "WHERE key IS NOT NULL"}) {
        try {
            Sqlite::Statement listed = database.prepare(list);
            while (listed.step())
                rows.insert(listed.integer(0));
        } catch (const Sqlite::Error& error) {
            if (!isDamage(error))
                throw;
        }
    }
    for (const std::int64_t rowid : rows) {
        try {
            Sqlite::Statement row = database.prepare(
                "SELECT key, value FROM preferences WHERE rowid = ? AND key IS NOT NULL AND value IS NOT NULL");
            row.bind(1, rowid);
            if (row.step())
                mStored[row.text(0)] = row.text(1);
        } catch (const Sqlite::Error& error) {
            if (!isDamage(error))
                throw;
        }
    }
    return rows.size();
}

void Preferences::write(const fs::path& file, const Values& changes) {
    fs::create_directories(file.parent_path());
    Sqlite::Database database(file);
    database.execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : changes) {
        Sqlite::Statement replace = database.prepare("REPLACE INTO preferences(key, value) VALUES(?, ?)");
        replace.bind(1, key);
        replace.bind(2, value);
        replace.step();
    }
    database.execute("COMMIT");
}

/// Writes the values into a fresh database beside the damaged one, and only once that holds them sets the damaged one
/// aside and puts the fresh one in its place. Throws, with the damaged database where it was, when it cannot.
fs::path Preferences::replaceDamaged(const Values& values) const {
    const fs::path fresh = mFile.string() + ".fresh";
    const auto removeFresh = [&] {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        fs::remove(fresh.string() + "-journal", ignored);
    };
    removeFresh();
    try {
        write(fresh, values);
        const fs::path aside = setAside();
        fs::rename(fresh, mFile);
        return aside;
    } catch (const std::runtime_error&) {
        removeFresh();
        throw;
    }
}

/// Moves the damaged database out of the way, never over another file. Gives its new name.
fs::path Preferences::setAside() const {
    fs::path aside;
    int number = 1;
    do {
        aside = fmt::format("{}.unreadable-{}", mFile.string(), number++);
    } while (fs::exists(aside));
    fs::rename(mFile, aside);
    return aside;
}

} // namespace Tavek::Host
