/*
 * Loads single resource records from hand-built bytes and checks what they derive from the files
 * around them. A test packages its files, builds a body from the common head plus the fields of
 * its kind, and loads it through the catalog, since paths are resolved during loading. Saving is
 * compared byte for byte where the stored form matters. Source prefixes in the stored path decide
 * which folder a record belongs to.
 */
#include <gmock/gmock.h>

#include "database/DeviceFiles.h"
#include "database/FileUtil.h"
#include "database/resource/Bgm.h"
#include "database/resource/Character.h"
#include "database/resource/EffectSource.h"
#include "database/resource/Face.h"
#include "database/resource/Icon.h"
#include "database/resource/MapChip.h"
#include "database/resource/MapChipOld.h"
#include "database/resource/MapObject.h"
#include "support/Records.h"

namespace Tavek::Common::Resource {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace Testing;

const std::string ROOT = "assets/resources/";
// The guid here is the one that the fixture writes into the pack's dlcinfo.xml; the two must agree
// for the prefix to find the pack.
const std::string DLC = "dlc:" + testGuid(7).toString() + "|";

// The shared head is guid, name, path. Tests append the fields of a kind in stored order.
ByteBuilder payload(std::string_view storedPath, std::string_view name = "record") {
    return ByteBuilder().guid(testGuid(1)).text(name).text(storedPath);
}

Bytes saved(const ResourceItem& record) {
    BinaryWriter writer;
    record.save(writer);
    return writer.bytes();
}

// Holds the game folder and the catalog that own what a test works on. Call package first, because
// loading a record looks for its file in the opened folder.
class Resources : public testing::Test {
protected:
    void package(std::initializer_list<const char*> files) {
        game.touch(files);
        // The pack must be described before the folder is opened, or its guid would not be known.
        game.files.write("samples/pack/dlcinfo.xml", "<i><guid>" + testGuid(7).toString() + "</guid><title/></i>");
        game.open();
    }

    /// Null when the record was set aside.
    template <class T>
    T* load(const ByteBuilder& body, int version = 9) {
        // The catalog is emptied so that the first item of the type is the one just loaded. Finish
        // with a returned record before loading the next.
        catalog.clear(false);
        // The signature follows from the type asked for, and the version selects the layout in
        // which the body is read.
        catalog.load(CatalogBytes(version).record(Catalog::getSignatureFromType(typeid(T)), body).bytes,
                     Catalog::OVERWRITE_RULES::NEVER);
        return catalog.findFirstItem<T>();
    }

    GameFolder game;
    Catalog catalog;
};

TEST_F(Resources, StoredPathsResolveBySource) {
    package(
        {"res/a/x.png", "res/x.png", "res/deep/er/moved.png", "samples/common/res/x.png", "samples/pack/res/x.png"});
    // User paths resolve to lower case, and a missing file is looked for by name in deeper
    // folders, so moved.png turns up in res/deep/er. A folder is accepted too. System and pack
    // paths keep their stored tail behind the folder of their source. An unknown pack guid falls
    // back to the user's own file.
    const struct {
        std::string stored;
        ResourceSource source;
        std::string file;
    } cases[] = {
        {".\\res\\X.PNG", ResourceSource::RES_USER, "res/x.png"},
        {"res\\x.png", ResourceSource::RES_USER, "res/x.png"},
        {".\\res\\moved.png", ResourceSource::RES_USER, "res/deep/er/moved.png"},
        {".\\res\\deep", ResourceSource::RES_USER, "res/deep"},
        {"sys:.\\res\\x.png", ResourceSource::RES_SYSTEM_CUSTOMIZED, "samples/common/.\\res\\x.png"},
        {DLC + ".\\res\\x.png", ResourceSource::RES_DLC, "samples/pack/.\\res\\x.png"},
        {"dlc:" + testGuid(8).toString() + "|.\\res\\x.png", ResourceSource::RES_USER, "res/x.png"},
    };
    for (const auto& [stored, source, file] : cases) {
        SCOPED_TRACE(stored);
        const auto* record = load<ResourceItem>(payload(stored));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->path, ROOT + file);
        EXPECT_EQ(record->source, source);
        EXPECT_EQ(record->dlcGuid, source == ResourceSource::RES_DLC ? testGuid(7) : Guid());
        // User records are written with the resolved path, while the others must give back the
        // prefixed text they were read from.
        EXPECT_EQ(saved(*record), payload(source == ResourceSource::RES_USER ? ROOT + file : stored).bytes);
    }
    // The search goes only downwards: moved.png exists, but not below res/a. Stepping out of the
    // root or storing no path also leaves the record out.
    for (const char* stored :
         {".\\res\\absent.png", ".\\res\\a\\moved.png", ".\\..\\x.png", "sys:..\\..\\..\\..\\..\\x.png", ""})
        EXPECT_EQ(load<ResourceItem>(payload(stored)), nullptr) << stored;
}

TEST_F(Resources, SimpleKindsReadTheirOwnFields) {
    package({"theme.ogg", "theme.wav", "fire.png"});
    const auto* once = load<Bgm>(payload(".\\theme.OGG").flag(false));
    EXPECT_EQ(std::pair(once->soundType, once->isLoop), std::pair(SoundType::SOUND_OGG, false));
    // This body ends before the loop flag, and looping is then the default. The sound type comes
    // from the extension, in any case.
    const auto* old = load<Bgm>(payload(".\\theme.wav"));
    EXPECT_EQ(std::pair(old->soundType, old->isLoop), std::pair(SoundType::SOUND_WAV, true));
    // A division of 200 does not fit a signed byte, so it must be read as unsigned.
    const auto* sheet = load<EffectSource>(payload(".\\fire.png").u8(200).u8(3));
    EXPECT_THAT((std::array{sheet->xDiv, sheet->yDiv}), ElementsAre(200, 3));

    // The two bytes are the column and row in a grid of 32-pixel icons: 3 * 32 = 96 and 2 * 32 =
    // 64.
    const Bytes icon = ByteBuilder().guid(testGuid(2)).u8(3).u8(2).bytes;
    EXPECT_EQ(BinaryReader(icon).read<Icon::Ref>().getRect(), (Rectangle{96, 64, 32, 32}));
}

TEST_F(Resources, FacesFallBackToTheNormalOrTheFirstImage) {
    package({"ada/a_anger.png", "ada/a_normal.png", "bo/b.png", "bo/b_smile.png", "cy/notes.txt"});
    const auto* ada = load<Face>(payload(".\\ada"));
    const std::string normal = ROOT + "ada/a_normal.png";
    // There is one entry per face type in a fixed order, and types without an image repeat the
    // normal one. Numbers outside the range, such as 4 and -1, give the normal face as well.
    EXPECT_THAT(ada->getRelatedFiles(), ElementsAre(normal, normal, ROOT + "ada/a_anger.png", normal));
    EXPECT_EQ(ada->getFacePath(Face::FaceType::FACE_ANGER), ROOT + "ada/a_anger.png");
    EXPECT_EQ(ada->getFacePath(Face::FaceType{4}), normal);
    EXPECT_EQ(ada->getFacePath(Face::FaceType{-1}), normal);
    EXPECT_FALSE(ada->isSingle());

    const auto* bo = load<Face>(payload(".\\bo"));
    // Without a normal image the first image serves for all faces, so b_smile.png goes unused. A
    // folder without images gives empty paths, not an error.
    EXPECT_THAT(bo->getRelatedFiles(), Each(ROOT + "bo/b.png"));
    EXPECT_TRUE(bo->isSingle());
    EXPECT_THAT(load<Face>(payload(".\\cy"))->getRelatedFiles(), Each(""));
}

TEST_F(Resources, ACharacterHasItsStoredMotionsThenThoseBesideIt) {
    package({"c/hero.png", "c/hero_ko.png", "c/hero_walk.png", "c/other_run.png"});
    // The motion count of 1000 is far more than the two that follow, so reading has to stop at the
    // end of the data.
    ByteBuilder body = payload(".\\c\\hero.png").ints({3, 120, 2, 2}).i32(1000);
    body.chunk(payload(".\\c\\gone.png", "gone").ints({1, 1, 1, 1}));
    body.chunk(payload(".\\c\\.\\HERO_KO.png", "KO").ints({5, 50, 0, 0}));
    const auto* hero = load<Character>(body);

    // The motion whose file is gone is dropped. KO already covers hero_ko.png despite its
    // capitals, so the folder search adds only walk; other_run.png does not start with the sheet's
    // name.
    ASSERT_THAT(namesOf(hero->subItemList), ElementsAre("KO", "walk"));
    const auto framing = [](const Character2DAnimSet& set) {
        return std::array{set.animationFrame, set.animationSpeed, set.getDivY(), static_cast<int>(set.animationType)};
    };
    EXPECT_THAT(framing(hero->subItemList[0]), ElementsAre(5, 50, 1, 0));
    // A motion found beside the sheet has no stored framing and takes over that of the character,
    // here 3 frames at speed 120.
    EXPECT_THAT(framing(hero->subItemList[1]), ElementsAre(3, 120, 8, 2));
    EXPECT_THAT(hero->getRelatedFiles(),
                ElementsAre(ROOT + "c/hero.png", ROOT + "c/hero_ko.png", ROOT + "c/hero_walk.png"));
    // The path of a motion leads to the character that owns it.
    EXPECT_EQ(catalog.getItemFromPath(".\\c\\hero_walk.png"), hero);
}

TEST_F(Resources, OnlySheetsOutsideTheSystemFolderLookForMotions) {
    package({"orc.fbx", "orc_x.png", "fx/rain.ptcl", "fx/texture/drop.png", "samples/common/s.png",
             "samples/common/s_walk.png", "samples/pack/c/d.png", "samples/pack/c/d_walk.png"});
    const auto character = [&](const std::string& stored) {
        return load<Character>(payload(stored).ints({2, 9, 1, 1}));
    };

    // A model gets no motions even though orc_x.png fits its name. A particle file lists the
    // images in the texture folder beside it.
    EXPECT_THAT(character(".\\orc.fbx")->subItemList, IsEmpty());
    EXPECT_THAT(character(".\\orc.fbx")->getRelatedFiles(), IsEmpty());
    EXPECT_THAT(character(".\\fx\\rain.ptcl")->getRelatedFiles(),
                ElementsAre(ROOT + "fx/rain.ptcl", ROOT + "fx/texture/drop.png"));
    // The system folder does contain s_walk.png, so the empty list comes from the source and not
    // from a missing file.
    EXPECT_THAT(character("sys:.\\s.png")->subItemList, IsEmpty());

    // The pack does search for motions, and the clone must carry over paths that still lead to a
    // file.
    const auto copy = Rom::RomItem::Clone<Character>(character(DLC + ".\\c\\d.png"));
    ASSERT_THAT(namesOf(copy->subItemList), ElementsAre("walk"));
    EXPECT_TRUE(FileUtil::exists(copy->subItemList[0].path));
}

TEST(CustomizedCharacter, SavesItsMotionsAsCustomizedToo) {
    Character character;
    Character2DAnimSet& motion = character.subItemList.emplace_back();
    character.guId = motion.guId = testGuid(1);
    character.source = motion.source = ResourceSource::RES_SYSTEM;
    character.relatedPath = ".\\a.png";
    motion.relatedPath = ".\\a_run.png";
    // Modifying a system record turns it into a customized one, which is stored with the sys:
    // prefix. Its motions must change along with it, or they would be saved under another source.
    character.setToModified();

    ByteBuilder expected = payload("sys:.\\a.png", "").ints({2, 500, 1, 1}).i32(1);
    EXPECT_EQ(saved(character), expected.chunk(payload("sys:.\\a_run.png", "").ints({2, 500, 1, 1})).bytes);
}

/// The flags that are set, by the marks that file names use.
std::string marksOf(const MapChip& chip) {
    // Walkable is the one flag shown by its absence; the others are shown when set.
    return std::string(chip.walkable ? "" : "uw ") + (chip.squareShape ? "sq " : "") + (chip.liquid ? "lq " : "") +
           (chip.wave ? "wv " : "") + (chip.stair ? "st " : "") + (chip.slope ? "sl " : "") +
           (chip.poison ? "poison " : "") + (chip.type == ChipType::TERRAIN ? "" : "climbs");
}

TEST_F(Resources, AChipKeepsItsFlagsInOneByte) {
    package({"terrain/1_sea_lq.png"});
    // The lowest bit means walkable, so 0x03 is walkable plus square. Stairs and slopes also
    // change the chip type. The byte outranks the lq in the file name: 0x03 gives no liquid.
    const std::pair<int, const char*> cases[] = {
        {0x00, "uw "},       {0x03, "sq "},       {0x05, "lq "},     {0x09, "wv "},
        {0x11, "st climbs"}, {0x21, "sl climbs"}, {0x41, "poison "},
    };
    for (const auto& [flags, marks] : cases) {
        const ByteBuilder body = payload(ROOT + "terrain/1_sea_lq.png").u8(flags);
        const auto* chip = load<MapChip>(body);
        EXPECT_EQ(marksOf(*chip), marks);
        EXPECT_EQ(saved(*chip), body.bytes);
    }
}

TEST_F(Resources, AnOlderChipSpellsItsFlagsInItsFileName) {
    package({"t/12_grass_sq.png", "artifact/5_wall_uw.png", "samples/common/artifact/5_wall_uw.png", "t/plain.png",
             "t/sea_lq_wv.png", "t/3_steps_st.png", "t/4_stone.png", "t/5__uw.png", "t/bad_name"});
    // A name reads as number, name, marks. The artifact folder adds 100, so 5 becomes 105, but not
    // for a system chip, whose category gets _sys instead. A mark must be a whole part, so _stone
    // is no stair. Where no name can be read, as in 5__uw.png, the stored name stays and the marks
    // are ignored.
    const std::tuple<const char*, int, std::string, std::string, std::string> cases[] = {
        {"t\\12_grass_sq.png", 12, "grass", "t", "sq "},
        {"artifact\\5_wall_uw.png", 105, "wall", "artifact", "uw "},
        {"sys:artifact\\5_wall_uw.png", 5, "wall", "artifact_sys", "uw "},
        {"t\\plain.png", 0, "record", "t", ""},
        {"t\\sea_lq_wv.png", 0, "sea", "t", "lq wv "},
        {"t\\3_steps_st.png", 3, "steps", "t", "st climbs"},
        {"t\\4_stone.png", 4, "stone", "t", ""},
        {"t\\5__uw.png", 5, "record", "t", ""},
        {"t\\bad_name", 0, "record", "t", ""},
    };
    for (const auto& expected : cases) {
        const char* stored = std::get<0>(expected);
        const auto* chip = load<MapChip>(payload(stored));
        EXPECT_EQ(std::tuple(stored, chip->_index, chip->name, chip->category, marksOf(*chip)), expected);
    }
}

TEST_F(Resources, ALegacyChipSetListsChipsOnlyFromTheDevice) {
    package({"set/terrain/1_grass.png"});
    // A count of 1601 is refused as a whole, leaving the attributes at 0. A count of 2 fills just
    // the first two entries.
    EXPECT_EQ(load<MapChipOld>(payload(".\\set").i32(1601).raw(Bytes(1601, 9)))->attributes[0], 0);
    const auto* set = load<MapChipOld>(payload(".\\set").i32(2).u8(15).u8(16));
    EXPECT_THAT(std::span(set->attributes).first(3), ElementsAre(15, 16, 0));
    // The packaged 1_grass.png is not listed, because chips are looked up among the device files,
    // which are set up next.
    EXPECT_THAT(set->getChipPathList(), IsEmpty());

    const TempFolder device;
    // The mix holds a capital extension, a name without a number, a file that is no image and a
    // stair, which has a list of its own.
    for (const char* file : {"terrain/2_sea_uw_lq.PNG", "terrain/x_no.png", "terrain/3_no.txt", "artifact/1_wall.png",
                             "stair/4_wood_st.png"})
        device.write(ROOT + "set/" + file, "");
    // This static is what the chip lists read, so it must be replaced before they are requested.
    DeviceFiles::sCurrent = DeviceFiles(device.path());
    const auto chips = set->getChipPathList();
    ASSERT_THAT(namesOf(chips), ElementsAre("sea", "wall"));
    EXPECT_TRUE(chips[0].liquid && !chips[0].walkable);
    // Artifacts are numbered from 100 upwards, so file number 1 becomes 101.
    EXPECT_EQ(std::pair(chips[1].index, chips[1].type), std::pair(101, ChipTypeOld::ARTIFACT));
    const StairItemInfoOld stair = set->getStairPathList().at(0);
    EXPECT_EQ(std::pair(stair.index, stair.stair), std::pair(4, true));
}

std::array<int, 5> boundsOf(const MapObject& object) {
    return {object.minx, object.maxx, object.minz, object.maxz, object.maxy};
}

TEST_F(Resources, AMapObjectDerivesItsBoundsFromItsCells) {
    package({"town/inn.fbx", "town/motion/open.fbx"});
    ByteBuilder body = payload(ROOT + "town/inn.fbx").i32(32).i16(2);
    // A cell is x, z and a value with the height in its low half and a flag above it: 0x10003 is
    // height 3 with the flag set.
    body.i16(30).i16(40).i32(0x10003).i16(31).i16(35).i32(7).u8(0).flag(false).flag(true).flag(true);
    const auto* inn = load<MapObject>(body);

    EXPECT_EQ(inn->collisionAt(30, 40), (MapObject::CollisionInfo{3, true}));
    EXPECT_EQ(inn->collisionAt(40, 30).height, 0);
    // Positions are relative to the half size of 32: x runs from 30 - 32 = -2 to 31 - 32 = -1, and
    // z reaches 40 - 32 = 8. The lower z bound is 0, although the nearest cell lies at 3.
    EXPECT_THAT(boundsOf(*inn), ElementsAre(-2, -1, 0, 8, 7));
    EXPECT_TRUE(!inn->isAnimated && inn->isBillboard && inn->isFoothold);
    EXPECT_EQ(inn->category, "town");
    EXPECT_EQ(saved(*inn), body.bytes);
    // The def file is listed although the package has none, while the motions come from the folder
    // beside the model.
    EXPECT_THAT(inn->getRelatedFiles(), ElementsAre(inn->path, ROOT + "town/inn.def", ROOT + "town/motion/open.fbx"));
    // Without cells the bounds shrink to the origin, with a height of 1.
    EXPECT_THAT(boundsOf(*load<MapObject>(payload(".\\town\\inn.fbx").i32(32).i16(0))), ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(Resources, AMapObjectOfTheFirstVersionStoresEveryCell) {
    package({"a.fbx"});
    const auto* object =
        load<MapObject>(ByteBuilder().text("a").guid(testGuid(1)).text(".\\a.fbx").ints({1, 0, 4, 0, 0}).u8(1), 1);
    EXPECT_EQ(object->collisionAt(0, 1).height, 4);
    EXPECT_THAT(boundsOf(*object), ElementsAre(-1, -1, 0, 0, 4));
    EXPECT_TRUE(object->isFoothold && object->isAnimated);
}

TEST_F(Resources, AMapObjectChecksItsGridAndCountsCellsUnsigned) {
    package({"a.fbx"});
    // A half size outside the permitted range is replaced by 32.
    for (const int half : {-1, 257})
        EXPECT_EQ(load<MapObject>(payload(".\\a.fbx").i32(half).i16(0))->heightMapHalfSize, 32);
    // With a half size of 1 the cells run from 0 to 1, so x = 2 lies outside and is dropped.
    EXPECT_THAT(load<MapObject>(payload(".\\a.fbx").i32(1).i16(1).i16(2).i16(0).i32(1))->collisionMap, IsEmpty());

    // 40000 is above 32767 and would turn negative if read as signed. A half size of 128 gives 256
    // cells a side, so the quotient and remainder below name 40000 different cells inside the
    // grid.
    ByteBuilder body = payload(".\\a.fbx").i32(128).i16(40000);
    for (int cell = 0; cell < 40000; ++cell)
        body.i16(cell / 256).i16(cell % 256).i32(1);
    EXPECT_EQ(load<MapObject>(body)->collisionMap.size(), 40000u);
}

} // namespace
} // namespace Tavek::Common::Resource
