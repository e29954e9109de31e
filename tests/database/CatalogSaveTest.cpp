/*
 * Exercises writing a catalogue to a folder and reading it back: which file each record lands in,
 * which edits count as changes, and what stays on disk when a save fails. The fixture's tests
 * mostly build records in `game.authored`, save them to `folder`, then check the result through a
 * reloaded catalogue, the file names or the raw bytes. `game`, `folder` and `project` look at the
 * same directory, so a save made through one shows in the others. The last test uses a GameFolder
 * of its own and covers files on disk that no record describes.
 */
#include <gmock/gmock.h>

#include "database/DeviceFiles.h"
#include "database/resource/Character.h"
#include "database/resource/Face.h"
#include "database/resource/MapChip.h"
#include "database/resource/MapObject.h"
#include "database/resource/Se.h"
#include "database/rom/Event.h"
#include "database/rom/Field.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Map.h"
#include "database/rom/Script.h"
#include "support/Records.h"

namespace Tavek::Common {
namespace {

namespace fs = std::filesystem;

using Resource::ResourceItem;
using testing::ElementsAre;
using namespace Testing;

class CatalogSave : public testing::Test {
protected:
    // Loads the one file into a fresh catalogue, so the names come back in file order with nothing
    // mixed in from its neighbours.
    std::vector<std::string> namesIn(const fs::path& file) const {
        Catalog catalog;
        catalog.load(game.files.read(file), Catalog::OVERWRITE_RULES::NEVER);
        return namesOf(catalog.getFullList());
    }

    // Adds two records, for example "door" and "door script". The script hangs on the second of
    // two sheets, so a save that looked at the first sheet alone would miss it.
    Guid addEvent(const std::string& name) {
        auto& event = game.add<Rom::Event>(name);
        event.sheetList.resize(2);
        event.sheetList[1].script = game.add<Rom::Script>(name + " script").guId;
        return event.guId;
    }

    // Must stay the first member: the next two are initialised from it, and members are
    // initialised in declaration order.
    GameFolder game;
    const fs::path& folder = game.files.path();
    const DeviceFiles project{folder};
};

TEST_F(CatalogSave, EveryRecordTypeComesBackThroughTheAssetList) {
    addEveryRecordType(game);
    Catalog& loaded = game.saveAndLoad();

    ASSERT_EQ(loaded.getFullList().size(), 29u);
    for (const Rom::RomItem* written : game.authored.getFullList()) {
        // Passing true lets the lookup return an IgnoreItem too; without it that record type would
        // come back as null.
        const Rom::RomItem* read = loaded.getItemFromGuid(written->guId, true);
        ASSERT_NE(read, nullptr) << written->name;
        // Dereferencing makes typeid compare the dynamic types, so a record restored as some base
        // class would fail here.
        EXPECT_EQ(typeid(*read), typeid(*written));
        EXPECT_EQ(loaded.getItemFromName<Rom::RomItem>(written->name), read);
    }
    EXPECT_EQ(namesOf(loaded.getFilteredItemList<ResourceItem>()),
              namesOf(game.authored.getFilteredItemList<ResourceItem>()));

    // Loading resolves the resources' paths; from then on, saving and loading change nothing.
    ASSERT_EQ(loaded.save(folder), Catalog::RESULT_NOERROR);
    EXPECT_FALSE(game.load().checkDiffForSavedFiles(folder));
}

TEST_F(CatalogSave, PutsEachRecordIntoItsFile) {
    auto& settings = game.add<Rom::GameSettings>("settings");
    settings.battleEvents = {addEvent("battle")};
    // No record has GUID 9, so this reference adds nothing to the expected file. The common events
    // are also expected ahead of the battle ones, although "battle" was created first.
    settings.commonEvents = {testGuid(9), addEvent("common")};
    // Added before "town" on purpose: the read-only map still gets the later number, Map_001.
    game.add<Rom::Map>("arena").setToReadOnly();
    auto placement = std::make_shared<Rom::Map::EventRef>();
    placement->guId = addEvent("door");
    game.add<Rom::Map>("town").addEvent(placement);
    game.add<Rom::IgnoreItem>("withdrawn");
    game.addResource<Resource::Se>("own.wav");
    game.addResource<Resource::Se>("system.wav").source = Resource::ResourceSource::RES_SYSTEM;
    game.open();

    // With true the read-only map is written as well. The later call with false leaves it out and
    // also clears away the Map_001.tvr that this call produced.
    game.authored.save(folder, true);
    EXPECT_THAT(namesIn("GameSettings.tvr"),
                ElementsAre("settings", "common", "common script", "battle", "battle script"));
    EXPECT_THAT(namesIn("ResourceItem.tvr"), ElementsAre("own", "withdrawn"));
    EXPECT_THAT(namesIn("map/Map_000.tvr"), ElementsAre("town", "door", "door script"));
    EXPECT_THAT(namesIn("map/Map_001.tvr"), ElementsAre("arena"));

    game.authored.save(folder, false);
    EXPECT_THAT(project.fileNames("map"), ElementsAre("Map_000.tvr"));
    // Files such as Hero.tvr and Skill.tvr appear although no record belongs in them, and the two
    // sounds survive because a save leaves them alone.
    EXPECT_THAT(project.fileNames(""),
                ElementsAre("Effect.tvr", "GameSettings.tvr", "Hero.tvr", "Item.tvr", "Monster.tvr", "ResourceItem.tvr",
                            "Skill.tvr", "own.wav", "system.wav"));
}

TEST_F(CatalogSave, OnlyTheResourceFileListsWhatIsMissing) {
    // Both records share GUID 1 and point to a sound that does not exist, so neither becomes a
    // live record. The first one is remembered as missing, and the second adds no further entry.
    const auto lost = [](const char* name) { return ByteBuilder().guid(testGuid(1)).text(name).text(".\\x.wav"); };
    game.files.write("a.tvr", CatalogBytes().record(4354, lost("first")).record(4354, lost("second")).bytes);
    game.load().save(folder);

    // Built before the file around it because its byte length is written ahead of it. It ends with
    // the bytes of the first lost record exactly as they were read.
    const ByteBuilder root = ByteBuilder().i16(9).i32(0).i32(1).raw(lost("first").bytes);
    EXPECT_EQ(game.files.read("ResourceItem.tvr"),
              ByteBuilder().raw(asBytes("TAVEK")).i32(std::ssize(root.bytes)).i16(1).raw(root.bytes).bytes);
    EXPECT_EQ(game.files.read("Hero.tvr"), CatalogBytes().bytes);
}

TEST_F(CatalogSave, NoticesChangesButNotAMapsEditTime) {
    auto& hero = game.add<Rom::Hero>();
    auto& map = game.add<Rom::Map>();
    auto& field = game.add<Rom::Field>();
    map.modifiedTime = 100;
    // The steps run in order and build on each other, with a save after each. The empty first step
    // reports a change because nothing has been saved yet; deleting `field` has to come last,
    // since the step before it still uses that reference.
    const std::function<void()> changes[] = {
        [] {},
        [&] { hero.name = "renamed"; },
        [&] { map.setTerrainHeight(0, 0, 3); },
        [&] { field.name = "renamed"; },
        [&] { game.authored.deleteItem(&field); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(game.authored.checkDiffForSavedFiles(folder));
        game.save();
        EXPECT_FALSE(game.authored.checkDiffForSavedFiles(folder));
    }
    map.modifiedTime = 200;
    EXPECT_FALSE(game.authored.checkDiffForSavedFiles(folder));
    // Guards against a comparison that levels out the edit times by overwriting the live record.
    EXPECT_EQ(map.modifiedTime, 200);
}

TEST_F(CatalogSave, KeepsItsBackupOnlyWhenItFails) {
    game.files.write("map/Old.tvr", "old map");
    // Turns Hero.tvr into a non-empty directory, so the file of that name cannot be written and
    // the save fails halfway.
    game.touch({"Hero.tvr/in the way"});
    game.open();

    EXPECT_EQ(game.authored.save(folder, false, true), Catalog::RESULT_IO_ERROR);
    EXPECT_TRUE(project.exists("Skill.tvr")) << "the other files are still written";
    const std::string backup = project.folderNames("").back();
    EXPECT_THAT(backup, testing::MatchesRegex("mrls_backup_[0-9]{8}_[0-9]{6}_[0-9]{3}"));
    EXPECT_EQ(asText(game.files.read(backup + "/Old.tvr")), "old map");

    fs::remove_all(folder / "Hero.tvr");
    // Shares the backup prefix but not the timestamp pattern, so cleaning up must spare it. The
    // backup left by the failed save, in contrast, is gone after the successful one.
    game.touch({"mrls_backup_mine/sub/notes.txt"});
    EXPECT_EQ(game.authored.save(folder, false, true), Catalog::RESULT_NOERROR);
    EXPECT_THAT(project.folderNames(""), ElementsAre("map", "mrls_backup_mine"));
}

TEST_F(CatalogSave, ARecordThatCannotBeStoredStopsItBeforeAnythingIsDeleted) {
    auto& wall = game.addResource<Resource::MapObject>("wall.fbx");
    game.save();
    const Bytes saved = game.files.read("ResourceItem.tvr");

    wall.heightMapHalfSize = 128;
    // Fills 65536 distinct cells, one more than a 16-bit count can hold; cell 300, for example,
    // becomes {1, 44}. The counter is an int because a 16-bit one would wrap and never end the
    // loop.
    for (int cell = 0; cell <= UINT16_MAX; ++cell)
        wall.collisionMap[{cell / 256, cell % 256}].height = 1;
    EXPECT_EQ(game.authored.save(folder), Catalog::RESULT_ERROR);
    ASSERT_TRUE(project.exists("ResourceItem.tvr"));
    EXPECT_EQ(game.files.read("ResourceItem.tvr"), saved);
}

TEST_F(CatalogSave, AReadOnlyFileStopsItBeforeAnythingIsDeleted) {
    game.touch({"a.tvr", "b.tvr"});
    // Only the second file is locked, yet "a.tvr" must survive too, so the check has to cover the
    // whole set before the first deletion.
    fs::permissions(folder / "b.tvr", fs::perms::owner_read);
    EXPECT_EQ(game.authored.save(folder), Catalog::RESULT_ERROR);
    EXPECT_THAT(project.fileNames(""), ElementsAre("a.tvr", "b.tvr"));
}

TEST(CatalogScan, DescribesTheFilesThatHaveNoRecord) {
    GameFolder game;
    game.addResource<Resource::Se>("res/se/Known.wav");
    // Each path probes one naming rule. "Ding.v2.OGG" is cut at its first dot and accepted despite
    // the capitals, readme.txt is skipped, hero_walk.png and motion/run.fbx yield no record of
    // their own, and a face takes the name of its folder.
    game.touch({"res/se/Ding.v2.OGG", "res/se/readme.txt", "res/character/2D/hero.png",
                "res/character/2D/hero_walk.png", "res/character/3D/orc/orc.fbx", "res/character/3D/orc/motion/run.fbx",
                "res/face/Ada/normal.png", "res/map/terrain/grass.png"});
    game.save();
    game.open();
    Catalog catalog;
    catalog.load(true);

    EXPECT_THAT(namesOf(catalog.getFilteredItemList<ResourceItem>()),
                ElementsAre("Known", "hero", "orc", "Ding", "grass", "Ada"));
    EXPECT_NE(catalog.getItemFromName<Resource::Face>("Ada"), nullptr);
    EXPECT_THAT(namesOf(catalog.getFilteredItemList<Resource::MapChip>("terrain")), ElementsAre("grass"));

    // Created after open(), so it exists on disk without being part of the opened game. Scanning
    // its folder ends like scanning an absent one, and the file itself is left in place.
    game.touch({"res/se/unpackaged.wav"});
    const std::vector<std::string> sounds{".WAV"};
    for (const char* scanned : {".\\res\\se", ".\\res\\absent"}) {
        EXPECT_EQ(catalog.addNewResourcesType(game.files.path(), typeid(Resource::Se), scanned, sounds, true),
                  Resource::ErrorType::PATH_NOT_FOUND);
    }
    EXPECT_TRUE(fs::exists(game.files / "res/se/unpackaged.wav"));
}

} // namespace
} // namespace Tavek::Common
