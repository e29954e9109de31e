/*
 * Tests how the asset store finds, confines, shares and lists files, and how loop points are read
 * from Ogg comments. The store tests write small files into a temporary folder and look them up
 * again. The Ogg files are built by hand from two helpers, with just enough structure for the tag
 * reader, and serve both the list test and the tag test.
 */
#include "host/assets/AssetStore.h"

#include <gmock/gmock.h>

#include "host/assets/OggLoopTags.h"
#include "support/ByteBuilder.h"
#include "support/TempFolder.h"

namespace Tavek::Host {
namespace {

using Testing::ByteBuilder;
using Testing::TempFolder;

// Writes the 27-byte page header, its zeros standing in for fields such as the checksum, then the
// segment table and the data. A packet of 600 bytes that ends here gets the table 255, 255, 90.
// Data that goes on in the next page must be a multiple of 255 long, since a remainder would be
// missing from the table.
void addOggPage(ByteBuilder& file, std::string_view data, bool endsPacket) {
    const int fullSegments = static_cast<int>(data.size() / 255);
    file.raw(asBytes("OggS")).raw(Bytes(22)).u8(fullSegments + (endsPacket ? 1 : 0)).raw(Bytes(fullSegments, 255));
    if (endsPacket)
        file.u8(static_cast<int>(data.size() % 255));
    file.raw(asBytes(data));
}

/// The first comment starts just before the end of a page, and goes on in the next.
Bytes oggWithComments(std::initializer_list<std::string_view> comments) {
    ByteBuilder packet;
    // Vorbis puts a four-byte length before the vendor text, so 7 + 4 + 232 + 4 = 247 bytes
    // precede the first comment. Its own length takes four more, and the page of 255 bytes ends
    // four letters into its text.
    packet.raw(asBytes("\x03vorbis")).chunk({Bytes(232, 'e')}).i32(std::ssize(comments));
    for (const std::string_view comment : comments)
        packet.i32(std::ssize(comment)).raw(asBytes(comment));
    ByteBuilder file;
    addOggPage(file, "\x01vorbis", true);
    addOggPage(file, asText(packet.bytes).substr(0, 255), false);
    addOggPage(file, asText(packet.bytes).substr(255), true);
    return file.bytes;
}

TEST(AssetStore, FindsFilesByKindAndNameInAnyCase) {
    const TempFolder folder;
    folder.write("Res/Hero.PNG", "image");
    folder.write("Res/Hero.fbx", "model");
    folder.write("res2/a.wave.wav", "sound");
    folder.write("note.txt", "\xEF\xBB\xBFhello");
    const AssetStore store(folder.path());

    EXPECT_EQ(store.text(AssetKind::Image, "res/hero"), "image");
    EXPECT_EQ(store.text(AssetKind::Model, "RES/HERO"), "model");
    // The file name is given in lower case, but the path keeps the spelling on disk, which a
    // case-sensitive file system needs to open it.
    EXPECT_EQ(store.read(AssetKind::Image, "res/hero")->fileName, "res/hero.png");
    EXPECT_EQ(store.read(AssetKind::Image, "res/hero")->path, "Res/Hero.PNG");
    EXPECT_EQ(store.text(AssetKind::Sound, "res2/a.wave"), "sound");
    EXPECT_EQ(store.text(AssetKind::Data, "note.txt"), "hello");
    EXPECT_FALSE(store.contains(AssetKind::Sound, "res/hero"));
    // Data is asked for by its full name with the extension, and a folder is not data.
    EXPECT_FALSE(store.contains(AssetKind::Data, "res/hero"));
    EXPECT_FALSE(store.contains(AssetKind::Data, "res"));
}

TEST(AssetStore, NoNameReachesOutsideTheFolder) {
    const TempFolder outer;
    outer.write("secret.txt", "secret");
    outer.write("game/a.txt", "a");
    std::filesystem::create_symlink(outer / "secret.txt", outer / "game/link.txt");
    std::filesystem::create_directory_symlink(outer.path(), outer / "game/up");
    const AssetStore store(outer / "game");

    // Tries an absolute path, a step upward, a linked file and a linked folder; the links lie
    // inside the folder but lead out of it.
    for (const std::string& name :
         {(outer / "secret.txt").string(), {"../secret.txt"}, {"link.txt"}, {"up/secret.txt"}})
        EXPECT_FALSE(store.bytes(AssetKind::Data, name)) << name;
    EXPECT_EQ(AssetStore(outer / "absent").text(AssetKind::Data, "assets"), "");
}

TEST(AssetStore, SharesOneDecodedObjectPerName) {
    const TempFolder folder;
    folder.write("good.png", "pixels");
    folder.write("bad.png", "");
    AssetStore store(folder.path());
    int decodings = 0;
    const auto load = [&](std::string_view name, Retention retention = Retention::WhileUsed) {
        const auto decode = [&](Asset& asset) {
            ++decodings;
            return asset.bytes.empty() ? nullptr : std::make_shared<const std::string>(asText(asset.bytes));
        };
        return store.load<const std::string>(AssetKind::Image, name, decode, retention);
    };

    auto held = load("good");
    EXPECT_EQ(*held, "pixels");
    EXPECT_EQ(load("GOOD"), held);
    EXPECT_FALSE(load("absent") || load("bad") || load("bad"));
    // One decoding for "good", shared by both spellings, and one for "bad", whose failure is
    // remembered. The absent file does not reach the decoder.
    EXPECT_EQ(decodings, 2);

    std::weak_ptr watched = held;
    held.reset();
    EXPECT_TRUE(watched.expired());
    watched = load("good", Retention::UntilUnloaded);
    EXPECT_FALSE(watched.expired());
    // The pointer from lock() lives to the end of this statement, so the object can be gone by the
    // next one.
    store.unload(watched.lock().get());
    EXPECT_TRUE(watched.expired());
}

TEST(AssetList, NamesEveryFileAndFolderWithLoopPoints) {
    const TempFolder folder;
    folder.write("map/Town.tvr", "");
    folder.write("Z.png", "");
    folder.write("tab\there.png", "");
    folder.write("bgm/field.ogg", oggWithComments({"LOOPSTART=44100", "LOOPLENGTH=1000"}));
    // The loop end is start plus length, 44100 + 1000 = 45100. The file with a tab in its name is
    // left out, as tabs separate the fields, and Z.png comes last although its capital precedes
    // small letters in byte order.
    const std::string expected = "D\tbgm\n"
                                 "F\tbgm/field.ogg\tbgm/\t44100\t45100\n"
                                 "D\tmap\n"
                                 "F\tmap/Town.tvr\tmap/\n"
                                 "F\tZ.png\t\n";
    EXPECT_EQ(AssetStore(folder.path()).text(AssetKind::Data, "assets"), expected);

    writeAssetList(folder.path());
    // The second writing meets the list left by the first, which must not change the result.
    writeAssetList(folder.path());
    folder.write("later.png", "");
    EXPECT_EQ(AssetStore(folder.path()).text(AssetKind::Data, "assets"), expected) << "a shipped list is used as it is";
}

TEST(OggLoopTags, ToleratesMissingOddAndCutTags) {
    // Order and case of the tags do not matter, and 10 + 5 gives the end 15. An end that is
    // unknown, or too large for 32 bits as in the third case, becomes -1. Without a start there
    // are no loop points.
    EXPECT_EQ(readOggLoopTags(oggWithComments({"looplength=5", "LoopStart=10"})), (LoopPoints{10, 15}));
    EXPECT_EQ(readOggLoopTags(oggWithComments({"LOOPSTART=10"})), (LoopPoints{10, -1}));
    EXPECT_EQ(readOggLoopTags(oggWithComments({"LOOPSTART=10", "LOOPLENGTH=2147483647"})), (LoopPoints{10, -1}));
    EXPECT_FALSE(readOggLoopTags(oggWithComments({"TITLE=LOOPSTART=3", "LOOPLENGTH=5"})));

    const Bytes file = oggWithComments({"LOOPSTART=7"});
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(readOggLoopTags(ByteView(file).first(size))) << size;
}

} // namespace
} // namespace Tavek::Host
