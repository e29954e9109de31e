#include "host/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/storage/Sqlite.h"
#include "support/TempFolder.h"
#include "support/ToldLines.h"

namespace {

/// Runs, where a test sets it, before each rename.
std::function<void()> beforeRename;
/// Where a test sets it, the error of a rename to a path with these flags; none for 0.
std::function<int(std::string_view to, unsigned flags)> renameFault;
/// Where a test sets them, the errors of every lock of a folder, of every lock of a file, of every read past a file's
/// first bytes, and of every question whether a folder or a file named `preferences.db` may be written.
int lockError = 0;
int fileLockError = 0;
/// Where a test sets it, a folder below which no lock can be taken.
std::string locklessFolder;
int readError = 0;
int writableError = 0;
int storeWritableError = 0;
/// Where a test sets it, reads of these bytes fail with EIO, as on a bad sector, this many times; for ever below 0.
struct ReadFault {
    off_t from = 0, to = 0;
    int times = 0;
} readFault;
/// While true, the store can sync no folder.
bool folderSyncFails = false;
/// Where a test sets them, the error of every open for writing of a file named `preferences.db`, of every open of a
/// journal, of every write into a fresh file, and of every look at a file named `preferences.db`.
int writeOpenError = 0;
int journalOpenError = 0;
int freshWriteError = 0;
int lookError = 0;
/// Every file and folder synced, by its path, in order.
std::vector<std::string> synced;
/// Runs, where a test sets it, before each removal of a file.
std::function<void(std::string_view path)> beforeUnlink;
/// Where a test sets it, the process is killed at this change of a file or a name, counted from 1.
int killAtChange = 0;

/// A change of a file or of the names in a folder, at which a test may kill the process.
void change() {
    if (killAtChange > 0 && --killAtChange == 0)
        std::raise(SIGKILL);
}

/// The path of an open file.
std::string pathOf(int handle) {
    std::array<char, 4096> name{};
    const ssize_t size = ::readlink(fmt::format("/proc/self/fd/{}", handle).c_str(), name.data(), name.size());
    return std::string(name.data(), std::max<ssize_t>(size, 0));
}

int renamed(const char* from, const char* to, unsigned flags) {
    change();
    if (beforeRename)
        beforeRename();
    if (const int error = renameFault ? renameFault(to, flags) : 0) {
        errno = error;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, flags));
}

ssize_t readAt(int handle, void* bytes, size_t size, off_t at) {
    if (readError != 0 && at > 0) {
        errno = readError;
        return -1;
    }
    if (readFault.times != 0 && at < readFault.to && at + static_cast<off_t>(size) > readFault.from) {
        if (readFault.times > 0)
            --readFault.times;
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_pread64, handle, bytes, size, at);
}

int synced_(int handle, long call) {
    change();
    const std::string path = pathOf(handle);
    struct stat found {};
    if (folderSyncFails && call == SYS_fsync && ::fstat(handle, &found) == 0 && S_ISDIR(found.st_mode)) {
        errno = EIO;
        return -1;
    }
    synced.push_back(path);
    return static_cast<int>(::syscall(call, handle));
}

} // namespace

// The store's own calls and its database's, with a way in for the tests that must order them against another player,
// make them fail, or kill the process at one of them.
extern "C" int rename(const char* from, const char* to) noexcept {
    return renamed(from, to, 0);
}

extern "C" int renameat2(int, const char* from, int, const char* to, unsigned flags) noexcept {
    return renamed(from, to, flags);
}

bool lockless(int handle) {
    return !locklessFolder.empty() && pathOf(handle).starts_with(locklessFolder);
}

extern "C" int flock(int handle, int operation) noexcept {
    if (lockError != 0 || lockless(handle)) {
        errno = lockError != 0 ? lockError : ENOLCK;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, handle, operation));
}

extern "C" int fcntl64(int handle, int command, ...) {
    va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    if ((fileLockError != 0 || lockless(handle)) && (command == F_SETLK || command == F_SETLKW || command == F_GETLK)) {
        errno = fileLockError != 0 ? fileLockError : ENOLCK;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fcntl, handle, command, argument));
}

extern "C" ssize_t pread64(int handle, void* bytes, size_t size, off_t at) {
    return readAt(handle, bytes, size, at);
}

extern "C" ssize_t pread(int handle, void* bytes, size_t size, off_t at) {
    return readAt(handle, bytes, size, at);
}

extern "C" ssize_t pwrite64(int handle, const void* bytes, size_t size, off_t at) {
    change();
    if (freshWriteError != 0 && pathOf(handle).find(".fresh-") != std::string::npos) {
        errno = freshWriteError;
        return -1;
    }
    return ::syscall(SYS_pwrite64, handle, bytes, size, at);
}

extern "C" int open64(const char* path, int flags, ...) {
    const std::string_view name(path);
    if (writeOpenError != 0 && (flags & O_ACCMODE) != O_RDONLY && name.ends_with("/preferences.db")) {
        errno = writeOpenError;
        return -1;
    }
    if (journalOpenError != 0 && name.ends_with("-journal")) {
        errno = journalOpenError;
        return -1;
    }
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    if ((flags & O_CREAT) != 0)
        change();
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int unlink(const char* path) noexcept {
    change();
    if (beforeUnlink)
        beforeUnlink(path);
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int access(const char* path, int mode) noexcept {
    const bool store = std::string_view(path).ends_with("/preferences.db");
    if (mode == W_OK && (writableError != 0 || (storeWritableError != 0 && store))) {
        errno = writableError != 0 ? writableError : storeWritableError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_faccessat, AT_FDCWD, path, mode, 0));
}

extern "C" int lstat(const char* path, struct stat* found) noexcept {
    if (lookError != 0 && std::string_view(path).ends_with("/preferences.db")) {
        errno = lookError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, found, AT_SYMLINK_NOFOLLOW));
}

extern "C" int fsync(int handle) {
    return synced_(handle, SYS_fsync);
}

extern "C" int fdatasync(int handle) {
    return synced_(handle, SYS_fdatasync);
}

namespace Tavek::Host {
namespace {

using Testing::TempFolder;
using Testing::ToldLines;

TEST(Preferences, KeepWhatWasFlushedWhenTheProcessIsKilled) {
    const TempFolder folder;
    const std::string awkwardKey = "savedata/'); DROP TABLE preferences; --";
    const std::string awkwardValue = "勇者'\"; --";
    const auto saveAndDie = [&] {
        Preferences store(folder / "new/folder");
        store.set("slot", "first");
        store.set(awkwardKey, awkwardValue);
        const bool flushed = store.flush();
        store.set("slot", "second");
        store.set("empty", "");
        if (flushed && store.flush()) {
            store.set("slot", "never flushed");
            std::raise(SIGKILL);
        }
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Preferences store(folder / "new/folder");
    EXPECT_EQ(store.get("slot"), "second");
    EXPECT_EQ(store.get(awkwardKey), awkwardValue);
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_FALSE(store.has("other"));
}

/// A game of the size of a real one, whose every byte tells which save wrote it.
std::string savedGame(int generation) {
    return fmt::format("{}:", generation) + std::string(40000, static_cast<char>('a' + generation % 26));
}

TEST(Preferences, AKillAtAnyMomentOfASaveLeavesEachSlotItsOldGameOrItsNewOne) {
    constexpr int SLOTS = 3, KILLS = 200;
    const TempFolder folder;
    const ToldLines told;
    std::array<int, SLOTS> last{};
    last.fill(-1);
    std::mt19937 dice(13);
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Saves one slot after another, each with its date, until it is killed.
            Preferences store(folder.path());
            for (int generation = kill * 1000;; ++generation) {
                const std::string slot = fmt::format("savedata/Save_{:02}.tvs", generation % SLOTS);
                store.set(slot, savedGame(generation));
                store.set(slot + ".date", std::to_string(generation));
                if (!store.flush())
                    _exit(1);
            }
        }
        usleep(std::uniform_int_distribution(0, 30000)(dice));
        ::kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed to save";

        const Preferences store(folder.path());
        for (int slot = 0; slot < SLOTS; ++slot) {
            const std::string key = fmt::format("savedata/Save_{:02}.tvs", slot);
            const auto date = store.get(key + ".date");
            if (!date) {
                ASSERT_EQ(last[slot], -1) << "slot " << slot << " was lost after kill " << kill;
                continue;
            }
            const int generation = std::stoi(*date);
            ASSERT_EQ(store.get(key), savedGame(generation)) << "slot " << slot << " is torn after kill " << kill;
            ASSERT_GE(generation, last[slot]) << "slot " << slot << " went back after kill " << kill;
            last[slot] = generation;
        }
    }
    EXPECT_GT(last[0], -1) << "no save was ever made";
    EXPECT_THAT(told.lines, testing::IsEmpty()) << "a file left by a kill is sound";
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
}

TEST(Preferences, ASoundFileThatAnotherHoldsIsNeitherReadAsEmptyNorSetAside) {
    const TempFolder folder;
    {
        Preferences store(folder.path());
        store.set("slot", "saved");
        ASSERT_TRUE(store.flush());
    }
    const ToldLines told;
    {
        Sqlite::Database other(folder / "preferences.db");
        other.execute("BEGIN EXCLUSIVE");
        EXPECT_THROW(Preferences{folder.path()}, std::runtime_error);
    }
    EXPECT_THAT(told.lines, testing::IsEmpty());
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    EXPECT_EQ(Preferences(folder.path()).get("slot"), "saved");
}

TEST(Preferences, AFlushOnAFullDiskIsReportedAndChangesNothing) {
    const TempFolder folder;
    Preferences store(folder.path());
    store.set("date", "old");
    ASSERT_TRUE(store.flush());

    store.set("date", "new");
    store.set("slot", std::string(1 << 20, 'x'));
    EXPECT_EQ(store.get("date"), "new");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1 << 16, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    for (const Preferences& view : {store, Preferences(folder.path())}) {
        EXPECT_EQ(view.get("date"), "old");
        EXPECT_FALSE(view.has("slot"));
    }
    store.set("slot", "smaller");
    EXPECT_TRUE(store.flush());
}

TEST(Preferences, AFolderThatCannotBeMadeFailsTheFlushButNotTheStart) {
    const TempFolder folder;
    folder.write("file", "in the way");
    Preferences store(folder / "file/saves");
    store.set("slot", "value");
    EXPECT_FALSE(store.flush());
}

TEST(Preferences, AValueWithANulByteIsRefusedByTheFlushWhichSaysWhy) {
    const TempFolder folder;
    const ToldLines told;
    Preferences store(folder.path());
    store.set("slot", "sound");
    store.set("other", std::string("a\0b", 3));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(told.lines, std::vector{fmt::format("Cannot write {}: the value of other holds a NUL byte",
                                                  (folder / "preferences.db").string())});
    EXPECT_FALSE(store.has("slot"));
    EXPECT_FALSE(Preferences(folder.path()).has("slot"));
    store.set("slot", "sound");
    EXPECT_TRUE(store.flush());
}

TEST(Preferences, AFirstSaveMakesEveryFolderOnTheWayLast) {
    const TempFolder folder;
    const ToldLines told;
    Preferences store(folder / "new/folder");
    store.set("slot", "value");
    // One that cannot be made to last fails the save, and the next save makes it again.
    folderSyncFails = true;
    const bool flushed = store.flush();
    folderSyncFails = false;
    EXPECT_FALSE(flushed);
    EXPECT_EQ(told.lines.size(), 1u);
    EXPECT_FALSE(exists(folder / "new"));
    store.set("slot", "value");
    synced.clear();
    ASSERT_TRUE(store.flush());
    const std::filesystem::path holder = canonical(folder.path());
    for (const std::filesystem::path& made : {holder, holder / "new", holder / "new/folder"})
        EXPECT_THAT(synced, testing::Contains(made.string()));
}

TEST(Preferences, EveryDamagedDatabaseIsSetAsideUnderANameOfItsOwn) {
    const TempFolder folder;
    const ToldLines told;
    // Where the kernel can neither swap two files nor refuse to replace one, as well, for the last.
    for (const char* damage : {"the first file that is no database", "the second file that is no database", "x"}) {
        if (*damage == 'x')
            renameFault = [](std::string_view, unsigned flags) { return flags != 0 ? ENOSYS : 0; };
        folder.write("preferences.db", damage);
        Preferences store(folder.path());
        EXPECT_FALSE(store.has("slot"));
        store.set("slot", "value");
        EXPECT_TRUE(store.flush());
    }
    renameFault = {};
    EXPECT_EQ(Preferences(folder.path()).get("slot"), "value");
    EXPECT_EQ(asText(folder.read("preferences.db.unreadable-1")), "the first file that is no database");
    EXPECT_EQ(asText(folder.read("preferences.db.unreadable-2")), "the second file that is no database");
    EXPECT_EQ(asText(folder.read("preferences.db.unreadable-3")), "x");
    const std::string damaged =
        "The saved games in " + folder.path().string() + " were damaged: nothing could be read; ";
    EXPECT_EQ(told.lines, (std::vector<std::string>{
                              damaged + "the damaged file is kept as preferences.db.unreadable-1",
                              damaged + "the damaged file is kept as preferences.db.unreadable-2",
                              damaged + "the damaged file is kept as preferences.db.unreadable-3",
                          }));
}

ino_t inodeOf(const std::filesystem::path& file) {
    struct stat found {};
    return ::stat(file.c_str(), &found) == 0 ? found.st_ino : 0;
}

/// While it lives, no file may grow past a size, and a write past it fails instead of ending the process.
class SmallFiles {
public:
    explicit SmallFiles(rlim_t size) : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit small{size, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    SmallFiles(const SmallFiles&) = delete;
    SmallFiles& operator=(const SmallFiles&) = delete;
    ~SmallFiles() {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    rlimit mLimit{};
    void (*mHandler)(int);
};

/// Slots saved as the game saves them, three unless a test asks for more, each game a few pages long and made of a
/// letter of its own.
class DamagedPreferences : public testing::Test {
protected:
    static constexpr int SLOTS = 3;

    explicit DamagedPreferences(int slots = SLOTS) : slots(slots) {
        Preferences store(folder.path());
        for (int slot = 0; slot < slots; ++slot) {
            store.set(key(slot), game(slot));
            store.set(key(slot) + ".date", std::to_string(slot));
        }
        EXPECT_TRUE(store.flush());
    }
    ~DamagedPreferences() override {
        beforeRename = {};
        renameFault = {};
        beforeUnlink = {};
        lockError = fileLockError = readError = writableError = storeWritableError = 0;
        writeOpenError = journalOpenError = freshWriteError = lookError = 0;
        locklessFolder.clear();
        readFault = {};
    }

    static std::string key(int slot) { return fmt::format("savedata/Save_{:02}.tvs", slot); }
    static std::string game(int slot) {
        return fmt::format("game {}:", slot) + std::string(12000, static_cast<char>('a' + slot));
    }
    /// As the player counts them, from 1.
    std::optional<int> slotOf(std::string_view name) const {
        for (int slot = 0; slot < slots; ++slot) {
            if (name == key(slot))
                return slot + 1;
        }
        return std::nullopt;
    }
    Preferences open() const {
        return Preferences(folder.path(), [this](std::string_view name) { return slotOf(name); });
    }
    /// Told when the damaged file was set aside.
    std::string line(std::string_view damage) const {
        return fmt::format("The saved games in {} were damaged: {}; the damaged file is kept as "
                           "preferences.db.unreadable-1",
                           folder.path().string(), damage);
    }

    /// Counted from 1, as the database counts them.
    std::span<uint8_t> page(Bytes& bytes, size_t number) const {
        const size_t size = bytes[16] == 0 && bytes[17] == 1 ? 65536 : bytes[16] << 8 | bytes[17];
        return std::span(bytes).subspan((number - 1) * size, size);
    }
    /// A page that holds nothing but a part of a slot's game, the first unless a test asks for another, and another
    /// part after it: a zeroed last page of a value reads as zeros, which no reader can tell from a saved value.
    size_t pageOfTheGameOnly(int slot = 0) const {
        Bytes bytes = folder.read("preferences.db");
        const size_t pages = bytes.size() / page(bytes, 1).size();
        for (size_t number = 1; number <= pages; ++number) {
            const std::span<uint8_t> found = page(bytes, number);
            const bool goesOn = std::any_of(found.begin(), found.begin() + 4, [](uint8_t byte) { return byte != 0; });
            if (goesOn && std::all_of(found.begin() + 4, found.end(), [&](uint8_t byte) { return byte == 'a' + slot; }))
                return number;
        }
        return 0;
    }
    /// The first leaf of the table that holds these bytes.
    size_t leafHolding(std::string_view start) const {
        Bytes bytes = folder.read("preferences.db");
        const size_t pages = bytes.size() / page(bytes, 1).size();
        for (size_t number = 2; number <= pages; ++number) {
            const std::span<uint8_t> found = page(bytes, number);
            if (found[0] == 0x0D && !std::ranges::search(found, start).empty())
                return number;
        }
        return 0;
    }
    /// The first page of the table, or of its key's index.
    size_t rootOf(std::string_view tree) const {
        Sqlite::Database database(folder / "preferences.db");
        Sqlite::Statement root = database.prepare("SELECT rootpage FROM sqlite_master WHERE name = ?");
        root.bind(1, tree);
        return root.step() ? root.integer(0) : 0;
    }
    /// Returns the damaged file.
    Bytes zero(size_t number) const {
        Bytes bytes = folder.read("preferences.db");
        std::ranges::fill(page(bytes, number), 0);
        folder.write("preferences.db", bytes);
        return bytes;
    }

    /// For another try on a file of its own.
    void emptyFolder() {
        std::ranges::for_each(std::filesystem::directory_iterator(folder.path()),
                              [](const auto& entry) { remove(entry.path()); });
        told.lines.clear();
    }

    /// In place of the slots, a file of these values alone, saved as the game saves them.
    void saveAnew(const std::map<std::string, std::string>& values) {
        emptyFolder();
        Preferences store(folder.path());
        for (const auto& [name, value] : values)
            store.set(name, value);
        ASSERT_TRUE(store.flush());
    }

    /// Opens the store while no file may grow past 16 KiB, so that no fresh database can be written.
    std::optional<Preferences> openWhereNoFreshFileFits() const {
        const SmallFiles limit(1 << 14);
        std::optional<Preferences> store;
        store.emplace(open());
        return store;
    }

    const int slots;
    const TempFolder folder;
    const std::string file = (folder / "preferences.db").string();
    ToldLines told;
};

TEST_F(DamagedPreferences, ADamagedPageCostsOnlyTheValueOnItAndTheNextSaveGoesIntoASoundFile) {
    const size_t number = pageOfTheGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    {
        Preferences store = open();
        EXPECT_FALSE(store.has(key(0)));
        for (int slot = 1; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot)), game(slot));
        for (int slot = 0; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot) + ".date"), std::to_string(slot));
        EXPECT_EQ(told.lines, std::vector{line("kept slots 2 and 3, lost slot 1")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        store.set(key(0), "the next save");
        EXPECT_TRUE(store.flush());
    }
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(2)), game(2));
    EXPECT_EQ(told.lines.size(), 1u);
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-2"));
}

TEST_F(DamagedPreferences, ADamagedRootOfTheTableIsSetAsideAndTheStoreStarts) {
    const size_t root = rootOf("preferences");
    ASSERT_NE(root, 0u);
    const Bytes damaged = zero(root);
    std::optional<Preferences> store;
    ASSERT_NO_THROW(store.emplace(open()));
    // Every row of the table is reached through its root, so the key's index only names them.
    EXPECT_FALSE(store->has(key(1)));
    EXPECT_EQ(told.lines, std::vector{line("lost slots 1, 2 and 3")});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    store->set(key(1), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(open().get(key(1)), "the next save");
}

TEST_F(DamagedPreferences, ADamagedIndexThatReadsWithoutAnErrorIsFoundAndEveryRowKept) {
    const size_t index = rootOf("sqlite_autoindex_preferences_1");
    ASSERT_NE(index, 0u);
    const Bytes damaged = zero(index);
    {
        Preferences store = open();
        for (int slot = 0; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot)), game(slot));
        EXPECT_EQ(told.lines, std::vector{line("kept slots 1, 2 and 3")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        store.set(key(1), "the next save");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(open().get(key(1)), "the next save");
}

TEST_F(DamagedPreferences, AKeyOrARowNumberDamagedIntoAnothersIsFoundAndEverySlotKeepsItsOwnGame) {
    const Bytes sound = folder.read("preferences.db");
    // A row of the table holds its number, a header of five bytes (its size, the key's type, the long value's type),
    // its key and then its value; the index holds the key and then the row's number. The rows are numbered in the
    // order of their keys: a game, then its date.
    const ptrdiff_t numberBeforeKey = 6;
    const ptrdiff_t units = std::ssize(key(0)) - 5;
    const size_t indexRoot = rootOf("sqlite_autoindex_preferences_1");
    const struct Flip {
        int slot;
        bool inIndex;
        ptrdiff_t offset;
        uint8_t bit;
        // Whether the damaged key is a slot's that no row holds, which sorts out of the row's place, so that it is not
        // kept; one that sorts in its place cannot be told from the sound key, and keeps the game too.
        bool madeUp;
        const char* what;
        // In the index, the row of the slot's date rather than of its game.
        bool ofDate = false;
    } flips[] = {
        {0, false, units, 1, false, "slot 1's key made slot 2's"},
        {0, false, units, 4, true, "slot 1's key made slot 5's, which no row holds"},
        {0, false, units - 1, 1, true, "slot 1's key made slot 11's"},
        {0, true, units - 1, 1, true, "slot 1's key in the index made slot 11's"},
        {0, false, std::ssize(key(0)) - 1, 1, false, "slot 1's key made one of no slot, which sorts in its place"},
        {2, false, -numberBeforeKey, 1, false, "slot 3's row number made that of slot 2's date"},
        {1, true, std::ssize(key(1) + ".date"), 1, false, "slot 2's date's row number in the index made slot 3's",
         true},
    };
    for (const auto& [slot, inIndex, offset, bit, madeUp, what, ofDate] : flips) {
        SCOPED_TRACE(what);
        emptyFolder();
        Bytes bytes = sound;
        std::span<uint8_t> where = bytes;
        if (inIndex)
            where = page(bytes, indexRoot);
        // In the index, the key of a game is not followed by its date's ending, and a date by its row's number.
        const std::string indexed = ofDate ? key(slot) + ".date" + static_cast<char>(2 * slot + 2) : key(slot);
        auto row = std::ranges::search(where, inIndex ? indexed : key(slot) + game(slot).substr(0, 8));
        while (inIndex && !ofDate && !row.empty() && row.begin()[std::ssize(key(slot))] == '.')
            row = std::ranges::search(std::span(row.end(), where.end()), key(slot));
        ASSERT_FALSE(row.empty());
        if (!inIndex) {
            ASSERT_EQ(row.begin()[-numberBeforeKey], 2 * slot + 1) << "the row's number";
        }
        row.begin()[offset] ^= bit;
        const std::string damaged(row.begin(), row.begin() + std::ssize(key(slot)));
        folder.write("preferences.db", bytes);

        const Preferences store = open();
        for (int kept = 0; kept < SLOTS; ++kept)
            EXPECT_EQ(store.get(key(kept)), game(kept)) << "slot " << kept + 1;
        if (madeUp) {
            EXPECT_FALSE(store.has(damaged)) << damaged;
        }
        EXPECT_EQ(told.lines, std::vector{line("kept slots 1, 2 and 3")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
    }
}

TEST(Preferences, AnEmptyFileAsAFirstSaveCutShortLeavesItIsANewStore) {
    const TempFolder folder;
    const ToldLines told;
    folder.write("preferences.db", "");
    {
        Preferences store(folder.path());
        store.set("slot", "value");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(Preferences(folder.path()).get("slot"), "value");
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    EXPECT_THAT(told.lines, testing::IsEmpty());
}

TEST_F(DamagedPreferences, DamageThatReadsWithoutAnErrorIsSetAsideBeforeAnySaveAndTheNextSaveLasts) {
    const Bytes sound = folder.read("preferences.db");
    const struct Case {
        const char* what;
        size_t at;
        uint8_t was, becomes;
        bool kept;
        const char* damage;
    } cases[] = {
        // The low byte of the count of the cells on the first page, which list the table and its index: a file without
        // the table.
        {"a first page that lists no table", 104, 2, 0, false, "nothing could be read"},
        // The version of the format that a program must know to write the file: one that opens it read-only.
        {"a header that opens the file read-only", 18, 1, 3, true, "kept slots 1, 2 and 3"},
    };
    for (const auto& [what, at, was, becomes, kept, damage] : cases) {
        SCOPED_TRACE(what);
        emptyFolder();
        Bytes bytes = sound;
        ASSERT_EQ(bytes[at], was);
        bytes[at] = becomes;
        folder.write("preferences.db", bytes);
        {
            Preferences store = open();
            for (int slot = 0; slot < SLOTS; ++slot)
                EXPECT_EQ(store.get(key(slot)), kept ? std::optional(game(slot)) : std::nullopt);
            EXPECT_EQ(told.lines, std::vector{line(damage)});
            EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
            store.set(key(0), "the next save");
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(open().get(key(0)), "the next save");
        EXPECT_EQ(told.lines.size(), 1u);
    }
}

TEST_F(DamagedPreferences, AHeaderThatOpensTheFileReadOnlyInAFolderThatCannotBeWrittenIsNoDamage) {
    Bytes bytes = folder.read("preferences.db");
    bytes[18] ^= 2;
    folder.write("preferences.db", bytes);
    writableError = EROFS;
    Preferences store = open();
    EXPECT_EQ(store.get(key(0)), game(0));
    store.set(key(0), "the next save");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(told.lines, std::vector{fmt::format("Cannot write {}: attempt to write a readonly database", file)});
    EXPECT_EQ(folder.read("preferences.db"), bytes);
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
}

TEST_F(DamagedPreferences, AFileThatMayBeSoundButCannotBeReadNowEndsTheOpenAndNothingIsWritten) {
    const Bytes sound = folder.read("preferences.db");
    const struct Case {
        const char* what;
        std::function<void()> make;
        const char* error;
    } cases[] = {
        {"cannot be opened",
         [&] {
             remove(folder / "preferences.db");
             create_directory(folder / "preferences.db");
         },
         "unable to open database file"},
        // As on a network folder whose server went away; past the first page, so that the salvage too could open it.
        {"a read fails", [&] { readError = ESTALE; }, "disk I/O error"},
        // As on a machine short of memory: enough to open the file and begin to read it, not to read it whole.
        {"memory runs out", [&] { sqlite3_hard_heap_limit64(sqlite3_memory_used() + 65536); }, "out of memory"},
        {"the folder cannot be searched", [&] { lookError = EACCES; }, "Permission denied"},
    };
    for (const auto& [what, make, error] : cases) {
        SCOPED_TRACE(what);
        emptyFolder();
        folder.write("preferences.db", sound);
        make();
        EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(
                                         fmt::format("cannot read the saved games in {}: {}", file, error)));
        readError = lookError = 0;
        sqlite3_hard_heap_limit64(0);
        sqlite3_soft_heap_limit64(0);
        EXPECT_THAT(told.lines, testing::IsEmpty());
        EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    }
}

TEST_F(DamagedPreferences, ASoundFileWhoseJournalCannotBeRolledBackNowEndsTheOpenAndNothingIsWritten) {
    // A run killed within a save leaves the journal that undoes what it wrote.
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        Sqlite::Database database(folder / "preferences.db");
        database.execute("PRAGMA synchronous = OFF; PRAGMA cache_size = 1; BEGIN; UPDATE preferences SET value = 'x'");
        _exit(0);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(exists(folder / "preferences.db-journal"));
    const Bytes written = folder.read("preferences.db");
    const struct Case {
        const char* what;
        int* error;
        const char* says;
    } cases[] = {
        // As where its mode or the file system lets it be read but not written.
        {"the file cannot be written", &writeOpenError, "attempt to write a readonly database"},
        // As where the journal was left by a run of another owner.
        {"the journal cannot be opened", &journalOpenError, "unable to open database file"},
    };
    for (const auto& [what, error, says] : cases) {
        SCOPED_TRACE(what);
        *error = EACCES;
        EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<std::runtime_error>(
                                         testing::EndsWith(fmt::format("preferences.db: {}", says))));
        *error = 0;
        EXPECT_THAT(told.lines, testing::IsEmpty());
        EXPECT_EQ(folder.read("preferences.db"), written);
        EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    }

    const Preferences store = open();
    for (int slot = 0; slot < SLOTS; ++slot)
        EXPECT_EQ(store.get(key(slot)), game(slot));
    EXPECT_THAT(told.lines, testing::IsEmpty());
}

TEST_F(DamagedPreferences, AReplacementThatFailsLeavesTheDamagedFileInItsPlaceAndNothingBesideItAndSaysWhyPlainly) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    const struct Case {
        const char* what;
        int writeError;
        std::function<int(std::string_view, unsigned)> fault;
        const char* cause;
    } cases[] = {
        {"the disk is full", ENOSPC, {}, "No space left on device"},
        {"the fresh file cannot be written", EIO, {}, "Input/output error"},
        {"the fresh file cannot take the damaged one's place", 0,
         [](std::string_view, unsigned flags) { return flags == RENAME_EXCHANGE ? EPERM : 0; },
         "Operation not permitted"},
        // The damaged file is given its name back.
        {"where the file system cannot swap two files, the fresh file cannot take the name", 0,
         [tries = 0](std::string_view to, unsigned flags) mutable {
             return flags != 0 ? EINVAL : to.ends_with("/preferences.db") && ++tries == 1 ? EPERM : 0;
         },
         "Operation not permitted"},
    };
    for (const auto& [what, writeError, fault, cause] : cases) {
        SCOPED_TRACE(what);
        emptyFolder();
        folder.write("preferences.db", damaged);
        freshWriteError = writeError;
        renameFault = fault;
        std::optional<Preferences> store;
        store.emplace(open());
        freshWriteError = 0;
        renameFault = {};
        EXPECT_EQ(store->get(key(1)), game(1));
        EXPECT_EQ(told.lines, std::vector{fmt::format("The saved games in {} are damaged: kept slots 2 and 3 for this "
                                                      "run, lost slot 1; the damaged file stays where it is until a "
                                                      "save can write a fresh one: {}",
                                                      folder.path().string(), cause)});
        EXPECT_EQ(folder.read("preferences.db"), damaged);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
            << "nothing is left beside it";
        store->set(key(0), "the next save");
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        EXPECT_EQ(open().get(key(0)), "the next save");
    }
}

TEST_F(DamagedPreferences, ADamagedFileThatCannotTakeItsSecondNameKeepsTheFreshOnesUntilAStartCanGiveIt) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    renameFault = [](std::string_view to, unsigned) {
        return to.find(".unreadable-") != std::string_view::npos ? EIO : 0;
    };
    EXPECT_EQ(open().get(key(1)), game(1));
    renameFault = {};
    const std::string fresh = fmt::format("preferences.db.fresh-{}", ::getpid());
    EXPECT_EQ(told.lines, std::vector{fmt::format("The saved games in {} were damaged: kept slots 2 and 3, lost slot "
                                                  "1; the damaged file is kept as {}",
                                                  folder.path().string(), fresh)});
    EXPECT_EQ(folder.read(fresh), damaged);
    // While it still cannot, no fresh file is written into it, though the store is damaged in turn.
    const Bytes again = zero(pageOfTheGameOnly(1));
    renameFault = [](std::string_view to, unsigned) {
        return to.find(".unreadable-") != std::string_view::npos ? EIO : 0;
    };
    EXPECT_FALSE(open().has(key(1)));
    renameFault = {};
    EXPECT_THAT(told.lines.back(), testing::EndsWith("until a save can write a fresh one: File exists"));
    EXPECT_EQ(folder.read(fresh), damaged);
    EXPECT_EQ(folder.read("preferences.db"), again);
    told.lines.clear();

    const Preferences store = open();
    EXPECT_EQ(store.get(key(2)), game(2));
    EXPECT_EQ(told.lines.front(), fmt::format("The old file of the saved games in {}, which a fresh one replaced, is "
                                              "kept as preferences.db.unreadable-1",
                                              folder.path().string()));
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    EXPECT_EQ(folder.read("preferences.db.unreadable-2"), again);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

/// A number as a cell writes it: seven bits a byte, the highest first, each byte but the last with its top bit set.
Bytes varint(uint64_t number) {
    Bytes bytes{static_cast<uint8_t>(number & 0x7F)};
    for (number >>= 7; number != 0; number >>= 7)
        bytes.insert(bytes.begin(), static_cast<uint8_t>(0x80 | (number & 0x7F)));
    return bytes;
}

TEST_F(DamagedPreferences, ACellThatClaimsMoreThanAnyValueCanHoldIsDamageAndTheRowsBesideItAreKept) {
    Bytes bytes = folder.read("preferences.db");
    // Slot 1's date, the second row, whose cell stands first on its page: its size, its number, a header of the
    // header's size and the two values' types, then the key and the value.
    const std::string date = key(0) + ".date";
    const auto found = std::ranges::search(bytes, date + "0");
    ASSERT_FALSE(found.empty());
    const size_t keyAt = found.begin() - bytes.begin();
    const Bytes sound{0x1D, 0x02, 0x03, 0x3F, 0x0F};
    ASSERT_TRUE(std::equal(sound.begin(), sound.end(), found.begin() - 5));
    // Written anew, with a value and a size that claim 1.5 GB.
    constexpr uint64_t CLAIMED = 1'500'000'000;
    const Bytes type = varint(2 * CLAIMED + 13);
    Bytes cell = varint(2 + type.size() + date.size() + CLAIMED);
    cell.insert(cell.end(), {0x02, static_cast<uint8_t>(2 + type.size()), 0x3F});
    cell.insert(cell.end(), type.begin(), type.end());
    cell.insert(cell.end(), date.begin(), date.end());
    cell.push_back('0');
    const size_t size = page(bytes, 1).size();
    const size_t cellAt = keyAt + date.size() + 1 - cell.size();
    const std::span<uint8_t> leaf = page(bytes, cellAt / size + 1);
    const auto pointer = std::ranges::search(leaf.subspan(8, 2 * (leaf[3] << 8 | leaf[4])),
                                             std::array<uint8_t, 2>{static_cast<uint8_t>((keyAt - 5) % size >> 8),
                                                                    static_cast<uint8_t>((keyAt - 5) % size)});
    ASSERT_FALSE(pointer.empty());
    ASSERT_EQ(static_cast<size_t>(leaf[5] << 8 | leaf[6]), (keyAt - 5) % size) << "the cell stands first on its page";
    ASSERT_TRUE(std::all_of(bytes.begin() + cellAt, bytes.begin() + keyAt - 5, [](uint8_t byte) { return byte == 0; }));
    pointer[0] = leaf[5] = static_cast<uint8_t>(cellAt % size >> 8);
    pointer[1] = leaf[6] = static_cast<uint8_t>(cellAt % size);
    std::ranges::copy(cell, bytes.begin() + cellAt);
    folder.write("preferences.db", bytes);

    std::optional<Preferences> store;
    ASSERT_NO_THROW(store.emplace(open()));
    for (int slot = 0; slot < SLOTS; ++slot)
        EXPECT_EQ(store->get(key(slot)), game(slot));
    EXPECT_FALSE(store->has(date));
    EXPECT_EQ(store->get(key(1) + ".date"), "1");
    EXPECT_EQ(told.lines, std::vector{line("kept slots 1, 2 and 3")});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
}

TEST_F(DamagedPreferences, AReadThatTheDiskFailsIsDamageOnlyWhereItStaysAndTheFileIsSetAsideUnread) {
    const size_t number = pageOfTheGameOnly(2);
    ASSERT_NE(number, 0u);
    Bytes sound = folder.read("preferences.db");
    const auto size = static_cast<off_t>(page(sound, 1).size());
    const std::string disk = fmt::format("The saved games in {} were damaged, as part of their file could not be read "
                                         "from the disk: ",
                                         folder.path().string());
    const struct Case {
        const char* what;
        int failures;
        bool swaps;
        // None where the file is no damage.
        const char* damage;
    } cases[] = {
        {"a read that fails once", 1, true, nullptr},
        {"the first three reads fail", 3, true, "kept slots 1, 2 and 3"},
        {"a sector that never reads", -1, true, "kept slots 1 and 2, lost slot 3"},
        {"a sector that never reads, where the file system cannot swap two files", -1, false,
         "kept slots 1 and 2, lost slot 3"},
    };
    const std::string holder = canonical(folder.path()).string();
    for (const auto& [what, failures, swaps, damage] : cases) {
        SCOPED_TRACE(what);
        emptyFolder();
        folder.write("preferences.db", sound);
        const ino_t inode = inodeOf(folder / "preferences.db");
        readFault = {.from = (static_cast<off_t>(number) - 1) * size,
                     .to = static_cast<off_t>(number) * size,
                     .times = failures};
        if (!swaps)
            renameFault = [](std::string_view, unsigned flags) { return flags != 0 ? EINVAL : 0; };
        // At each rename, whether the store's name still names a file, and how many syncs came before.
        std::vector<std::pair<bool, size_t>> named;
        beforeRename = [&] { named.emplace_back(exists(folder / "preferences.db"), synced.size()); };
        std::optional<Preferences> store;
        store.emplace(open());
        readFault = {};
        renameFault = {};
        beforeRename = {};

        EXPECT_EQ(store->get(key(0)), game(0));
        EXPECT_EQ(store->get(key(1)), game(1));
        if (!damage) {
            EXPECT_EQ(store->get(key(2)), game(2));
            EXPECT_THAT(told.lines, testing::IsEmpty());
            EXPECT_EQ(inodeOf(folder / "preferences.db"), inode);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
            continue;
        }
        EXPECT_EQ(store->has(key(2)), failures > 0);
        EXPECT_EQ(told.lines, std::vector{disk + damage + "; the damaged file is kept as preferences.db.unreadable-1"});
        // The damaged file itself, whole.
        EXPECT_EQ(inodeOf(folder / "preferences.db.unreadable-1"), inode);
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), sound);
        if (swaps) {
            ASSERT_EQ(named.size(), 2u);
            EXPECT_TRUE(named[0].first && named[1].first);
            // The swap lasts before the damaged file takes its second name.
            EXPECT_THAT(std::vector(synced.begin() + static_cast<ptrdiff_t>(named[0].second),
                                    synced.begin() + static_cast<ptrdiff_t>(named[1].second)),
                        testing::Contains(holder));
        }
        EXPECT_EQ(synced.back(), holder) << "the names last";
        store->set(key(2), "the next save");
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(open().get(key(2)), "the next save");
        EXPECT_EQ(told.lines.size(), 1u);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    }
}

TEST_F(DamagedPreferences, AKillAtAnyChangeOfTheReplacementLeavesTheDamagedFileWholeAndTheNextStartSetsItAsideOnce) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.push_back(entry.path().filename().string());
        std::ranges::sort(found);
        return found;
    };
    // Also where the file system cannot swap two files: then the name is empty between two renames.
    for (const bool swaps : {true, false}) {
        bool finished = false;
        for (int change = 1; !finished; ++change) {
            SCOPED_TRACE(fmt::format("{}, killed at change {}", swaps ? "swapped" : "renamed", change));
            ASSERT_LT(change, 1000) << "the replacement never ends";
            emptyFolder();
            folder.write("preferences.db", damaged);
            const pid_t player = fork();
            ASSERT_GE(player, 0);
            if (player == 0) {
                if (!swaps)
                    renameFault = [](std::string_view, unsigned flags) { return flags != 0 ? EINVAL : 0; };
                killAtChange = change;
                open();
                _exit(0);
            }
            int status = 0;
            waitpid(player, &status, 0);
            finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "status " << status;

            // The damaged file or the fresh one in its place, and the damaged file whole under every name of a
            // set-aside.
            const bool named = exists(folder / "preferences.db");
            EXPECT_TRUE(named || !swaps);
            if (named && folder.read("preferences.db") != damaged) {
                Sqlite::Database inPlace(folder / "preferences.db");
                Sqlite::Statement check = inPlace.prepare("PRAGMA integrity_check(1)");
                EXPECT_TRUE(check.step() && check.text(0) == "ok");
                const std::string second = key(1);
                Sqlite::Statement kept = inPlace.prepare("SELECT value FROM preferences WHERE key = ?");
                kept.bind(1, second);
                EXPECT_TRUE(kept.step() && kept.text(0) == game(1));
            }
            for (const std::string& name : names()) {
                if (name.find("unreadable") != std::string::npos) {
                    EXPECT_EQ(folder.read(name), damaged) << name;
                }
            }
            // After the next start, the damaged file is set aside once, beside a sound store, and nothing else is left;
            // and the names last.
            const bool setAside = exists(folder / "preferences.db.unreadable-1");
            synced.clear();
            const Preferences store = open();
            if (!setAside) {
                EXPECT_THAT(synced, testing::Contains(canonical(folder.path()).string()));
            }
            EXPECT_EQ(store.get(key(1)), game(1));
            EXPECT_EQ(store.get(key(2)), game(2));
            EXPECT_EQ(names(), (std::vector<std::string>{"preferences.db", "preferences.db.unreadable-1"}));
            EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        }
    }
}

TEST_F(DamagedPreferences, AFreshFileThatAKillLeftIsSetAsideOnlyWhereItMayBeTheFileThatAFreshOneReplaced) {
    const Bytes sound = folder.read("preferences.db");
    const Bytes damaged = zero(pageOfTheGameOnly());
    // Kills the run at the rename with these flags.
    const auto killAt = [](unsigned flags) {
        renameFault = [=](std::string_view, unsigned given) {
            if (given == flags)
                std::raise(SIGKILL);
            return 0;
        };
    };
    const struct Case {
        const char* what;
        bool startsSound;
        // The run that is killed.
        std::function<void()> killed;
        // What befalls the store before the next start.
        std::function<void()> after;
        // Whether the file that the run found is set aside after the next start, and the folder's files then.
        bool setAside;
        size_t files;
    } cases[] = {
        // As where it was told damaged by a disk's fault that has passed, or could not be written until its owner let
        // it be: the fresh file holds nothing that the store does not.
        {"a fresh file done but never swapped in, beside a store that reads sound now", true,
         [&] {
             writeOpenError = storeWritableError = EACCES;
             killAt(RENAME_EXCHANGE);
             open();
         },
         [] {}, false, 1},
        // Beside the damaged store, which is set aside once.
        {"a fresh file with a save never told done, killed before its swap", false,
         [&] {
             std::optional<Preferences> store = openWhereNoFreshFileFits();
             killAt(RENAME_EXCHANGE);
             store->set(key(0), "never told done");
             (void)store->flush();
         },
         [] {}, true, 2},
        // Where the file system cannot swap two files, between the two renames: the fresh file takes the empty name.
        {"a save's fresh file, killed between the renames where the file system cannot swap", false,
         [&] {
             std::optional<Preferences> store = openWhereNoFreshFileFits();
             renameFault = [](std::string_view to, unsigned flags) {
                 if (flags == 0 && to.ends_with("/preferences.db"))
                     std::raise(SIGKILL);
                 return flags != 0 ? EINVAL : 0;
             };
             store->set(key(0), "never told done");
             (void)store->flush();
         },
         [] {}, true, 2},
        // The damaged file under the fresh one's name, beside a store that a bad disk spoilt in turn.
        {"the damaged file swapped out, beside a store damaged anew", false,
         [&] {
             killAt(RENAME_NOREPLACE);
             open();
         },
         [&] { zero(pageOfTheGameOnly(1)); }, true, 3},
        // An old file that could not be written, and reads sound, is then the only whole copy of slot 1.
        {"an old file swapped out that reads sound, beside a store damaged anew", true,
         [&] {
             writeOpenError = storeWritableError = EACCES;
             killAt(RENAME_NOREPLACE);
             open();
         },
         [&] { zero(pageOfTheGameOnly()); }, true, 3},
    };
    for (const auto& [what, startsSound, killed, after, setAside, files] : cases) {
        SCOPED_TRACE(what);
        emptyFolder();
        folder.write("preferences.db", startsSound ? sound : damaged);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            killed();
            _exit(0);
        }
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        after();

        const Preferences store = open();
        EXPECT_EQ(store.get(key(2)), game(2));
        EXPECT_FALSE(store.has(key(0)) && store.get(key(0)) == "never told done");
        bool found = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            found |=
                name.find("unreadable") != std::string::npos && folder.read(name) == (startsSound ? sound : damaged);
        }
        EXPECT_EQ(found, setAside) << "the file that the run found";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), files);
        // Told only where a fresh file did take the place of another.
        EXPECT_EQ(
            std::ranges::count_if(told.lines, [](const std::string& told) { return told.starts_with("The old"); }),
            files == 3 ? 1 : 0);
    }
}

TEST_F(DamagedPreferences, AFreshFileDoneWhereTheNameIsEmptyTakesItsPlaceThroughALinkAndWithoutLocks) {
    const Bytes sound = folder.read("preferences.db");
    const Bytes damaged = zero(pageOfTheGameOnly());
    const TempFolder elsewhere;
    // As a kill between the two renames that replace a file where the file system cannot swap two files leaves it, of
    // another run.
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "through a link" : "without locks");
        emptyFolder();
        const TempFolder& holder = link ? elsewhere : folder;
        const std::filesystem::path file = holder / (link ? "saves.db" : "preferences.db");
        holder.write(file.filename().string() + ".unreadable-1", damaged);
        holder.write(file.filename().string() + ".fresh-999999999", sound);
        // And an earlier one, which holds nothing that the later does not.
        const std::filesystem::path earlier = holder / (file.filename().string() + ".fresh-999999998");
        Sqlite::Database(earlier).execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT)");
        last_write_time(earlier, last_write_time(earlier) - std::chrono::hours(1));
        if (link)
            create_symlink(file, folder / "preferences.db");
        else
            lockError = fileLockError = ENOLCK;
        const Preferences store = open();
        lockError = fileLockError = 0;
        EXPECT_EQ(store.get(key(0)), game(0));
        EXPECT_EQ(holder.read(file.filename()), sound);
        EXPECT_EQ(holder.read(file.filename().string() + ".unreadable-1"), damaged);
        // Without locks, another player's that was not taken is left to it.
        EXPECT_EQ(exists(earlier), !link);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(holder.path()), {}), link ? 2 : 3);
        EXPECT_EQ(is_symlink(folder / "preferences.db"), link);
        EXPECT_THAT(told.lines, testing::IsEmpty());
    }
}

TEST_F(DamagedPreferences, AFreshFileLeftByAKilledPlayerIsNeverMergedInAndIsRemovedUnderTheLock) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    // As a run killed while it wrote its fresh file leaves it, with the journal of its write: of this process's
    // number, as in a container every run may have the same, or of another's.
    const std::string own = fmt::format("preferences.db.fresh-{}", ::getpid());
    const std::string other = "preferences.db.fresh-999999999";
    const auto leave = [&](const std::string& name, std::string_view bytes) {
        folder.write(name, bytes);
        folder.write(name + "-journal", "");
    };
    // Also where the file system has no locks.
    for (const int error : {0, ENOLCK}) {
        SCOPED_TRACE(error);
        emptyFolder();
        folder.write("preferences.db", damaged);
        Sqlite::Database(folder / own)
            .execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT);"
                     "INSERT INTO preferences VALUES('made up', 'never told saved')");
        folder.write(own + "-journal", "");
        leave(other, "another player's");
        lockError = error;
        {
            Preferences store = open();
            EXPECT_FALSE(store.has("made up"));
            EXPECT_EQ(store.get(key(1)), game(1));
            store.set(key(0), "the next save");
            EXPECT_TRUE(store.flush());
        }
        lockError = 0;
        EXPECT_EQ(told.lines, std::vector{line("kept slots 2 and 3, lost slot 1")});
        EXPECT_FALSE(exists(folder / own));
        EXPECT_FALSE(exists(folder / (own + "-journal")));
        // Only under the lock is it sure that no other player is writing one.
        EXPECT_EQ(exists(folder / other), error == ENOLCK);
        EXPECT_EQ(exists(folder / (other + "-journal")), error == ENOLCK);
        const Preferences reopened = open();
        EXPECT_FALSE(reopened.has("made up"));
        EXPECT_EQ(reopened.get(key(0)), "the next save");
    }
    // Also where the store itself is not there.
    emptyFolder();
    leave(other, "another player's");
    open();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST_F(DamagedPreferences, WhereTheFileSystemHasNoLocksSavesLastAndTheNextStartReadsThem) {
    // Neither the folder's lock nor the database's own can be taken.
    lockError = fileLockError = ENOLCK;
    {
        Preferences store = open();
        EXPECT_EQ(store.get(key(2)), game(2));
        store.set(key(0), "the next save");
        EXPECT_TRUE(store.flush());
    }
    const Preferences store = open();
    EXPECT_EQ(store.get(key(0)), "the next save");
    EXPECT_EQ(store.get(key(1)), game(1));
    EXPECT_THAT(told.lines, testing::IsEmpty());
}

TEST_F(DamagedPreferences, WhereOnlyTheFolderOfTheFileThatALinkNamesHasNoLocksSavesLastToo) {
    const TempFolder elsewhere;
    rename(folder / "preferences.db", elsewhere / "saves.db");
    create_symlink(elsewhere / "saves.db", folder / "preferences.db");
    locklessFolder = canonical(elsewhere.path()).string();
    {
        Preferences store = open();
        EXPECT_EQ(store.get(key(2)), game(2));
        store.set(key(0), "the next save");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(open().get(key(0)), "the next save");
    EXPECT_THAT(told.lines, testing::IsEmpty());
}

TEST_F(DamagedPreferences, WithoutLocksTheDamagedFileNeverTakesBackANameThatAnotherPlayerFilled) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    const std::filesystem::path store = folder / "preferences.db";
    const std::filesystem::path fresh = folder / fmt::format("preferences.db.fresh-{}", ::getpid());
    lockError = fileLockError = ENOLCK;
    renameFault = [](std::string_view, unsigned flags) { return flags != 0 ? EINVAL : 0; };
    beforeRename = [&] {
        // Another player, starting while the name is empty between the two renames, puts this one's fresh file there.
        if (exists(fresh) && !exists(store))
            ::syscall(SYS_renameat2, AT_FDCWD, fresh.c_str(), AT_FDCWD, store.c_str(), 0);
    };
    open();
    beforeRename = {};
    renameFault = {};
    lockError = fileLockError = 0;
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-2"));
}

TEST_F(DamagedPreferences, ALinkStaysAndTheDamagedFileThatItNamesIsReplacedWhereItIs) {
    const Bytes damaged = zero(pageOfTheGameOnly());
    const TempFolder elsewhere;
    elsewhere.write("saves.db", damaged);
    remove(folder / "preferences.db");
    create_symlink(elsewhere / "saves.db", folder / "preferences.db");
    {
        Preferences store = open();
        EXPECT_EQ(store.get(key(1)), game(1));
        EXPECT_EQ(told.lines, std::vector{fmt::format("The saved games in {} were damaged: kept slots 2 and 3, lost "
                                                      "slot 1; the damaged file is kept as saves.db.unreadable-1",
                                                      canonical(elsewhere.path()).string())});
        store.set(key(0), "the next save");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_TRUE(is_symlink(folder / "preferences.db"));
    EXPECT_EQ(elsewhere.read("saves.db.unreadable-1"), damaged);
    EXPECT_EQ(open().get(key(0)), "the next save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 2);
}

TEST(Preferences, ALinkToNothingEndsTheStartSayingWhereItPointsAndNothingIsMadeThere) {
    const TempFolder folder;
    const ToldLines told;
    // As a drive that is not there now, through a link of a link.
    const std::filesystem::path nowhere = folder / "drive/saves.db";
    create_symlink(nowhere, folder / "link.db");
    create_symlink("link.db", folder / "preferences.db");
    EXPECT_THAT([&] { Preferences{folder.path()}; },
                testing::ThrowsMessage<std::runtime_error>(
                    fmt::format("cannot read the saved games in {}: it is a link to {}, which is not there",
                                (folder / "preferences.db").string(), nowhere.string())));
    EXPECT_FALSE(exists(folder / "drive"));
    EXPECT_TRUE(is_symlink(folder / "preferences.db"));
    EXPECT_THAT(told.lines, testing::IsEmpty());

    // A link of its own name's folder is followed before its parent is taken.
    create_directories(folder / "games/saves");
    create_directory_symlink("games/saves", folder / "alias");
    create_symlink("../drive/saves.db", folder / "games/saves/preferences.db");
    EXPECT_THAT([&] { Preferences{folder / "alias"}; },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(fmt::format(
                    "it is a link to {}, which is not there", (folder / "games/drive/saves.db").string()))));
}

TEST_F(DamagedPreferences, AFileThatThePlayerMayNotWriteIsReplacedAndSaidSoWithEverySlotKept) {
    const Bytes unwritable = folder.read("preferences.db");
    // As a file of another owner, or one made read-only: it opens read-only.
    writeOpenError = storeWritableError = EACCES;
    std::optional<Preferences> store;
    store.emplace(open());
    writeOpenError = storeWritableError = 0;
    for (int slot = 0; slot < SLOTS; ++slot)
        EXPECT_EQ(store->get(key(slot)), game(slot));
    EXPECT_EQ(told.lines, std::vector{fmt::format("The saved games in {} could not be written, so a fresh file took "
                                                  "their place: kept slots 1, 2 and 3; the old file is kept as "
                                                  "preferences.db.unreadable-1",
                                                  folder.path().string())});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), unwritable);
    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(open().get(key(0)), "the next save");

    // Of one that is damaged too, what was lost is told.
    saveAnew({{key(0), game(0)}, {key(1), game(1)}});
    zero(pageOfTheGameOnly());
    writeOpenError = storeWritableError = EACCES;
    EXPECT_EQ(open().get(key(1)), game(1));
    writeOpenError = storeWritableError = 0;
    EXPECT_THAT(told.lines, testing::ElementsAre(testing::HasSubstr("took their place: kept slot 2, lost slot 1;")));

    // Of one that holds no saved game, all was read too.
    saveAnew({{"settings", "kept"}});
    writeOpenError = storeWritableError = EACCES;
    EXPECT_EQ(open().get("settings"), "kept");
    writeOpenError = storeWritableError = 0;
    EXPECT_EQ(told.lines, std::vector{fmt::format("The saved games in {} could not be written, so a fresh file took "
                                                  "their place; the old file is kept as preferences.db.unreadable-1",
                                                  folder.path().string())});
}

TEST(Preferences, ASaveMakesTheRemovalOfItsJournalLast) {
    const TempFolder folder;
    Preferences store(folder.path());
    store.set("slot", "first");
    ASSERT_TRUE(store.flush());
    // How many syncs came before the journal was removed.
    std::optional<size_t> removedAt;
    beforeUnlink = [&](std::string_view path) {
        if (path.ends_with("/preferences.db-journal"))
            removedAt = synced.size();
    };
    store.set("slot", "second");
    const bool flushed = store.flush();
    beforeUnlink = {};
    ASSERT_TRUE(flushed);
    ASSERT_TRUE(removedAt);
    // Else a power cut could bring the journal back, and with it the slot's old game.
    EXPECT_THAT(std::vector(synced.begin() + static_cast<ptrdiff_t>(*removedAt), synced.end()),
                testing::Contains(canonical(folder.path()).string()));
}

TEST_F(DamagedPreferences, ASaveWaitsForAShortWriteOfAProgramThatTakesNoLockOfTheFolder) {
    Preferences store = open();
    Sqlite::Database other(folder / "preferences.db");
    other.execute("BEGIN IMMEDIATE");
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.execute("COMMIT");
    });
    store.set(key(0), "the next save");
    const bool flushed = store.flush();
    ending.join();
    EXPECT_TRUE(flushed);
    EXPECT_THAT(told.lines, testing::IsEmpty());
    EXPECT_EQ(open().get(key(0)), "the next save");
}

TEST_F(DamagedPreferences, AKeyThatTheDamagedFileMadeUpNeverReachesTheFreshOne) {
    Bytes bytes = folder.read("preferences.db");
    const auto row = std::ranges::search(bytes, key(0) + game(0).substr(0, 8));
    ASSERT_FALSE(row.empty());
    // Slot 1's key made slot 5's, which no row holds.
    row.begin()[std::ssize(key(0)) - 5] ^= 4;
    folder.write("preferences.db", bytes);
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    store->set(key(1), "the next save");
    EXPECT_TRUE(store->flush());

    for (const Preferences& view : {*store, open()}) {
        EXPECT_FALSE(view.has("savedata/Save_04.tvs"));
        EXPECT_EQ(view.get(key(0)), game(0));
        EXPECT_EQ(view.get(key(1)), "the next save");
    }
}

TEST_F(DamagedPreferences, AFileCutShortKeepsWhatStandsBeforeTheCut) {
    const Bytes sound = folder.read("preferences.db");
    Bytes copy = sound;
    const size_t size = page(copy, 1).size();
    const std::span<uint8_t> last = page(copy, sound.size() / size);
    for (const char letter : {'a', 'b'}) {
        const std::string part(16, letter);
        ASSERT_TRUE(std::ranges::search(last, part).empty()) << "the last page holds nothing of the first two games";
    }
    // At a page's end or within the last page: within it, the file would read as sound, its end as zeros.
    for (const size_t cut : {size, size_t{100}}) {
        SCOPED_TRACE(cut);
        emptyFolder();
        Bytes bytes = sound;
        bytes.resize(bytes.size() - cut);
        folder.write("preferences.db", bytes);

        const Preferences store = open();
        EXPECT_EQ(store.get(key(0)), game(0));
        EXPECT_EQ(store.get(key(1)), game(1));
        EXPECT_FALSE(store.has(key(2)));
        EXPECT_EQ(told.lines, std::vector{line("kept slots 1 and 2, lost slot 3")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
    }
}

TEST_F(DamagedPreferences, AFileCutShortWithinTheLastPageOfAGameIsFoundThoughItReadsWithoutAnError) {
    // One game, whose last page is the file's last.
    saveAnew({{key(0), game(0)}});
    Bytes bytes = folder.read("preferences.db");
    ASSERT_EQ(bytes.back(), 'a');
    bytes.resize(bytes.size() - 100);
    folder.write("preferences.db", bytes);

    Preferences store = open();
    // What reads of it past the cut is zeros, which no saved text holds.
    EXPECT_FALSE(store.has(key(0)));
    EXPECT_EQ(told.lines, std::vector{line("lost slot 1")});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
    store.set(key(1), "the next save");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(open().get(key(1)), "the next save");
}

TEST_F(DamagedPreferences, RowsCutOffWithinTheTablesOnlyPageAreToldAsPerhapsLost) {
    // Small games, so that the table is one page, followed by the index's; the first rows stand at its end.
    std::map<std::string, std::string> small;
    for (int slot = 0; slot < SLOTS; ++slot) {
        small[key(slot)] = game(slot).substr(0, 500);
        small[key(slot) + ".date"] = std::to_string(slot);
    }
    saveAnew(small);
    Bytes bytes = folder.read("preferences.db");
    ASSERT_EQ(rootOf("preferences"), 2u);
    bytes.resize(page(bytes, 1).size() + 3000);
    folder.write("preferences.db", bytes);

    const Preferences store = open();
    EXPECT_FALSE(store.has(key(0)));
    EXPECT_FALSE(store.has(key(1)));
    EXPECT_EQ(store.get(key(2)), game(2).substr(0, 500));
    EXPECT_EQ(told.lines, std::vector{line("kept slot 3, perhaps lost others that could not be named")});
}

TEST_F(DamagedPreferences, DatesAloneAreNoSavedGame) {
    std::map<std::string, std::string> dates;
    for (int slot = 0; slot < SLOTS; ++slot)
        dates[key(slot) + ".date"] = std::to_string(slot);
    saveAnew(dates);
    zero(rootOf("sqlite_autoindex_preferences_1"));

    const Preferences store = open();
    EXPECT_EQ(store.get(key(2) + ".date"), "2");
    EXPECT_EQ(told.lines, std::vector{line("no saved game could be read")});
}

TEST_F(DamagedPreferences, WhatWasKeptServesTheRunWhenNoFreshFileCanBeWritten) {
    const size_t number = pageOfTheGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    // Short of memory, the fresh file's write spills its pages early, so that its journal holds them when it fails.
    sqlite3_soft_heap_limit64(sqlite3_memory_used() + 65536);
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    sqlite3_soft_heap_limit64(0);

    EXPECT_EQ(store->get(key(1)), game(1));
    EXPECT_EQ(store->get(key(2)), game(2));
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_THAT(told.lines[0], testing::StartsWith(fmt::format("The saved games in {} are damaged: kept slots 2 and 3 "
                                                               "for this run, lost slot 1; the damaged file stays "
                                                               "where it is until a save can write a fresh one: ",
                                                               folder.path().string())));
    // Left in its place, so that a run that ends without a save loses nothing.
    EXPECT_EQ(folder.read("preferences.db"), damaged);
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no fresh file is left";

    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    ASSERT_EQ(told.lines.size(), 2u);
    EXPECT_EQ(told.lines.back(), line("kept slots 2 and 3, lost slot 1"));
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(reopened.get(key(2) + ".date"), "2");
    EXPECT_EQ(told.lines.size(), 2u);
}

TEST_F(DamagedPreferences, WhatWasKeptIsSavedThoughTheDamagedFileWentMeanwhile) {
    const size_t number = pageOfTheGameOnly();
    ASSERT_NE(number, 0u);
    zero(number);
    std::optional<Preferences> store = openWhereNoFreshFileFits();

    remove(folder / "preferences.db");
    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    ASSERT_EQ(told.lines.size(), 2u);
    EXPECT_EQ(told.lines.back(), fmt::format("The saved games in {} were damaged: kept slots 2 and 3, lost slot 1; the "
                                             "damaged file had gone before it could be set aside",
                                             folder.path().string()));
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(2)), game(2));
}

TEST_F(DamagedPreferences, WhatWasKeptJoinsTheFileThatAnotherPlayerPutInItsPlace) {
    const size_t number = pageOfTheGameOnly();
    ASSERT_NE(number, 0u);
    zero(number);
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    rename(folder / "preferences.db", folder / "moved.db");
    {
        Preferences other = open();
        other.set(key(2), "the other player's save");
        ASSERT_TRUE(other.flush());
    }

    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(reopened.get(key(2)), "the other player's save");
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
}

TEST_F(DamagedPreferences, WhatAnotherPlayerSavedIntoTheDamagedFileIsKeptWhenAFreshOneReplacesIt) {
    Preferences early = open();
    zero(pageOfTheGameOnly());
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    // Opened while the file was sound, it saves into the damaged file without knowing.
    early.set(key(2), "the other player's save");
    ASSERT_TRUE(early.flush());

    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->get(key(2)), "the other player's save");
    const Preferences reopened = open();
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(reopened.get(key(2)), "the other player's save");
}

/// Waits for a child process to end, for at most a while. Returns its status; none while it still runs.
std::optional<int> waitFor(pid_t child, std::chrono::milliseconds most) {
    const auto until = std::chrono::steady_clock::now() + most;
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        if (std::chrono::steady_clock::now() > until)
            return std::nullopt;
        usleep(1000);
    }
}

TEST_F(DamagedPreferences, AnotherProgramOnTheFolderEndsTheOpenAndFailsASaveWithinSecondsAndNothingIsWritten) {
    Preferences early = open();
    const Bytes damaged = zero(pageOfTheGameOnly());
    std::array<int, 2> holding{};
    // Each says through the pipe that it holds the folder, and then holds it until it is killed, whatever signal
    // reaches it.
    const auto hold = [&] {
        if (::write(holding[1], "!", 1) != 1)
            _exit(2);
        for (;;)
            ::pause();
    };
    const std::function<void()> lockTheFolder = [&] {
        const int handle = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        if (handle < 0 || ::flock(handle, LOCK_EX) != 0)
            _exit(3);
        hold();
    };
    const std::function<void()> stopWhileReplacing = [&] {
        beforeRename = hold;
        try {
            open();
        } catch (...) {
        }
    };
    for (const auto* holder : {&lockTheFolder, &stopWhileReplacing}) {
        ASSERT_EQ(pipe(holding.data()), 0);
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) {
            (*holder)();
            _exit(0);
        }
        ::close(holding[1]);
        pollfd reply{.fd = holding[0], .events = POLLIN};
        char byte = 0;
        const bool heard = ::poll(&reply, 1, 10000) == 1 && ::read(holding[0], &byte, 1) == 1;
        ::close(holding[0]);
        if (!heard)
            ::kill(other, SIGKILL);
        ASSERT_TRUE(heard) << "the other program did not hold the folder";

        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { open(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format("the saved games in {} are in use by another program", folder.path().string())));
        if (holder == &lockTheFolder) {
            early.set(key(0), "the next save");
            EXPECT_FALSE(early.flush());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        ::kill(other, SIGKILL);
        int status = 0;
        waitpid(other, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the other program ended before it was killed, with status " << status;
        EXPECT_EQ(folder.read("preferences.db"), damaged);
        // The one stopped inside its replacement stopped before its swap; this player set none aside.
        EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    }
    EXPECT_EQ(told.lines,
              std::vector{fmt::format("Cannot write {}: the saved games in {} are in use by another program", file,
                                      folder.path().string())});
}

TEST_F(DamagedPreferences, ASaveIsToldDoneOnlyOnceItIsInTheFileThatAnotherPlayersReplacementLeaves) {
    std::array<int, 2> opened{}, go{};
    ASSERT_EQ(pipe(opened.data()), 0);
    ASSERT_EQ(pipe(go.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        // Opens the store while it is sound, and saves when it is told to.
        ::close(go[1]);
        Preferences store = open();
        char byte = 0;
        if (::write(opened[1], "!", 1) != 1 || ::read(go[0], &byte, 1) != 1)
            _exit(2);
        store.set(key(2), "the other player's save");
        _exit(store.flush() ? 0 : 1);
    }
    ::close(go[0]);
    char byte = 0;
    ASSERT_EQ(::read(opened[0], &byte, 1), 1);
    zero(pageOfTheGameOnly());
    std::optional<int> status;
    beforeRename = [&] {
        // The other player saves just before this one puts the fresh file in the damaged one's place.
        if (::write(go[1], "!", 1) == 1)
            status = waitFor(saver, std::chrono::milliseconds(500));
    };
    open();
    beforeRename = {};
    ::close(go[1]);
    if (!status)
        status = waitFor(saver, std::chrono::seconds(10));
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the other player's save failed";
    EXPECT_EQ(open().get(key(2)), "the other player's save");
}

TEST_F(DamagedPreferences, ASaveThatReplacesTheDamagedFileIsToldDoneThoughTheFolderCannotBeSynced) {
    zero(pageOfTheGameOnly());
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    store->set(key(0), "the next save");
    folderSyncFails = true;
    const bool flushed = store->flush();
    folderSyncFails = false;

    EXPECT_TRUE(flushed);
    ASSERT_EQ(told.lines.size(), 2u);
    EXPECT_EQ(told.lines.back(), line("kept slots 2 and 3, lost slot 1") +
                                     "; the fresh file may not outlast a power cut: Input/output error");
    EXPECT_EQ(store->get(key(0)), "the next save");
    EXPECT_EQ(open().get(key(0)), "the next save");
}

TEST_F(DamagedPreferences, PlayersThatFindOneDamagedFileAtOnceTakeTurnsAndKeepEverySaveTheyAreToldOf) {
    constexpr int PLAYERS = 4, TRIALS = 12;
    const size_t number = pageOfTheGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    for (int trial = 0; trial < TRIALS; ++trial) {
        emptyFolder();
        folder.write("preferences.db", damaged);
        std::array<pid_t, PLAYERS> players{};
        for (int player = 0; player < PLAYERS; ++player) {
            players[player] = fork();
            ASSERT_GE(players[player], 0);
            if (players[player] == 0) {
                Preferences store = open();
                store.set(fmt::format("player {}", player), "saved");
                _exit(store.flush() && store.get(key(1)) == game(1) ? 0 : 1);
            }
        }
        std::array<bool, PLAYERS> saved{};
        for (int player = 0; player < PLAYERS; ++player) {
            int status = 0;
            waitpid(players[player], &status, 0);
            saved[player] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        const Preferences store = open();
        EXPECT_EQ(store.get(key(2)), game(2)) << "trial " << trial;
        for (int player = 0; player < PLAYERS; ++player) {
            EXPECT_TRUE(saved[player]) << "player " << player << " in trial " << trial;
            EXPECT_EQ(store.get(fmt::format("player {}", player)), "saved")
                << "player " << player << " in trial " << trial;
        }
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged) << "trial " << trial;
        EXPECT_FALSE(exists(folder / "preferences.db.unreadable-2")) << "trial " << trial;
    }
}

/// Forty slots, as many as the save screen shows, so that the table has many leaves below its root.
class ManyDamagedSlots : public DamagedPreferences {
protected:
    static constexpr int MANY = 40;

    ManyDamagedSlots() : DamagedPreferences(MANY) {}
};

TEST_F(ManyDamagedSlots, ADamagedLeafOfTheTableCostsOnlyTheSlotOnIt) {
    const size_t leaf = leafHolding(game(0).substr(0, 8));
    ASSERT_NE(leaf, 0u);
    const Bytes damaged = zero(leaf);

    const Preferences store = open();
    EXPECT_FALSE(store.has(key(0)));
    for (int slot = 1; slot < MANY; ++slot)
        EXPECT_EQ(store.get(key(slot)), game(slot)) << "slot " << slot + 1;
    EXPECT_EQ(told.lines, std::vector{line("kept 39 slots, lost slot 1")});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
}

TEST_F(ManyDamagedSlots, SlotsThatNeitherTheTableNorItsIndexCanListAreToldAsPerhapsLost) {
    const size_t leaf = leafHolding(game(MANY / 2).substr(0, 8));
    ASSERT_NE(leaf, 0u);
    zero(rootOf("sqlite_autoindex_preferences_1"));
    zero(leaf);

    const Preferences store = open();
    // The table is listed up to its damaged leaf, and nothing is listed past it.
    EXPECT_EQ(store.get(key(0)), game(0));
    EXPECT_FALSE(store.has(key(MANY - 1)));
    int kept = 0;
    while (store.has(key(kept)))
        ++kept;
    EXPECT_EQ(told.lines,
              std::vector{line(fmt::format("kept {} slots, perhaps lost others that could not be named", kept))});
}

} // namespace
} // namespace Tavek::Host
