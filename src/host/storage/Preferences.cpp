#include "host/storage/Preferences.h"

#include <cstdint>
#include <set>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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
    std::error_code error;
    const bool there = fs::exists(mFile, error);
    // A save folder that is a file holds no saves, and its first save says why it fails; one that cannot be searched
    // may hold them.
    if (error && error != std::errc::not_a_directory && error != std::errc::no_such_file_or_directory)
        throw std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.message()));
    if (!there)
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
            const std::optional<fs::path> aside = replaceDamaged(all);
            Log::tellPlayer(
                aside ? fmt::format("{} is damaged and was set aside as {}; {} in a fresh {}", mFile.string(),
                                    aside->string(), keptEntries(), mFile.filename().string())
                      : fmt::format("{} is no longer there; {} in a fresh one", mFile.string(), keptEntries()));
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
    mFound = salvage();
    mKept = mStored.size();
    const std::string file = mFile.string();
    const std::string name = mFile.filename().string();
    std::string line;
    try {
        line = mStored.empty()
                   ? fmt::format("{} is damaged and was set aside as {}; {}", file, moveAside().string(), keptEntries())
                   : fmt::format("{} is damaged and was set aside as {}; {} in a fresh {}", file,
                                 replaceDamaged(mStored)->string(), keptEntries(), name);
    } catch (const std::runtime_error& error) {
        // Left in its place, it gives its saves again to the next run, which may be able to write; and no save goes
        // into it, as the next one tries again to replace it.
        mDamaged = true;
        line = fmt::format("{} is damaged; {}{}, and it stays where it is until a save can write a fresh {}: {}", file,
                           keptEntries(), mStored.empty() ? "" : " for this run", name, error.what());
    }
    Log::tellPlayer(line);
}

std::string Preferences::keptEntries() const {
    return mFound == 0 ? "nothing in it could be read" : fmt::format("kept {} of its {} entries", mKept, mFound);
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

/// Writes the values into a fresh database beside the damaged one, and only once that holds them gives the damaged one
/// a name of its own and puts the fresh one in its place, so that the folder never lacks the one or the other. Gives
/// the damaged one's new name, or nothing when it has gone meanwhile. Throws, with the damaged one where it was, when
/// it cannot.
std::optional<fs::path> Preferences::replaceDamaged(const Values& values) const {
    const fs::path fresh = mFile.string() + ".fresh";
    const auto removeFresh = [&] {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        fs::remove(fresh.string() + "-journal", ignored);
    };
    // One that is left over was never told to be saved: a save is only told when its file stands in its place.
    removeFresh();
    try {
        write(fresh, values);
        std::optional<fs::path> aside;
        bool linked = false;
        if (fs::exists(mFile)) {
            const Aside named = nameAside();
            aside = named.path;
            linked = named.linked;
        }
        try {
            fs::rename(fresh, mFile);
        } catch (const fs::filesystem_error&) {
            std::error_code ignored;
            if (linked)
                fs::remove(*aside, ignored);
            else if (aside)
                fs::rename(*aside, mFile, ignored);
            throw;
        }
        syncFolder(mFile.parent_path());
        return aside;
    } catch (const std::runtime_error&) {
        removeFresh();
        throw;
    }
}

/// Moves the damaged database to a name of its own. Gives that name.
fs::path Preferences::moveAside() const {
    const Aside named = nameAside();
    if (named.linked)
        fs::remove(mFile);
    return named.path;
}

/// Gives the damaged database a second name of its own beside it, never another file's. Where the file system has no
/// links, it is moved instead, and its own name is gone.
Preferences::Aside Preferences::nameAside() const {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.unreadable-{}", mFile.string(), number);
        std::error_code error;
        fs::create_hard_link(mFile, aside, error);
        if (!error)
            return {aside, true};
        if (error == std::errc::file_exists || fs::exists(aside))
            continue;
        if (error == std::errc::no_such_file_or_directory)
            throw fs::filesystem_error("cannot set aside", mFile, error);
        fs::rename(mFile, aside);
        return {aside, false};
    }
}

/// Makes the renames in a folder durable. A failure here leaves them as likely to last as any other file's.
void Preferences::syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace Tavek::Host
