#include "host/storage/Preferences.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Log.h"
#include "host/storage/Sqlite.h"
#include "support/TempFolder.h"

namespace Tavek::Host {
namespace {

using Testing::TempFolder;

/// The lines that the player is told while it lives.
struct ToldLines {
    ToldLines() {
        Log::setPlayerListener([this](std::string_view line) { lines.emplace_back(line); });
    }
    ToldLines(const ToldLines&) = delete;
    ToldLines& operator=(const ToldLines&) = delete;
    ~ToldLines() { Log::setPlayerListener({}); }

    std::vector<std::string> lines;
};

TEST(Preferences, KeepWhatWasFlushedWhenTheProcessIsKilled) {
    const TempFolder folder;
    const std::string awkwardKey = "savedata/'); DROP TABLE preferences; --";
    const std::string awkwardValue("勇者\0'", 8);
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

TEST(Preferences, EveryDamagedDatabaseIsSetAsideUnderANameOfItsOwn) {
    const TempFolder folder;
    const ToldLines told;
    for (const char* damage : {"the first file that is no database", "the second file that is no database"}) {
        folder.write("preferences.db", damage);
        Preferences store(folder.path());
        EXPECT_FALSE(store.has("slot"));
        store.set("slot", "value");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(Preferences(folder.path()).get("slot"), "value");
    EXPECT_EQ(asText(folder.read("preferences.db.unreadable-1")), "the first file that is no database");
    EXPECT_EQ(asText(folder.read("preferences.db.unreadable-2")), "the second file that is no database");
    const std::string file = (folder / "preferences.db").string();
    EXPECT_EQ(told.lines,
              (std::vector<std::string>{
                  file + " is damaged and was set aside as " + file + ".unreadable-1; nothing in it could be read",
                  file + " is damaged and was set aside as " + file + ".unreadable-2; nothing in it could be read",
              }));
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

/// Three slots saved as the game saves them, each game a few pages long and made of a letter of its own.
class DamagedPreferences : public testing::Test {
protected:
    static constexpr int SLOTS = 3;

    DamagedPreferences() {
        Preferences store(folder.path());
        for (int slot = 0; slot < SLOTS; ++slot) {
            store.set(key(slot), game(slot));
            store.set(key(slot) + ".date", std::to_string(slot));
        }
        EXPECT_TRUE(store.flush());
    }

    static std::string key(int slot) { return fmt::format("savedata/Save_{:02}.tvs", slot); }
    static std::string game(int slot) {
        return fmt::format("game {}:", slot) + std::string(12000, static_cast<char>('a' + slot));
    }
    std::string line(std::string_view end) const {
        return fmt::format("{0} is damaged and was set aside as {0}.unreadable-1; {1}", file, end);
    }

    /// Counted from 1, as the database counts them.
    std::span<uint8_t> page(Bytes& bytes, size_t number) const {
        const size_t size = bytes[16] == 0 && bytes[17] == 1 ? 65536 : bytes[16] << 8 | bytes[17];
        return std::span(bytes).subspan((number - 1) * size, size);
    }
    /// A page that holds nothing but a part of the first slot's game, and another part after it: a zeroed last page
    /// of a value reads as zeros, which no reader can tell from a saved value.
    size_t pageOfTheFirstGameOnly() const {
        Bytes bytes = folder.read("preferences.db");
        const size_t pages = bytes.size() / page(bytes, 1).size();
        for (size_t number = 1; number <= pages; ++number) {
            const std::span<uint8_t> found = page(bytes, number);
            const bool goesOn = std::any_of(found.begin(), found.begin() + 4, [](uint8_t byte) { return byte != 0; });
            if (goesOn && std::all_of(found.begin() + 4, found.end(), [](uint8_t byte) { return byte == 'a'; }))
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

    /// Opens the store while no file may grow past 16 KiB, so that no fresh database can be written.
    std::optional<Preferences> openWhereNoFreshFileFits() const {
        const SmallFiles limit(1 << 14);
        std::optional<Preferences> store;
        store.emplace(folder.path());
        return store;
    }

    const TempFolder folder;
    const std::string file = (folder / "preferences.db").string();
    const ToldLines told;
};

TEST_F(DamagedPreferences, ADamagedPageCostsOnlyTheValueOnItAndTheNextSaveGoesIntoASoundFile) {
    const size_t number = pageOfTheFirstGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    {
        Preferences store(folder.path());
        EXPECT_FALSE(store.has(key(0)));
        for (int slot = 1; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot)), game(slot));
        for (int slot = 0; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot) + ".date"), std::to_string(slot));
        EXPECT_EQ(told.lines, std::vector{line("kept 5 of its 6 entries in a fresh preferences.db")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        store.set(key(0), "the next save");
        EXPECT_TRUE(store.flush());
    }
    const Preferences reopened(folder.path());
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
    ASSERT_NO_THROW(store.emplace(folder.path()));
    // Every row of the table is reached through its root, so the key's index only counts them.
    EXPECT_FALSE(store->has(key(1)));
    EXPECT_EQ(told.lines, std::vector{line("kept 0 of its 6 entries")});
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    store->set(key(1), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(Preferences(folder.path()).get(key(1)), "the next save");
}

TEST_F(DamagedPreferences, ADamagedIndexThatReadsWithoutAnErrorIsFoundAndEveryRowKept) {
    const size_t index = rootOf("sqlite_autoindex_preferences_1");
    ASSERT_NE(index, 0u);
    const Bytes damaged = zero(index);
    {
        Preferences store(folder.path());
        for (int slot = 0; slot < SLOTS; ++slot)
            EXPECT_EQ(store.get(key(slot)), game(slot));
        EXPECT_EQ(told.lines, std::vector{line("kept 6 of its 6 entries in a fresh preferences.db")});
        EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
        store.set(key(1), "the next save");
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(Preferences(folder.path()).get(key(1)), "the next save");
}

TEST_F(DamagedPreferences, AFileCutShortAtAPageKeepsWhatStandsBeforeTheCut) {
    Bytes bytes = folder.read("preferences.db");
    const size_t size = page(bytes, 1).size();
    const std::span<uint8_t> last = page(bytes, bytes.size() / size);
    for (const char letter : {'a', 'b'}) {
        const std::string part(16, letter);
        ASSERT_TRUE(std::ranges::search(last, part).empty()) << "the last page holds nothing of the first two games";
    }
    bytes.resize(bytes.size() - size);
    folder.write("preferences.db", bytes);

    const Preferences store(folder.path());
    EXPECT_EQ(store.get(key(0)), game(0));
    EXPECT_EQ(store.get(key(1)), game(1));
    EXPECT_FALSE(store.has(key(2)));
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_THAT(told.lines[0], testing::StartsWith(fmt::format("{0} is damaged and was set aside as {0}.unreadable-1; "
                                                               "kept 4 of its ",
                                                               file)));
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), bytes);
}

TEST_F(DamagedPreferences, WhatWasKeptServesTheRunWhenNoFreshFileCanBeWritten) {
    const size_t number = pageOfTheFirstGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    std::optional<Preferences> store = openWhereNoFreshFileFits();

    EXPECT_EQ(store->get(key(1)), game(1));
    EXPECT_EQ(store->get(key(2)), game(2));
    ASSERT_EQ(told.lines.size(), 1u);
    EXPECT_THAT(told.lines[0],
                testing::StartsWith(fmt::format("{} is damaged; kept 5 of its 6 entries for this run, and it stays "
                                                "where it is until a save can write a fresh preferences.db: ",
                                                file)));
    // Left in its place, so that a run that ends without a save loses nothing.
    EXPECT_EQ(folder.read("preferences.db"), damaged);
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
    EXPECT_FALSE(exists(folder / "preferences.db.fresh"));

    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(told.lines.back(), line("kept 5 of its 6 entries in a fresh preferences.db"));
    EXPECT_EQ(folder.read("preferences.db.unreadable-1"), damaged);
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(reopened.get(key(2) + ".date"), "2");
    EXPECT_EQ(told.lines.size(), 2u);
}

TEST_F(DamagedPreferences, WhatWasKeptIsSavedThoughTheDamagedFileWentMeanwhile) {
    const size_t number = pageOfTheFirstGameOnly();
    ASSERT_NE(number, 0u);
    zero(number);
    std::optional<Preferences> store = openWhereNoFreshFileFits();

    remove(folder / "preferences.db");
    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(told.lines.back(), fmt::format("{} is no longer there; kept 5 of its 6 entries in a fresh one", file));
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(2)), game(2));
}

TEST_F(DamagedPreferences, WhatWasKeptJoinsTheFileThatAnotherPlayerPutInItsPlace) {
    const size_t number = pageOfTheFirstGameOnly();
    ASSERT_NE(number, 0u);
    zero(number);
    std::optional<Preferences> store = openWhereNoFreshFileFits();
    rename(folder / "preferences.db", folder / "moved.db");
    {
        Preferences other(folder.path());
        other.set(key(2), "the other player's save");
        ASSERT_TRUE(other.flush());
    }

    store->set(key(0), "the next save");
    EXPECT_TRUE(store->flush());
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.get(key(0)), "the next save");
    EXPECT_EQ(reopened.get(key(1)), game(1));
    EXPECT_EQ(reopened.get(key(2)), "the other player's save");
    EXPECT_FALSE(exists(folder / "preferences.db.unreadable-1"));
}

TEST_F(DamagedPreferences, PlayersThatFindOneDamagedFileAtOnceTakeTurnsAndKeepEverySaveTheyAreToldOf) {
    constexpr int PLAYERS = 4, TRIALS = 12;
    const size_t number = pageOfTheFirstGameOnly();
    ASSERT_NE(number, 0u);
    const Bytes damaged = zero(number);
    for (int trial = 0; trial < TRIALS; ++trial) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            remove(entry.path());
        folder.write("preferences.db", damaged);
        std::array<pid_t, PLAYERS> players{};
        for (int player = 0; player < PLAYERS; ++player) {
            players[player] = fork();
            ASSERT_GE(players[player], 0);
            if (players[player] == 0) {
                Preferences store(folder.path());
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
        const Preferences store(folder.path());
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

} // namespace
} // namespace Tavek::Host
