#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "core/Files.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "host/render/Bitmap.h"
#include "sample/content/Records.h"
#include "shell/gamedata/GameDataManager.h"
#include "support/GameFolder.h"
#include "support/Paths.h"
#include "support/Pictures.h"
#include "support/VirtualDesktop.h"

namespace Tavek::Sample {
namespace {

using namespace Testing;
using Common::GameDataManager;
namespace Rom = Common::Rom;
using testing::ElementsAre;

/// The sample game, played by the real player from input scripts alone, as a newcomer would play it.
class Playthrough : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        game.options.saveFolder = saves.path();
        ASSERT_EQ(run(fmt::format("'{}' '{}' {}", programPath("tavek-sample").string(), gameFolder(), variant())), 0);
    }

    /// The options of the sample game that the scripts play.
    virtual std::string variant() const { return "--battle " + presentation(); }

    static std::string presentation() { return GetParam(); }

    std::string gameFolder() const { return game.files.path().string(); }

    /// Runs in the folder that the scripts' pictures go to.
    int run(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {} > /dev/null", pictures.path().string(), command).c_str());
    }

    /// "game/playthrough-2d.input", or the file of that name with a suffix such as "-continue".
    int play(std::string_view suffix = {}) const {
        const std::string script = fmt::format("game/playthrough-{}{}.input", presentation(), suffix);
        return run(fmt::format("'{}' '{}' --headless --seed 1 --save-dir '{}' --input '{}'",
                               programPath("tavek-player").string(), gameFolder(), saves.path().string(),
                               testFilePath(script.c_str()).string()));
    }

    /// The player's own reading of a save slot; the first is 0. The store is opened afresh, after the last run.
    GameDataManager slot(int index) { return GameDataManager::Load(game.load(), index); }

    /// A picture that the scripts took, by its name without the presentation: "02-shop.png".
    Host::Bitmap shot(std::string_view name) const {
        const std::optional<Bytes> file = readFile(pictures / fmt::format("{}-{}", presentation(), name));
        const std::optional<Host::Bitmap> picture = file ? Host::decodePng(*file) : std::nullopt;
        return picture.value_or(Host::Bitmap{});
    }

    GameFolder game;
    TempFolder saves, pictures;
};

std::vector<std::string> memberNames(const GameDataManager& data) {
    std::vector<std::string> names;
    for (const auto& member : data.party.members)
        names.push_back(data.party.getHeroName(member->rom->guId));
    return names;
}

std::vector<std::string> worn(const GameDataManager& data, size_t member) {
    std::vector<std::string> names;
    for (const Rom::Item* item : data.party.members.at(member)->equipments)
        if (item)
            names.push_back(item->name);
    return names;
}

ColorTest windowBlue() {
    return [](Color c) { return c.b > c.r + 30 && c.b > c.g + 25 && c.b < 150; };
}

ColorTest carpetRed() {
    return [](Color c) { return c.r > c.g + 60 && c.r > c.b + 40; };
}

ColorTest lampLight() {
    return [](Color c) { return c.r > 230 && c.g > 170 && c.b < 140; };
}

/// Pixels in the area that pass; none in a picture that is missing or smaller than the screen.
int count(const Host::Bitmap& picture, Rectangle area, const ColorTest& test) {
    if (picture.width < area.x + area.width || picture.height < area.y + area.height)
        return 0;
    int found = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            found += test(picture.at(x, y));
    return found;
}

TEST_P(Playthrough, WinsTheGameFromTheLogoToTheEndingAcrossARestart) {
    ASSERT_EQ(play(), 0);

    // The elder's name entry, the shop, the equipment screen, the inn, three companions and two battles.
    const GameDataManager atTheCrypt = slot(0);
    EXPECT_THAT(memberNames(atTheCrypt), ElementsAre("Ren", "Mira", "Suzu", "Bram"));
    EXPECT_THAT(worn(atTheCrypt, 0), testing::Contains("Round Shield"));
    EXPECT_GE(atTheCrypt.party.GetItemNum(Items::potion), 2);
    EXPECT_EQ(atTheCrypt.party.GetItemNum(Items::chart), 1);
    EXPECT_EQ(atTheCrypt.start.map, Guid(Maps::field));
    EXPECT_TRUE(atTheCrypt.system.GetSwitch(Switches::questGiven));
    for (const auto& member : atTheCrypt.party.members)
        EXPECT_GT(member->level, 1) << member->rom->name;

    const Host::Bitmap shop = shot("02-shop.png");
    EXPECT_GT(count(shop, {130, 360, 700, 140}, windowBlue()), 60'000) << "the merchant's words";
    EXPECT_GT(count(shop, {435, 195, 90, 150}, windowBlue()), 5'000) << "buy, sell or leave";

    ASSERT_EQ(play("-continue"), 0);

    // Continue, the puzzle, the boss and a save with the lantern, before it is lit.
    const GameDataManager home = slot(1);
    EXPECT_THAT(memberNames(home), ElementsAre("Ren", "Mira", "Suzu", "Bram"));
    EXPECT_TRUE(home.system.GetSwitch(Switches::lanternTaken));
    EXPECT_FALSE(home.system.GetSwitch(Switches::lanternLit));
    EXPECT_EQ(home.party.GetItemNum(Items::lantern), 1);
    EXPECT_EQ(home.start.map, Guid(Maps::village));
    EXPECT_GE(home.party.GetItemNum(Items::pearl), 1) << "the dragon's drop";
    EXPECT_GT(home.party.GetMoney(), atTheCrypt.party.GetMoney()) << "the battles' money";
    for (const auto& member : home.party.members)
        EXPECT_GT(member->level, atTheCrypt.party.members.front()->level) << member->rom->name;

    EXPECT_GT(count(shot("07-crypt.png"), {330, 430, 300, 110}, carpetRed()), 10'000) << "the crypt's carpet";
    if (presentation() == "2d") {
        const Host::Bitmap lantern = shot("08-lantern.png");
        EXPECT_GT(count(lantern, {400, 140, 160, 140}, lampLight()), 3'000) << "the lantern's picture";
        EXPECT_GT(count(lantern, {130, 360, 700, 140}, windowBlue()), 30'000) << "the message that gives it";
    } else {
        const Host::Bitmap boss = shot("08-boss.png");
        EXPECT_GT(count(boss, {10, 10, 150, 200}, windowBlue()), 15'000) << "the command window";
        EXPECT_GT(count(boss, {170, 465, 300, 70}, windowBlue()), 8'000) << "the status row";
        EXPECT_GT(count(boss, {180, 50, 180, 160}, carpetRed()), 3'000) << "the dragon";
    }
    const Host::Bitmap title = shot(presentation() == "2d" ? "09-title.png" : "10-title.png");
    EXPECT_GT(count(title, {60, 20, 520, 190}, lampLight()), 3'000) << "the title's lettering";
}

INSTANTIATE_TEST_SUITE_P(Presentations, Playthrough, testing::Values("2d", "3d"));

/// The same player in a window on a desktop of its own, worked by real key events instead of a script's.
class WindowedPlay : public Playthrough {
protected:
    /// Runs the player in the background for as long as the script lasts.
    void start(std::string_view script) {
        pictures.write("window.input", script);
        player = popen(fmt::format("cd '{}' && '{}' '{}' --save-dir '{}' --input window.input 2>&1",
                                   pictures.path().string(), programPath("tavek-player").string(), gameFolder(),
                                   saves.path().string())
                           .c_str(),
                       "r");
        ASSERT_NE(player, nullptr);
    }

    /// The player's exit code, once its script is over.
    int finish() {
        const int status = pclose(std::exchange(player, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool waitFor(const std::function<bool()>& condition) const {
        for (int tries = 0; tries < 600; ++tries) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    VirtualDesktop desktop;
    FILE* player = nullptr;
};

TEST_P(WindowedPlay, AKeyPressedOnTheDesktopStartsANewGame) {
    start("wait 480\nshot 2d-title.png\nwait 600\nshot 2d-village.png\n");
    std::string window;
    ASSERT_TRUE(waitFor([&] { return !(window = outputOf("xdotool search --name 'The Harbour Lantern'")).empty(); }));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(pictures / "2d-title.png"); }));
    outputOf(fmt::format("xdotool windowfocus --sync {0} key --window {0} Return", window));
    EXPECT_EQ(finish(), 0);

    const ColorTest lettering = lampLight();
    EXPECT_GT(count(shot("title.png"), {60, 20, 520, 190}, lettering), 3'000) << "the title";
    const Host::Bitmap village = shot("village.png");
    ASSERT_EQ(village.width, 960);
    EXPECT_LT(count(village, {60, 20, 520, 190}, lettering), 500) << "the title is gone";
    EXPECT_GT(count(village, {0, 0, 960, 540}, [](Color c) { return c.r + c.g + c.b > 120; }), 100'000)
        << "the village, lit";
}

INSTANTIATE_TEST_SUITE_P(Window, WindowedPlay, testing::Values("2d"));

class FreeMovement : public Playthrough {
protected:
    std::string variant() const override { return "--battle 2d --movement free"; }
};

TEST_P(FreeMovement, TheHeroWalksOffTheGridAndTheGameIsSaved) {
    ASSERT_EQ(play(), 0);
    const GameDataManager saved = slot(0);
    EXPECT_THAT(memberNames(saved), ElementsAre("Ren", "Mira"));
    EXPECT_TRUE(saved.system.GetSwitch(Switches::questGiven));
    // Both keys at once take the hero down and to the right of the cell below the elder.
    EXPECT_GT(saved.start.x, 15);
    EXPECT_GT(saved.start.y, 18);
    EXPECT_GT(count(shot("01-walked.png"), {0, 0, 960, 540}, [](Color c) { return c.r + c.g + c.b > 120; }), 100'000);
}

INSTANTIATE_TEST_SUITE_P(Movement, FreeMovement, testing::Values("free"));

} // namespace
} // namespace Tavek::Sample
