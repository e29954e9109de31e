/*
 * Checks how a generated sample takes over its destination folder. Files are written into a draft
 * and reach the destination only on publish, which also clears out what an earlier sample left
 * there. A destination with foreign files in it is refused with those files untouched, and a draft
 * that is dropped unpublished changes nothing.
 */
#include "sample/OutputFolder.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "support/TempFolder.h"

namespace Tavek::Sample {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

void publishFile(const fs::path& folder, const char* file) {
    OutputFolder output(folder);
    writeFile(output.draft() / file, asBytes("made"));
    output.publish();
}

TEST(OutputFolder, ANewSampleLeavesNothingOfTheEarlierOne) {
    TempFolder temp;
    publishFile(temp / "games/sample", "res/old.png");
    publishFile(temp / "games/sample", "map/new.tvr");

    EXPECT_FALSE(fs::exists(temp / "games/sample/res"));
    EXPECT_EQ(asText(temp.read("games/sample/map/new.tvr")), "made");
}

TEST(OutputFolder, RefusesAFolderWithAnythingElseAndLeavesItAlone) {
    // The refusal must hold for a fresh folder and for one that already has a sample, where a
    // foreign file may even sit inside the sample's own res folder.
    for (const bool afterASample : {false, true}) {
        for (const char* foreign : {"notes.txt", "res/mine.png", "saves/preferences.db"}) {
            SCOPED_TRACE(foreign);
            TempFolder temp;
            if (afterASample)
                publishFile(temp.path(), "res/old.png");
            temp.write(foreign, "precious");

            EXPECT_THROW(publishFile(temp.path(), "new.tvr"), std::runtime_error);
            EXPECT_EQ(asText(temp.read(foreign)), "precious");
            EXPECT_EQ(fs::exists(temp / "res/old.png"), afterASample);
            // Now the destination is itself a regular file, and the constructor alone has to
            // throw.
            EXPECT_THROW(OutputFolder{temp / foreign}, std::runtime_error);
        }
    }
}

TEST(OutputFolder, AnAbandonedDraftKeepsTheEarlierSampleAndDoesNotBlockTheNext) {
    TempFolder temp;
    publishFile(temp.path(), "old.tvr");
    fs::path draft;
    {
        OutputFolder failed(temp.path());
        draft = failed.draft();
    }
    EXPECT_TRUE(fs::exists(temp / "old.tvr"));

    // As a killed run leaves it.
    writeFile(draft / "half.tvr", asBytes("half"));
    publishFile(temp.path(), "new.tvr");
    EXPECT_TRUE(fs::exists(temp / "new.tvr"));
    EXPECT_FALSE(fs::exists(temp / "half.tvr"));
}

} // namespace
} // namespace Tavek::Sample
