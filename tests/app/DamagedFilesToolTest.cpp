#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/Paths.h"
#include "support/TempFolder.h"

namespace Tavek::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// A player in a few lines: F1 in its input saves "slot" as the store, F2 shows the store in loaded.png, and every other
// run leaves a mark in the save folder, so that the tool has to load the saved game after each case.
constexpr std::string_view standInStart = R"(#!/usr/bin/env bash
game=$1
while (($#)); do
    case $1 in --save-dir) saves=$2 ;; --input) input=$2 ;; esac
    shift
done
whole() { [[ $(cat "$game/$1" 2>/dev/null) == whole ]]; }
if grep -q F1 "$input"; then echo slot >"$saves/preferences.db"; else echo >>"$saves/played"; fi
)";
constexpr std::string_view standInLoad = R"(if grep -q F2 "$input"; then cat "$saves/preferences.db" >loaded.png; fi
)";
// Takes each picture that its input asks for, and crashes while drawing one.dat when that is damaged.
constexpr std::string_view standInDraw = R"(while read -r step picture; do
    [[ $step == shot ]] || continue
    whole one.dat || kill -SEGV $$
    echo drawn >"$picture"
done <"$input"
)";

/// The damaged-files tool, run on a game of three small files with a stand-in for the player.
class DamagedFilesTool : public testing::Test {
protected:
    DamagedFilesTool() {
        for (const char* name : {"one.dat", "stall.dat", "wipe.dat"})
            disk.write(fmt::format("game/{}", name), "whole\n");
    }

    /// Runs the tool with a player of these lines, and returns its exit status.
    int run(std::string_view player) {
        disk.write("player", player);
        std::filesystem::permissions(disk / "player", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        const int status = std::system(fmt::format("cd '{0}' && TIME_LIMIT=5 '{1}' player game > out 2> err",
                                                   disk.path().string(), testFilePath("fuzz/damaged-files").string())
                                           .c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> lines(const char* name) const {
        std::vector<std::string> lines;
        std::istringstream text(std::string(asText(disk.read(name))));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    TempFolder disk;
};

TEST_F(DamagedFilesTool, PassesAPlayerThatPlaysOnAndKeepsTheSave) {
    EXPECT_EQ(run(fmt::format("{}{}", standInStart, standInLoad)), 0);
    // Three files of the game and the store, each deleted, emptied and halved.
    EXPECT_THAT(lines("out"), testing::ElementsAre("12 passed, 0 failed"));
}

TEST_F(DamagedFilesTool, ReportsAHangAndALostSaveWithTheirFileAndDamage) {
    EXPECT_EQ(run(fmt::format("{}{}{}", standInStart, standInLoad, R"(
whole stall.dat || exec sleep 30
whole wipe.dat || : >"$saves/preferences.db"
)")),
              1);
    const auto lostSave = [](const char* damage) {
        return StartsWith(fmt::format("{} wipe.dat: the saved game no longer loads", damage));
    };
    EXPECT_THAT(lines("out"), UnorderedElementsAre("deleted stall.dat: a hang: no end within 5 s",
                                                   "emptied stall.dat: a hang: no end within 5 s",
                                                   "halved stall.dat: a hang: no end within 5 s", lostSave("deleted"),
                                                   lostSave("emptied"), lostSave("halved"), "6 passed, 6 failed"));
}

TEST_F(DamagedFilesTool, ReportsACrashThatComesOnlyWhenADamagedFileIsDrawn) {
    EXPECT_EQ(run(fmt::format("{}{}{}", standInStart, standInDraw, standInLoad)), 1);
    const auto crash = [](const char* damage) { return StartsWith(fmt::format("{} one.dat: exit 139,", damage)); };
    EXPECT_THAT(lines("out"),
                UnorderedElementsAre(crash("deleted"), crash("emptied"), crash("halved"), "9 passed, 3 failed"));
    // Each case's pictures go to its own folder, which goes with it.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, UnorderedElementsAre("err", "game", "out", "player"));
}

TEST_F(DamagedFilesTool, RefusesASavedGameThatLoadsAsANewGame) {
    EXPECT_EQ(run(fmt::format("{}{}", standInStart, R"(if grep -q F2 "$input"; then echo new >loaded.png; fi
)")),
              2);
    EXPECT_THAT(lines("err"), testing::ElementsAre(HasSubstr("loads as a game without a save does")));
    EXPECT_THAT(lines("out"), testing::IsEmpty());
}

} // namespace
} // namespace Tavek::Testing
