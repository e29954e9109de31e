#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Files.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "host/render/Bitmap.h"
#include "sample/content/Records.h"
#include "shell/gamedata/GameDataManager.h"
#include "support/GameFolder.h"
#include "support/Paths.h"
#include "support/Pictures.h"

namespace Tavek::Sample {
namespace {

using namespace Testing;
using Common::GameDataManager;
namespace Rom = Common::Rom;
using testing::ElementsAre;

/// The sample game, played by the real player from input scripts alone, as a newcomer would play it.
class Playthrough : public testing::Test {
protected:
    void SetUp() override {
        game.options.saveFolder = saves.path();
        ASSERT_EQ(run(fmt::format("'{}' '{}' --battle 2d", programPath("tavek-sample").string(), gameFolder())), 0);
    }

    std::string gameFolder() const { return game.files.path().string(); }

    /// Runs in the folder that the scripts' pictures go to.
    int run(const std::string& command) const {
        return std::system(fmt::format("cd '{}' && {} > /dev/null", pictures.path().string(), command).c_str());
    }

    int play(const char* script) const {
        return run(fmt::format("'{}' '{}' --headless --seed 1 --save-dir '{}' --input '{}'",
                               programPath("tavek-player").string(), gameFolder(), saves.path().string(),
                               testFilePath(script).string()));
    }

    /// The player's own reading of a save slot; the first is 0. The store is opened afresh, after the last run.
    GameDataManager slot(int index) { return GameDataManager::Load(game.load(), index); }

    Host::Bitmap shot(const char* name) const {
        const std::optional<Bytes> file = readFile(pictures / name);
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

TEST_F(Playthrough, The2dGameIsWonFromTheLogoToTheEndingAcrossARestart) {
    ASSERT_EQ(play("game/playthrough-2d.input"), 0);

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

    const Host::Bitmap shop = shot("2d-02-shop.png");
    EXPECT_GT(count(shop, {130, 360, 700, 140}, windowBlue()), 60'000) << "the merchant's words";
    EXPECT_GT(count(shop, {435, 195, 90, 150}, windowBlue()), 5'000) << "buy, sell or leave";

    ASSERT_EQ(play("game/playthrough-2d-continue.input"), 0);

    // Continue, the puzzle, the boss and a save with the lantern, before it is lit.
    const GameDataManager home = slot(1);
    EXPECT_THAT(memberNames(home), ElementsAre("Ren", "Mira", "Suzu", "Bram"));
    EXPECT_TRUE(home.system.GetSwitch(Switches::lanternTaken));
    EXPECT_FALSE(home.system.GetSwitch(Switches::lanternLit));
    EXPECT_EQ(home.party.GetItemNum(Items::lantern), 1);
    EXPECT_EQ(home.start.map, Guid(Maps::village));
    for (const auto& member : home.party.members)
        EXPECT_GT(member->level, atTheCrypt.party.members.front()->level) << member->rom->name;

    EXPECT_GT(count(shot("2d-07-crypt.png"), {330, 430, 300, 110}, carpetRed()), 10'000) << "the crypt's carpet";
    const Host::Bitmap lantern = shot("2d-08-lantern.png");
    EXPECT_GT(count(lantern, {400, 140, 160, 140}, lampLight()), 3'000) << "the lantern's picture";
    EXPECT_GT(count(lantern, {130, 360, 700, 140}, windowBlue()), 30'000) << "the message that gives it";
    const Host::Bitmap title = shot("2d-09-title.png");
    EXPECT_GT(count(title, {60, 20, 520, 190}, lampLight()), 3'000) << "the title's lettering";
}

} // namespace
} // namespace Tavek::Sample
