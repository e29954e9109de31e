#include "sample/SampleGame.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Log.h"
#include "database/resource/Character.h"
#include "database/resource/Face.h"
#include "database/resource/Window.h"
#include "database/rom/Effect.h"
#include "database/rom/GameSettings.h"
#include "host/assets/AssetList.h"
#include "host/render/Bitmap.h"
#include "sample/Assets.h"
#include "sample/Project.h"
#include "support/GameFolder.h"
#include "support/Paths.h"
#include "support/Pictures.h"

namespace Tavek::Sample {
namespace {

using namespace Testing;
using Settings = Rom::GameSettings;

bool runGenerator(const std::filesystem::path& folder, std::string_view options = {}) {
    return std::system(
               fmt::format("'{}' '{}' {}", programPath("tavek-sample").string(), folder.string(), options).c_str()) ==
           0;
}

void expectRecordsFoundByName(const Catalog& catalog) {
    for (const char* value : {"atk", "def", "mag", "agi", "hit", "avoid"})
        for (const char* change : {"_up", "_down"})
            EXPECT_TRUE(catalog.getItemFromName<Rom::Effect>(std::string(value) + change)) << value << change;
    for (const char* name : {"Sleep", "Poison", "Confusion", "Fascination", "Paralysis"})
        EXPECT_TRUE(catalog.getItemFromName<Rom::Effect>(name)) << name;
    for (const char* name : {"ef018_GlowPanel", "ef021_Glow_C"})
        EXPECT_TRUE(catalog.getItemFromName<Resource::Character>(name)) << name;
    for (const char* name : {"battle_skilllist", "battle_unselected", "battle_selected", "battle_message"})
        EXPECT_TRUE(catalog.getItemFromName<Resource::Window>(name)) << name;
}

void expectImagesFoundByName(const TempFolder& files) {
    for (const char* name : {"res/system/page_icons",
                             "res/system/arrow",
                             "res/system/arrow_selected",
                             "res/system/message_wait",
                             "res/system/delete",
                             "res/system/end",
                             "res/system/back",
                             "res/system/type0",
                             "res/system/type1",
                             "res/system/type2",
                             "res/system/type3",
                             "res/system/button_guide",
                             "res/system/equip_icons",
                             "res/system/gameover",
                             "res/battle/battle_number",
                             "res/battle/battle_needle",
                             "res/battle/battle_status_bg",
                             "res/battle/battle_status_bg_effect",
                             "res/battle/status_bar_panel",
                             "res/battle/status_bar",
                             "res/battle/exp_panel",
                             "res/battle/exp_bar",
                             "res/battle/exp_bar_max",
                             "res/battle/lv_panel",
                             "res/battle/skill_panel",
                             "res/battle/result",
                             "res/icon/icon_system",
                             "updown",
                             "VRCtrlParts",
                             "VRCtrlPartsB"}) {
        const auto image = Host::decodePng(files.read(fmt::format("samples/common/{}.png", name)));
        EXPECT_TRUE(image && countPixels(*image, [](Color color) { return color.a > 200; }) > 0) << name;
    }
}

TEST(SampleGame, TheProgramWritesTheSameBytesAsAnyOtherRun) {
    TempFolder first, second;
    writeSampleGame(first.path());
    ASSERT_TRUE(runGenerator(second.path()));

    // The asset list is among the files, so a surplus one in the second folder shows too.
    const std::vector<Host::FolderEntry> entries = Host::scanFolder(first.path());
    ASSERT_FALSE(entries.empty());
    for (const Host::FolderEntry& entry : entries)
        EXPECT_TRUE(entry.isFolder || first.read(entry.path) == second.read(entry.path)) << entry.path;
}

TEST(SampleGame, TheProgramChoosesTheVariantAndRefusesWhatItCannotDo) {
    GameFolder game;
    EXPECT_FALSE(runGenerator(game.files.path(), "--battle 4d 2>/dev/null"));
    ASSERT_TRUE(runGenerator(game.files.path(), "--battle 2d --movement free"));
    game.files.write("notes.txt", "mine");
    EXPECT_FALSE(runGenerator(game.files.path(), "2>/dev/null"));

    const Settings& settings = *game.load().getGameSettings();
    EXPECT_EQ(settings.battleType, Settings::BattleType::CLASSIC);
    EXPECT_EQ(settings.gridMode, Settings::GridMode::FREE);
}

TEST(SampleGame, LoadsWholeFromItsOwnSystemDlcAndLanguageFolders) {
    GameFolder game;
    writeSampleGame(game.files.path());
    game.open();
    std::vector<std::string> diagnostics;
    Log::setListener([&](std::string_view line) { diagnostics.emplace_back(line); });
    size_t records = 0;
    {
        Catalog catalog;
        catalog.load();
        Log::setListener({});
        EXPECT_THAT(diagnostics, testing::IsEmpty());

        Project project;
        buildSampleGame(project);
        records = project.catalog().getFullList().size() + project.systemCatalog().getFullList().size();
        EXPECT_EQ(catalog.getFullList().size(), records);
        EXPECT_EQ(catalog.getGameSettings()->battleType, Settings::BattleType::MODERN);
        EXPECT_EQ(catalog.getGameSettings()->gridMode, Settings::GridMode::SNAP);
        expectRecordsFoundByName(catalog);
        expectImagesFoundByName(game.files);

        using enum Resource::ResourceSource;
        EXPECT_EQ(catalog.getItemFromGuid<Resource::ResourceItem>(Windows::menu)->source, RES_SYSTEM);
        EXPECT_EQ(catalog.getItemFromGuid<Resource::ResourceItem>(Models::crab)->source, RES_DLC);
        EXPECT_EQ(catalog.getItemFromGuid<Resource::Character>(Sprites::cat)->subItemList.size(), 2u);
        EXPECT_THAT(catalog.getItemFromGuid<Resource::Face>(Faces::mira)->getRelatedFiles(),
                    testing::ElementsAre(testing::EndsWith("normal.png"), testing::EndsWith("smile.png"),
                                         testing::EndsWith("anger.png"), testing::EndsWith("sorrow.png")));
    }

    game.options.language = "Japanese";
    Catalog& japanese = game.load();
    EXPECT_EQ(japanese.getGameSettings()->glossary.yes, "はい");
    EXPECT_EQ(japanese.getFullList().size(), records);
}

} // namespace
} // namespace Tavek::Sample
