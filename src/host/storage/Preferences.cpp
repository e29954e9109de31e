#include "host/storage/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/Log.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {
namespace {

namespace fs = std::filesystem;

/// Long enough for another player to read or replace a damaged database, short enough that a stopped one cannot stall
/// this one for long.
constexpr std::chrono::seconds LOCK_WAIT{3};
/// Kept slots are named up to this many, and counted beyond.
constexpr size_t NAMED_SLOTS = 5;

/// Not a database, a broken one, or one whose table has other columns.
bool isDamage(const Sqlite::Error& error) {
    return error.code == SQLITE_NOTADB || error.code == SQLITE_CORRUPT || error.code == SQLITE_ERROR;
}

/// An exclusive lock on the save folder while it lives: every player on it reads, replaces and writes the database
/// under it, so that none sets aside or replaces a file that another is writing. Where the file system has no locks,
/// the players go on without.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : mHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto until = std::chrono::steady_clock::now() + LOCK_WAIT;
        while (mHandle >= 0 && ::flock(mHandle, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (std::chrono::steady_clock::now() > until) {
                ::close(mHandle);
                throw std::runtime_error(
                    fmt::format("the saved games in {} are in use by another program", folder.string()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (mHandle >= 0)
            ::close(mHandle);
    }

private:
    int mHandle;
};

using Values = std::map<std::string, std::string, std::less<>>;

/// Runs a reading step of the salvage, which stops where it meets damage. False when it stopped.
template <class Step>
bool unlessDamaged(const Step& step) {
    try {
        step();
        return true;
    } catch (const Sqlite::Error& error) {
        if (!isDamage(error))
            throw;
        return false;
    }
}

/// Reads every row into `values`. False when the database is damaged; throws Sqlite::Error when it may be sound but
/// cannot be read now.
bool read(const fs::path& file, Values& values) {
    try {
        Sqlite::Database database(file);
        // A first flush that was cut short leaves an empty file; any other without the table has lost it.
        if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
            return fs::file_size(file) == 0;
        Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
        while (rows.step())
            values[rows.text(0)] = rows.text(1);
        // A file cut short within its last page reads its end as zeros.
        Sqlite::Statement size =
            database.prepare("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
        if (!size.step() || static_cast<std::uintmax_t>(size.integer(0)) > fs::file_size(file))
            return false;
        // A damaged page of the key's index, or a damaged key or row number, may read without an error here, yet
        // would lose a slot or spoil every later save.
        Sqlite::Statement check = database.prepare("PRAGMA integrity_check(1)");
        return check.step() && check.text(0) == "ok";
    } catch (const Sqlite::Error& error) {
        if (!isDamage(error))
            throw;
        return false;
    }
}

/// With `kept`, those values go in first where the file lacks their keys.
void write(const fs::path& file, const Values& changes, const Values& kept = {}) {
    Sqlite::Database database(file);
    database.execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [values, sql] : {std::pair(&kept, "INSERT OR IGNORE INTO preferences(key, value) VALUES(?, ?)"),
                                      std::pair(&changes, "REPLACE INTO preferences(key, value) VALUES(?, ?)")}) {
        for (const auto& [key, value] : *values) {
            Sqlite::Statement add = database.prepare(sql);
            add.bind(1, key);
            add.bind(2, value);
            add.step();
        }
    }
    database.execute("COMMIT");
}

/// Makes the renames in a folder durable. Returns why they may not outlast a power cut; empty when they will.
std::string syncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const int error = errno;
    if (handle >= 0)
        ::close(handle);
    return synced ? "" : std::generic_category().message(error);
}

/// "slot 1", "slots 1 and 2", "slots 1, 2 and 3"; with `count`, many are counted: "39 slots".
std::string slots(const std::set<int>& numbers, bool count) {
    if (count && numbers.size() > NAMED_SLOTS)
        return fmt::format("{} slots", numbers.size());
    const std::vector<int> first(numbers.begin(), std::prev(numbers.end()));
    return first.empty() ? fmt::format("slot {}", *numbers.rbegin())
                         : fmt::format("slots {} and {}", fmt::join(first, ", "), *numbers.rbegin());
}

} // namespace

Preferences::Preferences(const fs::path& folder, SlotOf slotOf) : mSlotOf(std::move(slotOf)) {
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
    // Held while the database is read, and replaced if it is damaged.
    const FolderLock lock(mFile.parent_path());
    try {
        if (!read(mFile, mStored))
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
    if (!mFile.empty() && !changes.empty()) {
        try {
            fs::create_directories(mFile.parent_path());
            // A save that another player's replacement would set aside is not told done.
            const FolderLock lock(mFile.parent_path());
            if (mDamaged)
                replaceOrJoin(changes);
            else
                write(mFile, changes);
        } catch (const std::runtime_error& error) {
            Log::tellPlayer(fmt::format("Cannot write {}: {}", mFile.string(), error.what()));
            return false;
        }
    }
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

/// Keeps what still reads of the damaged database in a fresh one, and tells the player what became of it.
void Preferences::recover() {
    mStored.clear();
    salvage(mStored);
    try {
        Log::tellPlayer(told(replaceDamaged(mStored)));
    } catch (const std::runtime_error& error) {
        // Left in its place, it gives its saves again to the next run, which may be able to write; and no save goes
        // into it, as the next one tries again to replace it.
        mDamaged = true;
        Log::tellPlayer(fmt::format("The saved games in {} are damaged{}; the damaged file stays where it is until a "
                                    "save can write a fresh one: {}",
                                    mFile.parent_path().string(), damage(true), error.what()));
    }
}

/// Reads each row on its own into `values`, so that a damaged page costs only the rows that stand on it. The rows are
/// listed with their keys but without their values, whose overflow pages may be what is damaged, both by the table and
/// by the key's index, a tree of its own that lists the rows past a damaged page of the table.
void Preferences::salvage(Values& values) {
    Sqlite::Database database(mFile);
    // Lets a file that was cut short at a page's end be read up to where it ends.
    database.execute("PRAGMA writable_schema = ON");
    std::map<std::int64_t, std::vector<std::string>> keysOf;
    std::map<std::string, int, std::less<>> holders;
    // The index's keys in its order, and where each row stands in it.
    std::vector<std::string> indexed;
    std::map<std::int64_t, size_t> placeOf;
    bool listedWhole = false;
    for (const bool byIndex : {false, true}) {
        listedWhole |= unlessDamaged([&] {
            // A row without a key is one whose cell was cut off or zeroed: its slot cannot be named.
            Sqlite::Statement listed = database.prepare(
                byIndex ? "SELECT rowid, key, 0 FROM preferences INDEXED BY sqlite_autoindex_preferences_1 "
                          "WHERE key IS NOT NULL"
                        : "SELECT rowid, key, key IS NULL FROM preferences NOT INDEXED");
            while (listed.step()) {
                if (listed.integer(2) != 0) {
                    mUnnamed = true;
                    continue;
                }
                std::vector<std::string>& keys = keysOf[listed.integer(0)];
                if (std::ranges::find(keys, listed.text(1)) == keys.end())
                    ++holders[keys.emplace_back(listed.text(1))];
                if (byIndex) {
                    placeOf.try_emplace(listed.integer(0), indexed.size());
                    indexed.push_back(listed.text(1));
                }
            }
        });
    }
    // Where neither list could be read to its end, slots may be lost that no list names.
    mUnnamed |= !listedWhole;
    // The sound key of a row sorts where the index holds the row; a damaged one may not.
    const auto sortsInPlace = [&](std::int64_t rowid, const std::string& key) {
        const auto place = placeOf.find(rowid);
        if (place == placeOf.end())
            return true;
        const size_t at = place->second;
        return (at == 0 || indexed[at - 1] < key) && (at + 1 == indexed.size() || key < indexed[at + 1]);
    };
    for (const auto& [rowid, keys] : keysOf) {
        // Where the table and the index give a row two keys, one was damaged. A key that another row holds is not this
        // row's, nor one that sorts out of the index's order; where both are left, either may be the sound one, so the
        // value is kept under both.
        std::vector<std::string> own;
        std::ranges::copy_if(keys, std::back_inserter(own), [&](const std::string& key) { return holders[key] == 1; });
        if (own.size() > 1) {
            std::vector<std::string> inPlace;
            std::ranges::copy_if(own, std::back_inserter(inPlace),
                                 [&](const std::string& key) { return sortsInPlace(rowid, key); });
            if (!inPlace.empty())
                own = std::move(inPlace);
        }
        if (own.empty())
            own.push_back(keys.front());
        std::optional<std::pair<std::string, std::string>> found;
        unlessDamaged([&] {
            Sqlite::Statement row =
                database.prepare("SELECT key, value FROM preferences WHERE rowid = ? AND value IS NOT NULL");
            row.bind(1, rowid);
            if (row.step())
                found.emplace(row.text(0), row.text(1));
        });
        for (const std::string& key : own) {
            // The row that this number finds may be another whose number was damaged into it, so the value of the
            // row that holds the key comes first. Where none does, the key of the row found is what was damaged.
            std::optional<std::string> value;
            if (!found || found->first != key) {
                unlessDamaged([&] {
                    Sqlite::Statement row = database.prepare(
                        "SELECT value FROM preferences NOT INDEXED WHERE key = ? AND value IS NOT NULL");
                    row.bind(1, key);
                    if (row.step())
                        value = row.text(0);
                });
            }
            if (!value && found)
                value = found->second;
            // Values are text without a NUL byte: one that reads zeros was read from a page cut off or zeroed.
            if (value && value->find('\0') != std::string::npos)
                value.reset();
            if (value)
                values[key] = *value;
            if (const std::optional<int> slot = mSlotOf ? mSlotOf(key) : std::nullopt)
                (value ? mKeptSlots : mLostSlots).insert(*slot);
        }
    }
    std::erase_if(mLostSlots, [&](int slot) { return mKeptSlots.contains(slot); });
}

/// A save while the damaged database stands in its place, as far as this run knows.
void Preferences::replaceOrJoin(const Values& changes) {
    Values standing;
    // Another player may have put a fresh database in its place.
    const bool sound = fs::exists(mFile) && read(mFile, standing);
    if (!sound) {
        // A player that opened the file before it was damaged may have saved into it since.
        standing.clear();
        if (fs::exists(mFile))
            salvage(standing);
    }
    // What the file holds now comes first, then what this run kept of it.
    standing.merge(mStored);
    mStored = std::move(standing);
    if (sound) {
        write(mFile, changes, mStored);
    } else {
        Values all = mStored;
        for (const auto& [key, value] : changes)
            all[key] = value;
        Log::tellPlayer(told(replaceDamaged(all)));
    }
    mDamaged = false;
}

/// Writes the values into a fresh database beside the damaged one, and only once that holds them gives the damaged one
/// a name of its own and puts the fresh one in its place, so that the folder never lacks the one or the other. Throws,
/// with the damaged one where it was, when it cannot.
Preferences::Replacement Preferences::replaceDamaged(const Values& values) const {
    // Named for this process, as where the folder has no locks another player may be writing its own.
    const fs::path fresh = fmt::format("{}.fresh-{}", mFile.string(), ::getpid());
    const auto removeFresh = [&] {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        fs::remove(fresh.string() + "-journal", ignored);
    };
    // One left over by a run that was killed here was never told to be saved.
    removeFresh();
    Replacement done;
    try {
        write(fresh, values);
        // A hard link never takes another file's name. Where the file system has no links, the damaged one is moved.
        bool linked = false;
        for (int number = 1; !done.aside; ++number) {
            const fs::path aside = fmt::format("{}.unreadable-{}", mFile.string(), number);
            if (::link(mFile.c_str(), aside.c_str()) == 0) {
                done.aside = aside;
                linked = true;
            } else if (errno == ENOENT) {
                break;
            } else if (errno != EEXIST && !fs::exists(aside)) {
                fs::rename(mFile, aside);
                done.aside = aside;
            }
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
    } catch (const std::runtime_error&) {
        removeFresh();
        throw;
    }
    // Past the rename there is no way back: a failure to make it last is told, not undone.
    done.unsynced = syncFolder(mFile.parent_path());
    return done;
}

/// What was kept and lost of the damaged database's saved games, after a colon.
std::string Preferences::damage(bool forThisRun) const {
    if (mStored.empty() && mLostSlots.empty())
        return ": nothing could be read";
    if (mKeptSlots.empty() && mLostSlots.empty())
        return ": no saved game could be read";
    const std::string kept =
        mKeptSlots.empty() ? "" : fmt::format("kept {}{}", slots(mKeptSlots, true), forThisRun ? " for this run" : "");
    const std::string unnamed = mUnnamed ? " and perhaps others that could not be named" : "";
    const std::string lost = mLostSlots.empty() ? (mUnnamed ? "perhaps lost others that could not be named" : "")
                                                : "lost " + slots(mLostSlots, false) + unnamed;
    return ": " + (kept.empty() || lost.empty() ? kept + lost : kept + ", " + lost);
}

std::string Preferences::told(const Replacement& done) const {
    std::string line =
        fmt::format("The saved games in {} were damaged{}; ", mFile.parent_path().string(), damage(false));
    line += done.aside ? fmt::format("the damaged file is kept as {}", done.aside->filename().string())
                       : "the damaged file had gone before it could be set aside";
    if (!done.unsynced.empty())
        line += fmt::format("; the fresh file may not outlast a power cut: {}", done.unsynced);
    return line;
}

} // namespace Tavek::Host
