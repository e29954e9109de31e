#include "host/storage/Preferences.h"

#include <array>
#include <csignal>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace Tavek::Host {
namespace {

using Testing::TempFolder;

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
}

} // namespace
} // namespace Tavek::Host
