#include "host/storage/Preferences.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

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
