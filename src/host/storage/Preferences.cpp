#include "host/storage/Preferences.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "core/Log.h"
#include "host/storage/Files.h"
#include "host/storage/FolderLock.h"
#include "host/storage/Sqlite.h"

namespace Tavek::Host {
namespace {

namespace fs = std::filesystem;

/// Kept slots are named up to this many, and counted beyond.
constexpr size_t NAMED_SLOTS = 5;
constexpr std::string_view FRESH = ".fresh-";
constexpr std::string_view JOURNAL = "-journal";

using Values = std::map<std::string, std::string, std::less<>>;

void write(const fs::path& file, const Values& values, bool locks) {
    Sqlite::Database database(file, locks);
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

/// Named for this process, as where the folder has no locks another player may be writing its own.
fs::path freshFor(const fs::path& file) {
    return file.string() + std::string(FRESH) + std::to_string(::getpid());
}

/// Where a link leads, through the links that it names, up to a name that is none.
fs::path lastOfLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop)
        path = (fs::weakly_canonical(path.parent_path(), error) / fs::read_symlink(path, error)).lexically_normal();
    return path;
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
    mFolder = fs::absolute(folder);
    mFile = mFolder / "preferences.db";
    // Held while the database is looked for and read, and replaced if it cannot serve.
    const FolderLock lock(mFolder);
    const fs::path named = mFile;
    bool there = lookFor();
    const std::optional<FolderLock> beside = lockBeside();
    const FolderLock& held = beside ? *beside : lock;
    std::vector<fs::path> left = leftovers(held.held(), held.held());
    // Left where a kill came between the two renames that replace a file where the file system cannot swap them. An
    // empty name holds no player's saves, so without locks any player's will do.
    if (!there) {
        const std::vector<fs::path> done = held.held() ? left : leftovers(true, false);
        // The last one written, where kills left more.
        const auto last = std::ranges::max_element(done, {}, [](const fs::path& path) {
            std::error_code error;
            return fs::last_write_time(path, error);
        });
        if (last != done.end() && Files::renameApart(*last, mFile) == 0) {
            std::erase(left, *last);
            there = true;
        }
    }
    // A drive that is not there now may be later.
    if (!there && mFile != named)
        throw std::runtime_error(
            fmt::format("cannot read the saved games in {}: it is a link to {}, which is not there", named.string(),
                        mFile.string()));
    Found found;
    try {
        if (there)
            found = readOrSalvage(mFile, held.locks());
    } catch (const Sqlite::Error& error) {
        throw std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), error.what()));
    }
    for (const fs::path& path : left)
        settle(path, found.values, held.locks());
    keep(std::move(found));
    try {
        if (mFault != Fault::none)
            replace(mStored, held.locks());
    } catch (const std::runtime_error& error) {
        // Left in its place, it gives its saves again to the next run, which may be able to write; and no save goes
        // into it, as the next one tries again to replace it.
        mDamaged = true;
        Log::tellPlayer(fmt::format("{}{}; the {} file stays where it is until a save can write a fresh one: {}",
                                    head(false), damage(true), mFault == Fault::unwritable ? "old" : "damaged",
                                    error.what()));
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
            Files::makeFolders(mFolder);
            // A save that another player's replacement would set aside is not told done.
            const FolderLock lock(mFolder);
            const std::optional<FolderLock> beside = lockBeside();
            const bool locks = (beside ? *beside : lock).locks();
            if (mDamaged)
                replaceOrJoin(changes, locks);
            else
                write(mFile, changes, locks);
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

/// Whether there is a database, and where the folder's name for it leads. Throws where it may be there but cannot be
/// reached: starting without it would hide its saves.
bool Preferences::lookFor() {
    const auto cannotRead = [&](const std::string& why) {
        return std::runtime_error(fmt::format("cannot read the saved games in {}: {}", mFile.string(), why));
    };
    std::error_code error;
    // A save folder that is a file holds no saves, and its first save says why it fails.
    const fs::file_status status = fs::symlink_status(mFile, error);
    if (status.type() == fs::file_type::not_found)
        return false;
    if (error)
        throw cannotRead(error.message());
    if (!fs::is_symlink(status))
        return true;
    // A player who keeps the saves elsewhere keeps the link.
    fs::path target = fs::canonical(mFile, error);
    if (error == std::errc::no_such_file_or_directory) {
        mFile = lastOfLinks(mFile);
        return false;
    }
    if (error)
        throw cannotRead(error.message());
    mFile = std::move(target);
    return true;
}

/// Keeps what a database that could not serve still gave, and why.
void Preferences::keep(Found&& found) {
    mStored.merge(found.values);
    if (found.fault != Fault::none) {
        mFault = found.fault;
        mLost = std::move(found.lost);
    }
}

/// Where the store is a link to another folder's file, that folder's lock: its players take turns under it.
std::optional<FolderLock> Preferences::lockBeside() const {
    std::error_code error;
    if (fs::equivalent(mFile.parent_path(), mFolder, error) || error)
        return std::nullopt;
    return std::optional<FolderLock>(std::in_place, mFile.parent_path());
}

/// The fresh files that players killed while they replaced the database left and that were done: every player's, or
/// only those of this process's number, as where the folder has no locks the others may be at work on theirs. Under
/// the folder's lock, those that were not done, whose journals are still there, are removed, and this process's own
/// also without.
std::vector<fs::path> Preferences::leftovers(bool everyones, bool locked) const {
    const std::string own = freshFor(mFile).filename().string();
    const std::string prefix = mFile.filename().string() + std::string(FRESH);
    std::vector<fs::path> left, journals;
    std::error_code error;
    for (fs::directory_iterator entry(mFile.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (everyones ? name.starts_with(prefix) : name == own || name == own + std::string(JOURNAL))
            (name.ends_with(JOURNAL) ? journals : left).push_back(entry->path());
    }
    for (const fs::path& journal : journals) {
        const fs::path fresh = journal.string().substr(0, journal.string().size() - JOURNAL.size());
        std::erase(left, fresh);
        // The file first, so that none is ever left without the journal that says it was not done.
        if (locked || fresh.filename() == own) {
            fs::remove(fresh, error);
            fs::remove(journal, error);
        }
    }
    return left;
}

/// A fresh file done that a kill left, beside what the store holds or still gives. Where the store holds all that it
/// does, it is a fresh file never swapped in, as a fresh file holds no save of its own, and is removed; where the old
/// file that one replaced reads so, nothing of it is lost. Any other is a file that a fresh one took the place of, and
/// is set aside.
void Preferences::settle(const fs::path& left, const Values& stored, bool locks) const {
    try {
        const Found found = read(left, locks);
        const auto held = [&](const auto& row) {
            const auto kept = stored.find(row.first);
            return kept != stored.end() && kept->second == row.second;
        };
        std::error_code error;
        if (found.fault == Fault::none && std::ranges::all_of(found.values, held)) {
            fs::remove(left, error);
            return;
        }
        const fs::path aside = Files::setAside(left, mFile);
        (void)Files::sync(mFile.parent_path());
        Log::tellPlayer(fmt::format("The old file of the saved games in {}, which a fresh one replaced, is kept as {}",
                                    mFile.parent_path().string(), aside.filename().string()));
    } catch (const std::runtime_error&) {
        // Tried again at the next start.
    }
}

/// A save while the damaged database stands in its place, as far as this run knows.
void Preferences::replaceOrJoin(const Values& changes, bool locks) {
    // Another player may have put a fresh database in its place, or, having opened the file before it was damaged,
    // saved into it since.
    const bool there = fs::exists(mFile);
    Found found = there ? readOrSalvage(mFile, locks) : Found{};
    const bool serves = there && found.fault == Fault::none;
    // What the file holds now comes first, then what this run kept of it.
    found.values.insert(mStored.begin(), mStored.end());
    mStored.clear();
    keep(std::move(found));
    // The save goes into the fresh file once it is in place, so that a fresh file that a kill leaves holds none that
    // was not told done.
    if (!serves)
        replace(mStored, locks);
    mDamaged = false;
    Values all = mStored;
    for (const auto& [key, value] : changes)
        all[key] = value;
    write(mFile, all, locks);
}

/// Puts a fresh database of the values in the place of the one that cannot serve, and tells the player what became
/// of it. Throws, with that one where it was, when it cannot.
void Preferences::replace(const Values& values, bool locks) {
    const fs::path fresh = freshFor(mFile);
    Files::Replaced replaced;
    std::error_code ignored;
    // One that could not be settled holds what may be another file's only copy.
    if (fs::exists(fresh, ignored))
        throw std::system_error(std::make_error_code(std::errc::file_exists));
    try {
        write(fresh, values, locks);
        replaced = Files::replace(fresh, mFile);
    } catch (const Sqlite::Error& error) {
        // With its journal, which a write that spilled its pages before it failed leaves.
        fs::remove(fresh, ignored);
        fs::remove(fresh.string() + std::string(JOURNAL), ignored);
        throw std::runtime_error(error.cause());
    } catch (const std::runtime_error&) {
        fs::remove(fresh, ignored);
        throw;
    }
    const std::string_view old = mFault == Fault::unwritable ? "old" : "damaged";
    std::string line = head(true) + damage(false) + "; ";
    line += replaced.aside ? fmt::format("the {} file is kept as {}", old, replaced.aside->filename().string())
                           : fmt::format("the {} file had gone before it could be set aside", old);
    // Past the swap there is no way back: a failure to make it last is told, not undone.
    if (replaced.unsynced)
        line += fmt::format("; the fresh file may not outlast a power cut: {}", replaced.unsynced.message());
    Log::tellPlayer(line);
}

/// "The saved games in DIR were damaged", or why else their file could not serve; in the present while it still
/// stands.
std::string Preferences::head(bool replaced) const {
    const std::string folder = mFile.parent_path().string();
    const std::string_view were = replaced ? "were" : "are";
    switch (mFault) {
    case Fault::unwritable:
        return replaced
                   ? fmt::format("The saved games in {} could not be written, so a fresh file took their place", folder)
                   : fmt::format("The saved games in {} cannot be written", folder);
    case Fault::unreadable:
        return fmt::format("The saved games in {} {} damaged, as part of their file could not be read from the disk",
                           folder, were);
    default: return fmt::format("The saved games in {} {} damaged", folder, were);
    }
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
    // Of a file that could not be written, all that is not named lost was read.
    if (mFault == Fault::unwritable && kept.empty() && lost.empty() && !mLost.unnamed)
        return "";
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
