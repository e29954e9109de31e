/*
 * Exercises path cleaning, folder listing and file reading against a temporary game folder. A test
 * first writes its files, then opens the folder, and only then asks the static FileUtil functions,
 * which answer from the folder opened last. Listings come back in lower case under the root
 * prefix, while streams can still name a file as it is spelled on disk. The list file called
 * assets, with its tab-separated fields, decides what counts as a file or a folder.
 */
#include "database/FileUtil.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Errors.h"
#include "database/Util.h"
#include "support/GameFolder.h"

namespace Tavek::Common {
namespace {

using testing::ElementsAre;
using Testing::GameFolder;
using testing::IsEmpty;

const std::string ROOT = "assets/resources/";

TEST(FileUtil, NormalisesPaths) {
    // A dot segment vanishes and a double dot takes the segment before it, so a/b/../../c leaves
    // c. Backslashes turn into slashes, but letter case, doubled slashes and a trailing slash
    // stay.
    const std::pair<const char*, const char*> cases[] = {
        {"a/./b/../C", "a/C"}, {".\\a\\b", "a/b"}, {"a//b/", "a//b/"}, {"./", ""}, {"a/b/../../c", "c"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(FileUtil::removeRelativePathElement(path), expected);
    // A path may neither end in a bare dot segment nor climb above its own start. The cleaning
    // function throws for these, whereas the lookups answer that nothing is there.
    for (const char* invalid : {".", "../a", "a/..", "a/../../b"}) {
        EXPECT_THROW(FileUtil::removeRelativePathElement(invalid), std::invalid_argument) << invalid;
        EXPECT_FALSE(FileUtil::exists(invalid));
        EXPECT_THAT(FileUtil::getFiles(invalid), IsEmpty());
    }
}

TEST(FileUtil, DerivesFullPathsAndResourceNames) {
    GameFolder game;
    game.open();
    // The root is put in front and the case kept; a path that already starts with the root in
    // other capitals is left as it is. The folder name below, by contrast, comes back in lower
    // case.
    EXPECT_EQ(FileUtil::GetFullPath(".\\Res\\A.png"), ROOT + "Res/A.png");
    EXPECT_EQ(FileUtil::GetFullPath("Assets/Resources/a"), "Assets/Resources/a");
    EXPECT_EQ(FileUtil::getDirName(".\\Res\\A.png"), ROOT + "res");
    // Only the last extension is cut, and the dot in the folder x.y does not count as one.
    EXPECT_EQ(FileUtil::getFileNameWithoutExtension("x.y\\A.b.png"), "A.b");
    EXPECT_EQ(FileUtil::changeExtension(".\\res\\sword", ".def"), ".\\res\\sword.def");

    // With true the extension is dropped. A repeated root goes completely, and "./" is removed
    // wherever it occurs in the text, which is how x./y.png becomes xy.
    const std::pair<const char*, const char*> names[] = {
        {"assets/resources/samples/common/.\\res\\a.PNG", "samples/common/res/a"},
        {"./res/a.wave.wav", "res/a.wave"},
        {"a.png/b.png", "a.png/b"},
        {"a.b/c", "a.b/c"},
        {"x./y.png", "xy"},
        {"assets/resources/assets/resources/É.png", "É"},
    };
    for (const auto& [path, expected] : names)
        EXPECT_EQ(FileUtil::toResourceName(path, true), expected);
    EXPECT_EQ(FileUtil::toResourceName(ROOT + "Map/A.tvr", false), "map/a.tvr");
}

TEST(FileUtil, ReadsAHandWrittenAssetList) {
    GameFolder game;
    // The fields are kind, path, folder and then numbers. The lines without a tab or with too few
    // fields for a file must be skipped without losing the entries after them.
    game.files.write("assets", "F\tb.ogg\t\t+5\tx\t-7\r\n"
                               "no tab\n"
                               "F\tshort.png\n"
                               "anything\tMap\n"
                               "F\tMap/Town.tvr\tMap/\n"
                               "F\tb.ogg\t\t1\t2\n"
                               "F\ta.png\t\n");
    game.open();

    // The order is that of the list, not the alphabet, and the duplicate b.ogg appears twice.
    // Town.tvr is missing because it belongs to a subfolder.
    EXPECT_THAT(FileUtil::getFiles(ROOT), ElementsAre(ROOT + "b.ogg", ROOT + "b.ogg", ROOT + "a.png"));
    // The first of the two b.ogg lines supplies the numbers: +5 reads as 5, x as 0, and -7
    // survives the carriage return behind it.
    EXPECT_THAT(FileUtil::getExtras(ROOT + "b.ogg"), ElementsAre(5, 0, -7));
    EXPECT_THAT(FileUtil::getExtras(ROOT + "a.png"), IsEmpty());
    // Case does not matter for an existence check, but the root does, and a folder does not pass
    // as a file.
    EXPECT_TRUE(FileUtil::exists("Assets/Resources/Map/Town.TVR"));
    EXPECT_FALSE(FileUtil::exists("map/town.tvr"));
    EXPECT_FALSE(FileUtil::exists(ROOT + "map"));
    EXPECT_TRUE(FileUtil::dirExists(ROOT + "map"));
    EXPECT_TRUE(FileUtil::isContainsFileName("map"));
    EXPECT_FALSE(FileUtil::isContainsFileName("short.png"));
}

TEST(FileUtil, ReadsAListWithCrLfLineEndsAsOneWithLf) {
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        GameFolder game;
        // Each line ends in a different kind of field. A carriage return left on the Game.tvr line
        // would make its empty folder field non-empty, so the file would drop out of the root
        // listing.
        game.files.write("assets",
                         fmt::format("D\tMap{0}F\tMap/Town.tvr\tMap/{0}F\tGame.tvr\t{0}F\tb.ogg\t\t5\t9{0}", end));
        game.open();

        EXPECT_THAT(FileUtil::getFiles(ROOT, "*.tvr"), ElementsAre(ROOT + "game.tvr"));
        EXPECT_THAT(FileUtil::getFiles(ROOT + "map"), ElementsAre(ROOT + "map/town.tvr"));
        EXPECT_TRUE(FileUtil::dirExists(ROOT + "map"));
        EXPECT_THAT(FileUtil::getDirectories(ROOT), ElementsAre(ROOT + "map"));
        EXPECT_TRUE(FileUtil::isContainsFileName("game.tvr"));
        EXPECT_THAT(FileUtil::getExtras(ROOT + "b.ogg"), ElementsAre(5, 9));
    }
}

TEST(FileUtil, ListsFoldersWithUnanchoredCaseSensitivePatterns) {
    GameFolder game;
    game.touch({"a.tvr", "x.tvr.old", "é1.png", "m/b.tvr", "m/texture/c.png", "m/mytexture/c.png"});
    game.open();

    // A file pattern may match anywhere in the name, so *.tvr also finds x.tvr.old. The dot is
    // literal, and the parts must occur in order, which is why old*tvr finds nothing.
    EXPECT_THAT(FileUtil::getFiles(ROOT, "*.tvr"), ElementsAre(ROOT + "a.tvr", ROOT + "x.tvr.old"));
    EXPECT_THAT(FileUtil::getFiles(ROOT, ".?*"), ElementsAre(ROOT + "a.tvr", ROOT + "x.tvr.old", ROOT + "é1.png"));
    EXPECT_THAT(FileUtil::getFiles(ROOT, "*.TVR"), IsEmpty());
    EXPECT_THAT(FileUtil::getFiles(ROOT, "?1.*g"), ElementsAre(ROOT + "é1.png"));
    EXPECT_THAT(FileUtil::getFiles(ROOT, "old*tvr"), IsEmpty());
    EXPECT_THAT(FileUtil::getFiles(ROOT, "b.", SearchOption::AllDirectories), ElementsAre(ROOT + "m/b.tvr"));
    EXPECT_THAT(FileUtil::getDirectories(ROOT), ElementsAre(ROOT + "m"));
    // Unlike the file patterns above, this one does not match inside mytexture.
    EXPECT_THAT(FileUtil::getDirectories(ROOT, "texture", SearchOption::AllDirectories),
                ElementsAre(ROOT + "m/texture"));
    // The argument works as a plain, case-sensitive text prefix here: m/t reaches m/texture and
    // its content, and M reaches nothing.
    EXPECT_THAT(FileUtil::getFileSystemEntries(ROOT + "m/t"),
                ElementsAre(ROOT + "m/texture", ROOT + "m/texture/c.png"));
    EXPECT_THAT(FileUtil::getFileSystemEntries(ROOT + "M"), IsEmpty());
    // Both texture folders hold a c.png; the result is the one under mytexture, though it was
    // created later. The search stays below m, so a.tvr in the root is not found.
    EXPECT_EQ(Util::searchFile(ROOT + "m", "c.png"), ROOT + "m/mytexture/c.png");
    EXPECT_FALSE(Util::searchFile(ROOT + "m", "a.tvr"));
}

TEST(FileUtil, TakesOnlyCatalogFilesFromAPackagedLanguageFolder) {
    GameFolder game;
    // Every file contains its own name, so the text read back tells which file was served.
    for (const char* name : {"a.tvr", "b.tvr", "a.png", "French/a.tvr", "French/a.png"})
        game.files.write(name, name);
    game.options.language = "French";
    const auto read = [](const char* name) { return std::string(asText(FileUtil::getFileStream(ROOT + name))); };

    game.open();
    EXPECT_EQ(read("a.tvr"), "a.tvr") << "the folder has no list yet";

    // The folder must be opened again after its list appears. From then on French supplies a.tvr,
    // while b.tvr, which it lacks, and a.png, which is no catalog file, still come from the main
    // folder.
    game.touch({"French/assets"});
    game.open();
    EXPECT_EQ(read("a.tvr"), "French/a.tvr");
    EXPECT_EQ(read("b.tvr"), "b.tvr");
    EXPECT_EQ(read("a.png"), "a.png");
    EXPECT_THROW(read("c.tvr"), NotFound);
    // Two steps up use up the two folders of the root and the third climbs above the start;
    // reading reports that as not found.
    EXPECT_THROW(read("../../../a.tvr"), NotFound);
}

TEST(FileUtil, NamesTheFileThatItReadsAsTheFolderSpellsIt) {
    GameFolder game;
    for (const char* name : {"Hero.tvr", "Item.tvr", "map/Map_000.tvr", "French/Hero.tvr", "French/assets"})
        game.files.write(name, name);
    game.options.language = "French";
    game.open();
    // The request may use any case, but the answer keeps the capitals on disk and shows whether
    // the language folder supplied the file.
    EXPECT_EQ(FileUtil::getFileStreamName(ROOT + "hero.tvr"), "French/Hero.tvr");
    EXPECT_EQ(FileUtil::getFileStreamName(ROOT + "ITEM.TVR"), "Item.tvr");
    EXPECT_EQ(FileUtil::getFileStreamName(ROOT + "map/map_000.tvr"), "map/Map_000.tvr");
}

TEST(FileUtil, DecodesTextByItsByteOrderMark) {
    GameFolder game;
    game.files.write("le.txt", Bytes{0xFF, 0xFE, 'a', 0, 0x42, 0x30});
    game.files.write("be.txt", Bytes{0xFE, 0xFF, 0, 'a', 0x30, 0x42});
    // The mark is a literal of its own because a hex escape takes in all hex digits that follow,
    // and the letter a is one.
    game.files.write("8.txt", "\xEF\xBB\xBF" + std::string("aあ"));
    game.open();
    for (const char* name : {"le.txt", "be.txt", "8.txt"})
        EXPECT_EQ(FileUtil::getStreamReader(ROOT + name), "aあ") << name;
}

TEST(FileUtil, TheShellCopyIsNotSupported) {
    EXPECT_THROW(FileUtil::copyFile(nullptr, "a", "b"), std::system_error);
}

} // namespace
} // namespace Tavek::Common
