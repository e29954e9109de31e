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
        try {
            read();
            return;
        } catch (const Sqlite::Error& error) {
            if (!isDamage(error))
                throw;
        }
        const size_t found = salvage();
        setAside(found);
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
        if (mUnwritten) {
            Values all = mStored;
            for (const auto& [key, value] : changes)
                all[key] = value;
            write(all);
        } else if (!mFile.empty() && !changes.empty()) {
            write(changes);
        }
    } catch (const std::runtime_error& error) {
        Log::tellPlayer(fmt::format("Cannot write {}: {}", mFile.string(), error.what()));
        return false;
    }
    mUnwritten = false;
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

void Preferences::read() {
    Sqlite::Database database(mFile);
    // A first flush that was cut short leaves a sound database without the table.
    if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
        return;
    Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (rows.step())
        mStored[rows.text(0)] = rows.text(1);
}

/// Reads each row on its own, so that a damaged page costs only the rows that stand on it, and keeps those that read
/// whole. The rows are listed by the table, without their values, whose overflow pages may be what is damaged, and by
/// the key's index, a tree of its own that can list rows past a damaged page of the table. Returns how many it found.
size_t Preferences::salvage() {
    mStored.clear();
    Sqlite::Database database(mFile);
    std::set<std::int64_t> rows;
    for (const char* list : {"SELECT rowid FROM preferences NOT INDEXED",
                             "SELECT rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1"}) {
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
            Sqlite::Statement row = database.prepare("SELECT key, value FROM preferences WHERE rowid = ?");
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

void Preferences::write(const Values& changes) const {
    fs::create_directories(mFile.parent_path());
    Sqlite::Database database(mFile);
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

/// Moves the damaged database out of the way, never over another, and puts what was kept of it into a fresh one, so
/// that the next save goes into a sound file.
void Preferences::setAside(size_t found) {
    fs::path aside;
    int number = 1;
    do {
        aside = fmt::format("{}.unreadable-{}", mFile.string(), number++);
    } while (fs::exists(aside));
    fs::rename(mFile, aside);

    std::string line = fmt::format("{} is damaged and was set aside as {}; ", mFile.string(), aside.string());
    if (found == 0) {
        line += "nothing in it could be read";
    } else if (mStored.empty()) {
        line += fmt::format("kept 0 of its {} entries", found);
    } else {
        line += fmt::format("kept {} of its {} entries", mStored.size(), found);
        try {
            write(mStored);
            line += fmt::format(" in a fresh {}", mFile.filename().string());
        } catch (const std::runtime_error& error) {
            mUnwritten = true;
            line += fmt::format(", which the next save writes, as a fresh {} cannot be written now: {}",
                                mFile.filename().string(), error.what());
        }
    }
    Log::tellPlayer(line);
}

} // namespace Tavek::Host
