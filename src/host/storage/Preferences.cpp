#include "host/storage/Preferences.h"

#include <cerrno>
#include <cstdint>
#include <set>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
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

std::optional<Preferences::FileIdentity> identityOf(const fs::path& file) {
    struct stat found {};
    if (::stat(file.c_str(), &found) != 0)
        return std::nullopt;
    return Preferences::FileIdentity{found.st_dev, found.st_ino};
}

std::optional<Preferences::FileIdentity> identityOf(int handle) {
    struct stat found {};
    if (::fstat(handle, &found) != 0)
        return std::nullopt;
    return Preferences::FileIdentity{found.st_dev, found.st_ino};
}

/// An exclusive lock on the file that a path names, while it lives; none when there is no file, or no lock can be had.
/// Two players on one save folder take turns under it to open or replace a damaged database: the second finds the
/// first's fresh file.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : mFile(file) {
        // A file that was replaced while this waited is not the one that the path names: then its successor is locked.
        constexpr int TRIES = 100;
        for (int tries = 0; tries < TRIES && mHandle < 0; ++tries) {
            // Some network file systems lock only a file open for writing; a pipe in its place must not block.
            mHandle = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
            if (mHandle < 0 && errno != ENOENT)
                mHandle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (mHandle < 0)
                return;
            if (::flock(mHandle, LOCK_EX) != 0 || identityOf(mHandle) != identityOf(file)) {
                ::close(mHandle);
                mHandle = -1;
            }
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (mHandle >= 0)
            ::close(mHandle);
    }

    /// Of the locked file, or, where no lock could be had, of the file that the path names; none when there is none.
    std::optional<Preferences::FileIdentity> identity() const {
        return mHandle >= 0 ? identityOf(mHandle) : identityOf(mFile);
    }

private:
    fs::path mFile;
    int mHandle = -1;
};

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
    // Held while the database is read, and replaced if it is damaged; no SQLite connection to it outlives this.
    const FileLock lock(mFile);
    mIdentity = lock.identity();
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
            const FileLock lock(mFile);
            const std::optional<FileIdentity> standing = lock.identity();
            if (standing && standing != mIdentity) {
                // Another player has put a fresh database in its place: what this one kept joins what that one holds.
                write(mFile, changes, &mStored);
            } else {
                const Replacement done = replaceDamaged(all);
                Log::tellPlayer(told(done, true));
                if (!done.unsynced.empty()) {
                    mDamaged = false;
                    mPinned.reset();
                    throw std::runtime_error(done.unsynced);
                }
            }
            mPinned.reset();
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
    // Where the folder has no locks, another player may have put a fresh database in its place meanwhile, and told
    // its own of the damage.
    if (const std::optional<FileIdentity> standing = identityOf(mFile); standing && standing != mIdentity) {
        mStored.clear();
        read();
        return;
    }
    std::string line;
    try {
        const Replacement done = mStored.empty() ? moveAside() : replaceDamaged(mStored);
        line = told(done, !mStored.empty());
        if (!done.unsynced.empty())
            line += fmt::format("; it may not outlast a power cut: {}", done.unsynced);
    } catch (const std::runtime_error& error) {
        // Left in its place, it gives its saves again to the next run, which may be able to write; and no save goes
        // into it, as the next one tries again to replace it. Held open, it keeps its number, which tells whether
        // another player has replaced it meanwhile.
        mDamaged = true;
        const int handle = ::open(mFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (handle >= 0)
            mPinned = std::shared_ptr<const int>(new int(handle), [](const int* pinned) {
                ::close(*pinned);
                delete pinned;
            });
        line = fmt::format("{} is damaged; {}{}, and it stays where it is until a save can write a fresh {}: {}",
                           mFile.string(), keptEntries(), mStored.empty() ? "" : " for this run",
                           mFile.filename().string(), error.what());
    }
    Log::tellPlayer(line);
}

std::string Preferences::keptEntries() const {
    return mFound == 0 ? "nothing in it could be read" : fmt::format("kept {} of its {} entries", mKept, mFound);
}

std::string Preferences::told(const Replacement& done, bool intoFresh) const {
    if (!done.aside)
        return fmt::format("{} is no longer there; {}{}", mFile.string(), keptEntries(),
                           intoFresh ? " in a fresh one" : "");
    return fmt::format("{} is damaged and was set aside as {}; {}{}", mFile.string(), done.aside->string(),
                       keptEntries(), intoFresh ? fmt::format(" in a fresh {}", mFile.filename().string()) : "");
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

void Preferences::write(const fs::path& file, const Values& changes, const Values* kept) {
    fs::create_directories(file.parent_path());
    Sqlite::Database database(file);
    database.execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : kept ? *kept : Values()) {
        Sqlite::Statement add = database.prepare("INSERT OR IGNORE INTO preferences(key, value) VALUES(?, ?)");
        add.bind(1, key);
        add.bind(2, value);
        add.step();
    }
    for (const auto& [key, value] : changes) {
        Sqlite::Statement replace = database.prepare("REPLACE INTO preferences(key, value) VALUES(?, ?)");
        replace.bind(1, key);
        replace.bind(2, value);
        replace.step();
    }
    database.execute("COMMIT");
}

/// Writes the values into a fresh database beside the damaged one, and only once that holds them gives the damaged one
/// a name of its own and puts the fresh one in its place, so that the folder never lacks the one or the other. Throws,
/// with the damaged one where it was, when it cannot.
Preferences::Replacement Preferences::replaceDamaged(const Values& values) const {
    const bool standing = fs::exists(mFile);
    const fs::path fresh = mFile.string() + ".fresh";
    const auto removeFresh = [&] {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        fs::remove(fresh.string() + "-journal", ignored);
    };
    // One that is left over was never told to be saved: a save is told only once its file stands in its place,
    // lastingly.
    removeFresh();
    try {
        write(fresh, values);
        Replacement done;
        bool linked = false;
        if (standing) {
            const Aside named = nameAside();
            done.aside = named.path;
            linked = named.linked;
        }
        try {
            fs::rename(fresh, mFile);
        } catch (const fs::filesystem_error&) {
            std::error_code ignored;
            if (linked)
                fs::remove(*done.aside, ignored);
            else if (done.aside)
                fs::rename(*done.aside, mFile, ignored);
            throw;
        }
        // Past the rename there is no way back: a failure to make it last is told, not undone.
        try {
            syncFolder(mFile.parent_path());
        } catch (const fs::filesystem_error& error) {
            done.unsynced = error.what();
        }
        return done;
    } catch (const std::runtime_error&) {
        removeFresh();
        throw;
    }
}

/// Moves the damaged database to a name of its own.
Preferences::Replacement Preferences::moveAside() const {
    if (!fs::exists(mFile))
        return {};
    const Aside named = nameAside();
    if (named.linked) {
        try {
            fs::remove(mFile);
        } catch (const fs::filesystem_error&) {
            // It keeps its own name, so the second one can go.
            std::error_code ignored;
            fs::remove(named.path, ignored);
            throw;
        }
    }
    return {.aside = named.path};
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

/// Makes the renames in a folder durable.
void Preferences::syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const std::error_code error(errno, std::generic_category());
    if (handle >= 0)
        ::close(handle);
    if (!synced)
        throw fs::filesystem_error("cannot make the fresh file last", folder, error);
}

} // namespace Tavek::Host
