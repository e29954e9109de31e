#include "host/storage/Preferences.h"

#include <cerrno>
#include <chrono>
#include <iterator>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/Log.h"
#include "host/storage/Salvage.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {
namespace {

namespace fs = std::filesystem;

/// Long enough for another player to read or replace a damaged database, short enough that a stopped one cannot stall
/// this one for long.
constexpr std::chrono::seconds LOCK_WAIT{3};
/// Kept slots are named up to this many, and counted beyond.
constexpr size_t NAMED_SLOTS = 5;
constexpr std::string_view FRESH = ".fresh-";

/// An exclusive lock on the save folder while it lives: every player on it looks for, reads, replaces and writes the
/// database under it, so that none sets aside or replaces a file that another is writing.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : mHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto until = std::chrono::steady_clock::now() + LOCK_WAIT;
        while (mHandle >= 0 && ::flock(mHandle, LOCK_EX | LOCK_NB) != 0) {
            // Where the file system has no locks, the players go on without.
            if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(std::exchange(mHandle, -1));
                return;
            }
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

    bool held() const { return mHandle >= 0; }

private:
    int mHandle;
};

using Values = std::map<std::string, std::string, std::less<>>;

/// Every row, or none when the database is damaged. Throws Sqlite::Error where it may be sound but cannot be read now.
std::optional<Values> read(const fs::path& file) {
    try {
        Sqlite::Database database(file);
        // A first flush that was cut short leaves an empty file; any other without the table has lost it.
        if (!database.prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").step())
            return fs::file_size(file) == 0 ? std::optional(Values{}) : std::nullopt;
        // One that opens read-only, as its header or its mode says, would fail every save where the folder allows them.
        if (database.readOnly() && ::access(file.parent_path().c_str(), W_OK) == 0)
            return std::nullopt;
        Values values;
        Sqlite::Statement rows = database.prepare("SELECT key, value FROM preferences");
        while (rows.step())
            values[rows.text(0)] = rows.text(1);
        // A file cut short within its last page reads its end as zeros.
        Sqlite::Statement size =
            database.prepare("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
        if (!size.step() || static_cast<std::uintmax_t>(size.integer(0)) > fs::file_size(file))
            return std::nullopt;
        // A damaged page of the key's index, or a damaged key or row number, may read without an error here, yet
        // would lose a slot or spoil every later save.
        Sqlite::Statement check = database.prepare("PRAGMA integrity_check(1)");
        if (check.step() && check.text(0) == "ok")
            return values;
        return std::nullopt;
    } catch (const Sqlite::Error& error) {
        if (error.mayPass())
            throw;
        return std::nullopt;
    }
}

void write(const fs::path& file, const Values& values) {
    Sqlite::Database database(file);
    database.execute("PRAGMA synchronous = EXTRA;"
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
    for (const auto& [key, value] : values) {
        Sqlite::Statement add = database.prepare("REPLACE INTO preferences(key, value) VALUES(?, ?)");
        add.bind(1, key);
        add.bind(2, value);
        add.step();
    }
    database.execute("COMMIT");
}

/// Makes a file, or the names in a folder, last. Returns why they may not outlast a power cut.
std::error_code sync(const fs::path& path) {
    const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
    const std::error_code error(synced ? 0 : errno, std::generic_category());
    if (handle >= 0)
        ::close(handle);
    return error;
}

/// Makes the folder and those on the way to it, so that they last: each one made, and the one that holds them.
void makeFolders(const fs::path& folder) {
    std::vector<fs::path> made;
    std::error_code error;
    for (fs::path path = folder; !fs::exists(path, error) && path != path.parent_path(); path = path.parent_path())
        made.push_back(path);
    fs::create_directories(folder, error);
    for (size_t at = 0; !made.empty() && at <= made.size() && !error; ++at)
        error = sync(at < made.size() ? made[at] : made.back().parent_path());
    if (!error)
        return;
    // So that the next save makes them again.
    std::error_code ignored;
    for (const fs::path& path : made)
        fs::remove(path, ignored);
    throw fs::filesystem_error("cannot make the save folder", folder, error);
}

void removeDatabase(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(file.string() + "-journal", ignored);
}

/// Copies the damaged database to a second name, never over another file, and makes the copy's bytes last; its own
/// name stays until the fresh one takes it. None when it had gone.
std::optional<fs::path> setAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.unreadable-{}", file.string(), number);
        std::error_code error;
        if (fs::copy_file(file, aside, error) && !(error = sync(aside)))
            return aside;
        if (error == std::errc::no_such_file_or_directory)
            return std::nullopt;
        if (error != std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(aside, ignored);
            throw fs::filesystem_error("cannot set the damaged file aside", file, aside, error);
        }
    }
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
    // Held while the database is looked for and read, and replaced if it is damaged.
    const FolderLock lock(mFile.parent_path());
    std::error_code error;
    const bool there = fs::exists(mFile, error);
    // A save folder that is a file holds no saves, and its first save says why it fails; one that cannot be searched
    // may hold them.
    if (error && error != std::errc::not_a_directory && error != std::errc::no_such_file_or_directory)
        throw std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.message()));
    if (!there)
        return;
    // A fresh database left by a player killed while it wrote one: under the lock, no other is writing it.
    if (lock.held()) {
        for (const auto& entry : fs::directory_iterator(mFile.parent_path(), error)) {
            if (entry.path().filename().string().starts_with(mFile.filename().string() + std::string(FRESH)))
                fs::remove(entry.path(), error);
        }
    }
    bool sound = false;
    try {
        std::tie(mStored, sound) = readOrSalvage();
    } catch (const Sqlite::Error& error) {
        throw std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.what()));
    }
    try {
        if (!sound)
            replace(mStored);
    } catch (const std::runtime_error& error) {
        // Left in its place, it gives its saves again to the next run, which may be able to write; and no save goes
        // into it, as the next one tries again to replace it.
        mDamaged = true;
        Log::tellPlayer(fmt::format("The saved games in {} are damaged{}; the damaged file stays where it is until a "
                                    "save can write a fresh one: {}",
                                    mFile.parent_path().string(), damage(true), error.what()));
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
            // So that a value read from a page cut off or zeroed is told from a saved one.
            for (const auto& [key, value] : changes) {
                if (value.find('\0') != std::string::npos)
                    throw std::runtime_error(fmt::format("the value of {} holds a NUL byte", key));
            }
            makeFolders(mFile.parent_path());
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

/// What the database holds, and whether it is sound; of a damaged one, what still reads.
std::pair<Preferences::Values, bool> Preferences::readOrSalvage() {
    if (std::optional<Values> values = read(mFile))
        return {std::move(*values), true};
    Salvage::Salvaged found = Salvage::salvage(mFile);
    mLost = std::move(found.lost);
    return {std::move(found.values), false};
}

/// A save while the damaged database stands in its place, as far as this run knows.
void Preferences::replaceOrJoin(const Values& changes) {
    // Another player may have put a fresh database in its place, or, having opened the file before it was damaged,
    // saved into it since.
    auto [all, sound] = fs::exists(mFile) ? readOrSalvage() : std::pair(Values{}, false);
    // What the file holds now comes first, then what this run kept of it.
    all.insert(mStored.begin(), mStored.end());
    mStored = all;
    for (const auto& [key, value] : changes)
        all[key] = value;
    if (sound)
        write(mFile, all);
    else
        replace(all);
    mDamaged = false;
}

/// Puts a fresh database of the values in the damaged one's place, and tells the player what became of it. Throws,
/// with the damaged one where it was, when it cannot.
void Preferences::replace(const Values& values) {
    // Named for this process, as where the folder has no locks another player may be writing its own; one of this
    // number left by a run that was killed here was never told to be saved.
    const fs::path fresh = mFile.string() + std::string(FRESH) + std::to_string(::getpid());
    removeDatabase(fresh);
    std::optional<fs::path> aside;
    try {
        write(fresh, values);
        aside = setAside(mFile);
        // So that the copy's name lasts before the fresh file takes the damaged one's; where it fails, the sync after
        // the rename tells it.
        (void)sync(mFile.parent_path());
        fs::rename(fresh, mFile);
    } catch (const std::runtime_error&) {
        removeDatabase(fresh);
        // The damaged file stays in its place, and the next try copies it again.
        if (aside)
            removeDatabase(*aside);
        throw;
    }
    std::string line =
        fmt::format("The saved games in {} were damaged{}; ", mFile.parent_path().string(), damage(false));
    line += aside ? fmt::format("the damaged file is kept as {}", aside->filename().string())
                  : "the damaged file had gone before it could be set aside";
    // Past the rename there is no way back: a failure to make it last is told, not undone.
    if (const std::error_code unsynced = sync(mFile.parent_path()))
        line += fmt::format("; the fresh file may not outlast a power cut: {}", unsynced.message());
    Log::tellPlayer(line);
}

/// What was kept and lost of the damaged database's saved games, after a colon.
std::string Preferences::damage(bool forThisRun) const {
    std::set<int> kept, lost;
    for (const auto& [key, value] : mStored) {
        if (const std::optional<int> slot = mSlotOf ? mSlotOf(key) : std::nullopt)
            kept.insert(*slot);
    }
    for (const std::string& key : mLost.keys) {
        if (const std::optional<int> slot = mSlotOf ? mSlotOf(key) : std::nullopt; slot && !kept.contains(*slot))
            lost.insert(*slot);
    }
    if (mStored.empty() && lost.empty())
        return ": nothing could be read";
    if (kept.empty() && lost.empty())
        return ": no saved game could be read";
    const std::string keptText =
        kept.empty() ? "" : fmt::format("kept {}{}", slots(kept, true), forThisRun ? " for this run" : "");
    const std::string unnamed = mLost.unnamed ? " and perhaps others that could not be named" : "";
    const std::string lostText = lost.empty() ? (mLost.unnamed ? "perhaps lost others that could not be named" : "")
                                              : "lost " + slots(lost, false) + unnamed;
    return ": " + (keptText.empty() || lostText.empty() ? keptText + lostText : keptText + ", " + lostText);
}

} // namespace Tavek::Host
