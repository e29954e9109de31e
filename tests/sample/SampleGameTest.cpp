/*
 * Checks the sample game from both ends: the tavek-sample program run through the shell, and
 * writeSampleGame called in this process. The two must give identical bytes, and the program's
 * options must show up in the settings that are loaded back. The last test loads the written
 * folder through a Catalog, compares it with a Project built in memory, and passes it to the
 * helpers, which look up records by name, records by guid and pictures by path. It then loads the
 * same folder once more in Japanese.
 */
#include "sample/SampleGame.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Log.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/resource/Character.h"
#include "database/resource/Face.h"
#include "database/resource/Icon.h"
#include "database/resource/Se.h"
#include "database/resource/Sprite.h"
#include "database/resource/Window.h"
#include "database/rom/Effect.h"
#include "database/rom/Event.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Map.h"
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

// Returns true only when the command ends with status zero. The two paths are quoted but the
// options go to the shell as they are, so one string can carry several arguments and a redirection
// such as "2>/dev/null". A folder path with a single quote in it would end the quoting early.
bool runGenerator(const std::filesystem::path& folder, std::string_view options = {}) {
    return std::system(
               fmt::format("'{}' '{}' {}", programPath("tavek-sample").string(), folder.string(), options).c_str()) ==
           0;
}

void expectRecordsFoundByName(const Catalog& catalog) {
    // The two loops join into twelve names, from "atk_up" and "atk_down" to "avoid_up" and
    // "avoid_down".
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

// The guid is looked up as the given record type, and the field name serves only to make a failure
// readable. The expectations are not fatal, so one run reports every broken reference in the list.
template <class Record>
void expectRecordsOf(const Catalog& catalog, std::initializer_list<std::pair<const char*, Guid>> references) {
    for (const auto& [field, guid] : references)
        EXPECT_TRUE(catalog.getItemFromGuid<Record>(guid)) << field << " names no " << typeid(Record).name();
}

/// The runtime has no usable default for any of these, so each must name a record of its kind.
void expectSettingsReferToRecords(Catalog& catalog) {
    const Settings& s = *catalog.getGameSettings();
    expectRecordsOf<Resource::Se>(catalog, {{"seDecide", s.seDecide},
                                            {"seCancel", s.seCancel},
                                            {"seSelect", s.seSelect},
                                            {"seBuy", s.seBuy},
                                            {"seItem", s.seItem},
                                            {"seSkill", s.seSkill},
                                            {"seLevelUp", s.seLevelUp},
                                            {"seEscape", s.seEscape},
                                            {"seDefeat", s.seDefeat},
                                            {"seTextInput", s.seTextInput},
                                            {"seTextDelete", s.seTextDelete}});
    expectRecordsOf<Resource::Bgm>(catalog, {{"battleBgm", s.battleBgm},
                                             {"battleWinBgm", s.battleWinBgm},
                                             {"gameoverBgm", s.gameoverBgm},
                                             {"innJingle", s.innJingle},
                                             {"title.bgm", s.title.bgm}});
    expectRecordsOf<Resource::Bgs>(catalog, {{"title.bgs", s.title.bgs}});
    const auto& graphics = s.systemGraphics;
    expectRecordsOf<Resource::Window>(catalog, {{"messageWindow", s.messageWindow},
                                                {"menuWindow", s.menuWindow},
                                                {"choicesWindow", s.choicesWindow},
                                                {"selectedBox", s.selectedBox},
                                                {"title.cursorGraphics", s.title.cursorGraphics},
                                                {"menuSelected", graphics.menuSelected},
                                                {"menuSelectable", graphics.menuSelectable},
                                                {"battleMessage", graphics.battleMessage},
                                                {"battleSkillItemList", graphics.battleSkillItemList},
                                                {"battleCommands2D", graphics.battleCommands2D},
                                                {"battleCommands3D", graphics.battleCommands3D},
                                                {"battleStatus3D", graphics.battleStatus3D}});
    expectRecordsOf<Resource::Sprite>(catalog, {{"title.splashImage", s.title.splashImage},
                                                {"title.titleGraphics", s.title.titleGraphics},
                                                {"title.titleBackgroundImage", s.title.titleBackgroundImage}});
    expectRecordsOf<Resource::Icon>(
        catalog,
        {{"escapeIcon", s.escapeIcon.guId}, {"returnIcon", s.returnIcon.guId}, {"newItemIcon", s.newItemIcon.guId}});
    expectRecordsOf<Rom::Map>(catalog, {{"startMap", s.startMap}});
    // With an empty party the loop below would pass without checking anything. A failed assertion
    // leaves only this function, so the calling test still goes on to its other checks.
    ASSERT_FALSE(s.party.empty());
    for (const Guid& hero : s.party)
        expectRecordsOf<Rom::Hero>(catalog, {{"party", hero}});
    // Starting items and common events may be empty, unlike the party; only the entries that exist
    // must lead to a record.
    for (const auto& stack : s.items)
        expectRecordsOf<Rom::Item>(catalog, {{"items", stack.guid}});
    for (const Guid& event : s.commonEvents)
        expectRecordsOf<Rom::Event>(catalog, {{"commonEvents", event}});
}

// A picture counts as present when it decodes and has at least one pixel with alpha above 200. A
// fully transparent image of the right name therefore fails, as does one whose strongest alpha is
// exactly 200.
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
        // The image is tested first because a failed decode leaves nothing to count pixels in.
        EXPECT_TRUE(image && countPixels(*image, [](Color color) { return color.a > 200; }) > 0) << name;
    }
}

TEST(SampleGame, TheProgramWritesTheSameBytesAsAnyOtherRun) {
    TempFolder first, second;
    // One folder is filled in this process and the other by a separate one, so output that depends
    // on the state of the process, such as addresses or hash order, would show as a difference.
    writeSampleGame(first.path());
    ASSERT_TRUE(runGenerator(second.path()));

    // The asset list is among the files, so a surplus one in the second folder shows too.
    const std::vector<Host::FolderEntry> entries = Host::scanFolder(first.path());
    // An empty listing would make the comparison below succeed without reading a file.
    ASSERT_FALSE(entries.empty());
    // Folders have no bytes to compare, and the short circuit keeps them from being read as files.
    for (const Host::FolderEntry& entry : entries)
        EXPECT_TRUE(entry.isFolder || first.read(entry.path) == second.read(entry.path)) << entry.path;
}

TEST(SampleGame, TheProgramChoosesTheVariantAndRefusesWhatItCannotDo) {
    GameFolder game;
    // The unknown battle type must fail without spoiling the folder, since the next run has to
    // succeed in the same place. The redirection only keeps the expected error out of the test
    // output.
    EXPECT_FALSE(runGenerator(game.files.path(), "--battle 4d 2>/dev/null"));
    ASSERT_TRUE(runGenerator(game.files.path(), "--battle 2d --movement free"));
    game.files.write("notes.txt", "mine");
    // The foreign file written just before makes this run fail. The settings read below are still
    // those of the 2d run, which shows that the refusal left the earlier sample loadable.
    EXPECT_FALSE(runGenerator(game.files.path(), "2>/dev/null"));

    const Settings& settings = *game.load().getGameSettings();
    // Both values differ from what a run without options gives, MODERN and SNAP in the next test,
    // so they can only match if the options were passed on.
    EXPECT_EQ(settings.battleType, Settings::BattleType::CLASSIC);
    EXPECT_EQ(settings.gridMode, Settings::GridMode::FREE);
}

TEST(SampleGame, LoadsWholeFromItsOwnSystemDlcAndLanguageFolders) {
    GameFolder game;
    writeSampleGame(game.files.path());
    game.open();
    std::vector<std::string> diagnostics;
    // The listener writes into a local vector by reference, so it must be removed before that
    // vector goes out of scope.
    Log::setListener([&](std::string_view line) { diagnostics.emplace_back(line); });
    // Declared outside the block because the Japanese load at the end is compared with the same
    // count.
    size_t records = 0;
    {
        Catalog catalog;
        catalog.load();
        // Removed straight after the load, so that only lines logged while loading count as
        // diagnostics and the lookups below add none.
        Log::setListener({});
        EXPECT_THAT(diagnostics, testing::IsEmpty());

        Project project;
        buildSampleGame(project);
        // The expected count comes from building the game in memory, so it follows the sample as
        // content is added. The project keeps its records in two catalogs, and the loaded one must
        // hold as many as both together.
        records = project.catalog().getFullList().size() + project.systemCatalog().getFullList().size();
        EXPECT_EQ(catalog.getFullList().size(), records);
        EXPECT_EQ(catalog.getGameSettings()->battleType, Settings::BattleType::MODERN);
        EXPECT_EQ(catalog.getGameSettings()->gridMode, Settings::GridMode::SNAP);
        expectRecordsFoundByName(catalog);
        expectSettingsReferToRecords(catalog);
        // This map is looked up by a fixed guid that belongs to the engine's Map class, not by a
        // name from the sample.
        const auto* battlefield = catalog.getItemFromGuid<Rom::Map>(Rom::Map::DEFAULT_3D_BATTLEBG);
        ASSERT_TRUE(battlefield);
        EXPECT_TRUE(battlefield->isReadOnly());
        // The shorter side decides: 19 by 30 would pass, 30 by 18 would not.
        EXPECT_GE(std::min(battlefield->Width(), battlefield->Height()), 19);
        expectImagesFoundByName(game.files);

        using enum Resource::ResourceSource;
        // The menu window has to be found among the system resources and the crab model in the
        // DLC, which shows that both folders were read and that records remember where they came
        // from.
        EXPECT_EQ(catalog.getItemFromGuid<Resource::ResourceItem>(Windows::menu)->source, RES_SYSTEM);
        EXPECT_EQ(catalog.getItemFromGuid<Resource::ResourceItem>(Models::crab)->source, RES_DLC);
        EXPECT_EQ(catalog.getItemFromGuid<Resource::Character>(Sprites::cat)->subItemList.size(), 2u);
        // ElementsAre fixes both the number and the order of the files: normal, smile, anger,
        // sorrow.
        EXPECT_THAT(catalog.getItemFromGuid<Resource::Face>(Faces::mira)->getRelatedFiles(),
                    testing::ElementsAre(testing::EndsWith("normal.png"), testing::EndsWith("smile.png"),
                                         testing::EndsWith("anger.png"), testing::EndsWith("sorrow.png")));
    }

    // The language has to be set before the load that should use it.
    game.options.language = "Japanese";
    Catalog& japanese = game.load();
    EXPECT_EQ(japanese.getGameSettings()->glossary.yes, "はい");
    // A translation may change texts but must not add or lose records, so the count equals that of
    // the first load.
    EXPECT_EQ(japanese.getFullList().size(), records);
}

} // namespace
} // namespace Tavek::Sample
