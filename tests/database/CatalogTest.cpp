/*
 * Checks the catalogue's rules for lookup, replacement, sorting and clearing in memory, then how a
 * load layers several folders, and finally how DLC folders are found and used. Small helpers build
 * records with fixed GUIDs and turn them into file bytes, which the loading tests place in a
 * GameFolder before calling load(). Several records often share one GUID, and the surviving name
 * tells which source won. Loading also touches static state, such as `Catalog::sInstance` and
 * `Catalog::sDlcDictionary`, so its effects reach beyond the one catalogue object.
 */
#include "database/Catalog.h"

#include <gmock/gmock.h>

#include "database/DeviceFiles.h"
#include "database/resource/Bgm.h"
#include "database/resource/MapChip.h"
#include "database/resource/Se.h"
#include "database/resource/Sprite.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Map.h"
#include "support/GameFolder.h"
#include "support/Records.h"

namespace Tavek::Common {
namespace {

using Resource::ResourceItem;
using Resource::ResourceSource;
using Rules = Catalog::OVERWRITE_RULES;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace Testing;

// Returns an owning pointer that addItem takes over, which is why tests keep the raw pointer
// addItem gives back. Number 0 stands for "no GUID" and makes addItem refuse the record.
template <class T>
std::unique_ptr<T> record(uint8_t number, std::string name) {
    auto item = std::make_unique<T>();
    item->guId = testGuid(number);
    item->name = std::move(name);
    return item;
}

// Sets the path but creates no file. A test that wants the resource to survive loading must also
// touch the file.
template <class T>
std::unique_ptr<T> resource(uint8_t number, std::string name, std::string_view file) {
    auto item = record<T>(number, std::move(name));
    item->path = GameFolder::storedPath(file);
    return item;
}

// Takes the pointers by value, so the records stay alive until the bytes are written; a named
// pointer has to be moved in. The temporary catalogue serves purely as a serialiser, and the
// records are never added to it.
template <class... Records>
Bytes fileOf(Records... records) {
    BinaryWriter writer;
    Catalog().save({records.get()...}, writer, false);
    return writer.bytes();
}

// Inserts the title without XML escaping, so it must not contain markup characters.
std::string dlcInfo(const Guid& guid, const std::string& title) {
    return "<?xml version='1.0'?><dlc><guid>" + guid.toString() + "</guid><title>" + title + "</title></dlc>";
}

TEST(Catalog, LooksUpByGuidNameAndBaseType) {
    Catalog catalog;
    // Hero and music share a name on purpose: a name lookup returns the first match of the
    // requested type, so the hero wins for RomItem and the music for ResourceItem.
    auto* hero = catalog.addItem(record<Rom::Hero>(1, "same"));
    auto* music = catalog.addItem(record<Resource::Bgm>(2, "same"));
    auto* marker = catalog.addItem(record<Rom::IgnoreItem>(3, "gone"));
    EXPECT_EQ(catalog.addItem(record<Rom::Hero>(0, "no GUID")), nullptr);

    EXPECT_THAT(catalog.getFilteredItemList<Rom::RomItem>(), ElementsAre(hero, music, marker));
    EXPECT_EQ(catalog.getItemFromGuid<ResourceItem>(testGuid(2)), music);
    // The GUID exists but belongs to a hero, so asking for a resource gives null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(catalog.getItemFromGuid<ResourceItem>(testGuid(1)), nullptr);
    // An IgnoreItem is hidden from a plain GUID lookup and needs the extra true, although the
    // filtered list above does include it.
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(3)), nullptr);
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(3), true), marker);
    EXPECT_EQ(catalog.getItemFromName<Rom::RomItem>("same"), hero);
    EXPECT_EQ(catalog.getItemFromName<ResourceItem>("same"), music);
    EXPECT_EQ(catalog.getItemFromName<Rom::Hero>("Same"), nullptr);
    EXPECT_THROW(catalog.getItemFromIndex(-1), std::out_of_range);
}

TEST(Catalog, TheOverwriteRuleDecidesAndAReplacementGoesLast) {
    Catalog catalog;
    catalog.addItem(record<Rom::Hero>(1, "first"));
    catalog.addItem(record<Rom::IgnoreItem>(2, "withdrawn"));
    catalog.addItem(record<Rom::Hero>(3, "third"));

    // NEVER keeps whatever holds the GUID, even an IgnoreItem, while EQUAL_TO_IGNOREITEM replaces
    // nothing but an IgnoreItem. Both calls therefore leave the list as it was.
    catalog.addItem(record<Rom::Hero>(2, "never"), Rules::NEVER);
    catalog.addItem(record<Rom::Hero>(1, "not over a real record"), Rules::EQUAL_TO_IGNOREITEM);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("first", "withdrawn", "third"));

    // A replacement is appended instead of taking the old slot: first, withdrawn, third becomes
    // first, third, restored, and then third, restored, always. List positions noted before a
    // replacement no longer hold.
    catalog.addItem(record<Rom::Hero>(2, "restored"), Rules::EQUAL_TO_IGNOREITEM);
    catalog.addItem(record<Rom::Hero>(1, "always"), Rules::ALWAYS);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("third", "restored", "always"));
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(1))->name, "always");
}

TEST(Catalog, AlwaysHasLiveSettings) {
    Catalog catalog;
    // Asking for the settings creates a record when there is none, and that record joins the full
    // list like any other.
    const Guid madeUp = catalog.getGameSettings()->guId;
    EXPECT_THAT(catalog.getFullList(), ElementsAre(catalog.getGameSettings()));

    catalog.addItem(record<Rom::GameSettings>(1, "second"));
    // Replacing and then deleting the record behind the current settings must not leave a dangling
    // pointer. The first call has to yield the replacement, the second has to fall back to the
    // record made up at the start.
    catalog.addItem(record<Rom::GameSettings>(1, "replacement"), Rules::ALWAYS);
    EXPECT_EQ(catalog.getGameSettings()->name, "replacement");
    catalog.deleteItem(testGuid(1));
    EXPECT_EQ(catalog.getGameSettings()->guId, madeUp);
}

TEST(Catalog, SortsAndClearsResources) {
    Catalog catalog;
    catalog.addItem(record<Resource::Bgm>(1, "Waltz"))->source = ResourceSource::RES_SYSTEM;
    catalog.addItem(record<Resource::Bgm>(2, "march"))->source = ResourceSource::RES_DLC;
    catalog.addItem(record<Resource::Se>(3, "zap"));
    catalog.addItem(record<Rom::Hero>(4, "hero"));

    // The hero was added last but ends up first, because records outside the sorted type go ahead
    // of the sorted ones. The resources are not simply alphabetical: "zap" with the default source
    // precedes "march" from a DLC and "Waltz" from the system.
    catalog.sort<ResourceItem>();
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("hero", "zap", "march", "Waltz"));
    catalog.verifyAllResource();
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("hero")) << "none of them has a file";

    // GUIDs 1 and 2 are free again because verifyAllResource removed their records.
    catalog.addItem(record<Resource::Bgm>(1, "system"))->source = ResourceSource::RES_SYSTEM;
    catalog.addItem(record<Resource::Bgm>(2, "changed"))->source = ResourceSource::RES_SYSTEM_CUSTOMIZED;
    // With true, the customised system resource goes while the plain system one and the hero stay;
    // with false, nothing is left.
    catalog.clear(true);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("hero", "system"));
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(2)), nullptr);
    catalog.clear(false);
    EXPECT_THAT(catalog.getFullList(), IsEmpty());
}

TEST(CatalogLoad, LayersTheGameMapSystemAndLanguageFolders) {
    GameFolder game;
    // GUID 1 appears three times. The German copy stands in for the plain a.tvr, and b.tvr, read
    // later, cannot displace it.
    game.files.write("a.tvr", fileOf(record<Rom::Hero>(1, "plain a")));
    game.files.write("German/a.tvr", fileOf(record<Rom::Hero>(1, "German a")));
    game.files.write("b.tvr", fileOf(record<Rom::Hero>(1, "loses to a"), record<Rom::Hero>(2, "b"),
                                     record<Rom::IgnoreItem>(3, "withdrawn"),
                                     resource<Resource::Se>(4, "missing", "res/gone.wav")));
    game.files.write("map/m.tvr", fileOf(record<Rom::Hero>(2, "loses to b"), record<Rom::Map>(5, "town")));
    // Shows that the map folder is not searched recursively.
    game.files.write("map/deeper/m.tvr", fileOf(record<Rom::Map>(9, "not read")));
    game.files.write("samples/common/s.tvr", fileOf(record<Rom::Map>(5, "loses to town"), record<Rom::Map>(6, "arena"),
                                                    resource<Resource::Se>(3, "blocked", "res/s.wav"),
                                                    resource<Resource::Se>(4, "stand-in", "res/s.wav")));
    game.files.write("samples/3dbattle/x.tvr", fileOf(record<Rom::Map>(7, "only beside the package")));
    game.touch({"samples/common/res/s.wav", "German/assets"});
    game.options.language = "German";
    Catalog& catalog = game.load();

    EXPECT_EQ(Catalog::sInstance, &catalog);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("German a", "b", "withdrawn", "town", "arena", "stand-in"));
    EXPECT_THAT(namesOf(catalog.getFilteredItemList<Rom::Map>()), ElementsAre("town"));
    EXPECT_THAT(namesOf(catalog.getFilteredItemList<Rom::Map>(false)), ElementsAre("town", "arena"));
    // The exclamation mark does not negate anything: this filter returns "arena", the very map
    // that the default list leaves out.
    EXPECT_THAT(namesOf(catalog.getFilteredItemList<Rom::Map>("!ReadOnly")), ElementsAre("arena"));
    EXPECT_EQ(catalog.getItemFromGuid<ResourceItem>(testGuid(4))->source, ResourceSource::RES_SYSTEM);
    EXPECT_EQ(catalog.getRemovedRomInfo(testGuid(4))->name, "missing");
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(3)), nullptr);

    // Restoring overrides the IgnoreItem under GUID 3 but not a real record, so "town" keeps GUID
    // 5.
    catalog.restoreSystemResources("s.tvr");
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(3))->name, "blocked");
    EXPECT_EQ(catalog.getItemFromGuid(testGuid(5))->name, "town");
    // Leaves an IgnoreItem with the same name and GUID behind, the kind of record that kept
    // "blocked" out during the load above.
    catalog.deleteAndIgnoreItem(catalog.getItemFromGuid(testGuid(3)));
    EXPECT_EQ(catalog.getItemFromName<Rom::IgnoreItem>("blocked")->guId, testGuid(3));
}

TEST(CatalogLoad, GoesOnPastRefusedAndAbsentFilesAndReportsProgress) {
    GameFolder game;
    game.files.write("new.tvr", CatalogBytes(10).record(4608, ByteBuilder().guid(testGuid(1)).text("too new")).bytes);
    // Breaks off one byte after the signature, so there is no complete header to read.
    game.files.write("cut.tvr", "TAVEK\x06");
    game.files.write("good.tvr", fileOf(record<Rom::Hero>(2, "good")));
    game.files.write("assets", "F\tnew.tvr\t\nF\tabsent.tvr\t\nF\tcut.tvr\t\nF\tgood.tvr\t\n");
    game.open();
    std::vector<std::string> reports;
    // push_back returns nothing, so the comma operator supplies the listener's true result.
    Catalog::sProgressListener = [&](int, int, const std::string& text) { return reports.push_back(text), true; };

    Catalog catalog;
    EXPECT_EQ(catalog.load(), Catalog::RESULT_NOERROR);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("good"));
    // One report for each of the four listed files, whether or not it could be read, plus an empty
    // closing one. The index counts from zero, so good.tvr on the fourth line reports 3.
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[3], "assets/resources/good.tvr(3/21)");
    EXPECT_EQ(reports[4], "");
}

TEST(CatalogLoad, AListedPathThatClimbsOutOfTheGameNamesNoFile) {
    GameFolder game;
    const Guid chip = game.addResource<Resource::MapChip>("res/grass.png").guId;
    game.add<Rom::IgnoreItem>("next");
    game.save();
    // Replaces the list after saving, so the picture is named solely through a path that climbs
    // out of the game. The chip then counts as having no file and moves to the removed records,
    // while the record after it still loads.
    game.files.write("assets", "F\tResourceItem.tvr\t\n"
                               "D\tres\n"
                               "F\tres/../../../../grass.png\tres/../../../../\n");
    const Catalog& catalog = game.load();
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("next"));
    EXPECT_TRUE(catalog.getRemovedRomInfo(chip));
}

TEST(CatalogLoad, ReadsABackupInPlaceOfTheGameFiles) {
    GameFolder game;
    game.files.write("a.tvr", fileOf(record<Rom::Hero>(1, "now")));
    // The sound exists under the game's own res folder and not under old/, so a backup's resource
    // paths are still resolved against the game.
    game.files.write("old/a.tvr", fileOf(record<Rom::Hero>(1, "then"), resource<Resource::Se>(2, "se", "res/s.wav")));
    game.touch({"res/s.wav"});
    game.open();
    Catalog catalog;
    catalog.load(false, "assets/resources/old");
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("then", "se"));
}

TEST(CatalogDlc, ListsTheFoldersThatDescribeThemselves) {
    GameFolder game;
    // Folder a offers three languages for one GUID, and b repeats that GUID and loses. Folders c,
    // d and e are rejected for broken XML, an unreadable GUID and a wrong root element; f counts
    // although it has just a Japanese description, and "basic" is left out despite being well
    // formed.
    game.files.write("samples/a/dlcinfo.xml", dlcInfo(testGuid(1), "neutral"));
    game.files.write("samples/a/dlcinfo_en.xml", dlcInfo(testGuid(1), "English"));
    game.files.write("samples/a/dlcinfo_jp.xml", dlcInfo(testGuid(1), "日本語"));
    game.files.write("samples/b/dlcinfo.xml", dlcInfo(testGuid(1), "same GUID"));
    game.files.write("samples/c/dlcinfo.xml", "<dlc><title>unclosed</dlc>");
    game.files.write("samples/d/dlcinfo.xml", "<dlc><guid>nonsense</guid><title>t</title></dlc>");
    game.files.write("samples/e/dlcinfo.xml", "<guid>" + testGuid(3).toString() + "</guid>");
    game.files.write("samples/f/dlcinfo_jp.xml", dlcInfo(testGuid(2), "second"));
    game.files.write("samples/basic/dlcinfo.xml", dlcInfo(testGuid(4), "reserved"));
    Catalog& catalog = game.load();
    // The result follows the order of this list. GUID 4 is skipped because its folder is not
    // listed, and the second mention of GUID 2 is dropped, which leaves f and then a.
    catalog.getGameSettings()->dlcList = {testGuid(2), testGuid(4), testGuid(1), testGuid(2)};

    const auto inUse = catalog.getUsingDlcInfoList();
    ASSERT_EQ(inUse.size(), 2u);
    EXPECT_EQ(inUse[0].path, "assets/resources/samples/f");
    EXPECT_EQ(inUse[1].name, "English");
    EXPECT_EQ(Catalog::sDlcDictionary.size(), 2u);
    // Rebuilds the dictionary with true, which prefers the Japanese description over the English
    // one the load had chosen.
    Catalog::createDlcList(true);
    EXPECT_EQ(Catalog::sDlcDictionary.at(testGuid(1)).name, "日本語");
}

TEST(CatalogDlc, AddsItsResourcesOnRequest) {
    GameFolder game;
    game.files.write("samples/pack/dlcinfo.xml", dlcInfo(testGuid(1), "pack"));
    game.files.write("samples/pack/ResourceItem.tvr", fileOf(resource<Resource::Sprite>(2, "extra", "res/x.png")));
    game.touch({"samples/pack/res/x.png"});
    Catalog& catalog = game.load();
    // Loading makes the DLC known but adds none of its records; that takes the explicit call
    // below.
    EXPECT_THAT(catalog.getFullList(), IsEmpty());

    catalog.addDlcRoms(testGuid(1));
    // Spells the folder as "RES" to show that a path lookup ignores case.
    const ResourceItem* extra = catalog.getItemFromPath("assets/resources/samples/pack/RES/x.png");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->source, ResourceSource::RES_DLC);
    EXPECT_EQ(extra->dlcGuid, testGuid(1));
}

TEST(CatalogLoad, ReadsExportRulesAndBattleMapsOnlyWhenTheyLieOnTheDevice) {
    GameFolder game;
    auto settings = record<Rom::GameSettings>(2, "");
    settings->notAllowExportResources = {testGuid(9)};
    game.files.write("samples/pack/GameSettings.tvr", fileOf(std::move(settings)));
    game.files.write("samples/pack/dlcinfo.xml", dlcInfo(testGuid(1), "pack"));
    game.files.write("samples/3dbattle/x.tvr", fileOf(record<Rom::Map>(3, "field")));
    Catalog& catalog = game.load();
    // The packaged settings already forbid exporting GUID 9, yet this has no effect while the file
    // is absent from the device.
    EXPECT_TRUE(Catalog::sDlcDictionary.at(testGuid(1)).allowExport);

    const TempFolder device;
    // The device copies are empty: their presence is what counts, and the GUID and map expected
    // below come from the packaged contents.
    device.write("assets/resources/samples/pack/GameSettings.tvr", "");
    device.write("assets/resources/samples/3dbattle/x.tvr", "");
    // Has to be set before the dictionary is rebuilt and the catalogue reloaded, since both
    // results depend on which files the current device holds.
    DeviceFiles::sCurrent = DeviceFiles(device.path());
    Catalog::createDlcList(false);
    catalog.load();
    EXPECT_FALSE(Catalog::sDlcDictionary.at(testGuid(1)).allowExport);
    EXPECT_THAT(Catalog::sDlcDictionary.at(testGuid(1)).disallowExportGuidList, ElementsAre(testGuid(9)));
    EXPECT_THAT(namesOf(catalog.getFilteredItemList<Rom::Map>("!ReadOnly")), ElementsAre("field"));
}

} // namespace
} // namespace Tavek::Common
