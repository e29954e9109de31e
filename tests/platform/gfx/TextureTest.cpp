/*
 * Checks how image paths are resolved to files, what happens when a file is missing, damaged or
 * unreadable, how handles share a texture, and in which order pixels are read and written. The
 * fixture lays out a game folder on disk before the host opens it, with images of different widths
 * so that a test can tell which file was chosen. Tests of failures collect log lines through a
 * listener and remove it before the list it writes to goes away.
 */
#include "platform/gfx/Texture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Log.h"
#include "host/render/Texture.h"
#include "platform/gfx/Graphics.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tavek {
namespace {

using Engine::Graphics;
using SharpQorGfx::Texture;
using testing::ElementsAre;

/// Images are told apart by their widths.
class TextureTest : public testing::Test {
protected:
    // Writes the same name into several folders to show which one wins, and puts outside.png next
    // to the game folder, where no lookup may reach it.
    Host::Options makeGame() const {
        const std::pair<const char*, int> images[] = {
            {"game/img/both.png", 2},
            {"game/Japanese/img/both.png", 3},
            {"game/img/plain.png", 4},
            {"game/samples/common/img/plain.png", 5},
            {"game/samples/common/img/common.png", 6},
            {"game/res/texture/skin.png", 7},
            {"outside.png", 8},
        };
        for (const auto& [name, width] : images)
            Host::savePng({width, 1}, disk / name);
        Host::savePng(Testing::blocks(2, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {}}), disk / "game/words.png");
        // Starts like a PNG and then breaks off, so the image is found but cannot be decoded.
        disk.write("game/img/damaged.png", "\x89PNG but no more");
        disk.write("game/Japanese/img/translated.png", "\x89PNG but no more");
        disk.write("game/Img/Empty.png", "");
        Bytes broken = Host::encodePng({2, 1});
        // In a PNG the signature, chunk length and chunk type take 16 bytes and the width 4 more,
        // so the height starts at byte 20. Changing it without updating the checksum makes the CRC
        // wrong.
        const size_t heightInHeader = 20;
        broken.at(heightInHeader) ^= 1;
        disk.write("game/img/broken.png", broken);
        disk.write("game/Japanese/assets", "");
        return {.gameFolder = disk / "game", .language = "Japanese"};
    }

    // Declared before the host, since makeGame fills it while the host is being initialized.
    Testing::TempFolder disk;
    Testing::TestHost host{makeGame()};
};

TEST_F(TextureTest, ImagesComeFromTheLanguageFolderThenTheGameThenTheCommonFolder) {
    // The first path also checks that backslashes, a leading dot and letter case do not matter. It
    // exists in the language folder and in the game, and width 3 shows that the language folder
    // wins; plain.png prefers the game to the common folder.
    for (const auto& [path, width] : {std::pair{".\\Img\\Both.PNG", 3}, {"img/plain.png", 4}, {"img/common.png", 6}})
        EXPECT_EQ(Graphics::GetImageWidth(Graphics::LoadImage(path)), width) << path;
}

TEST_F(TextureTest, AMissingOrDamagedImageIsATransparentPixelAndIsLogged) {
    std::vector<std::string> log;
    Log::setListener([&](std::string_view line) { log.emplace_back(line); });
    for (const char* path : {"Img\\Face\\Hero.PNG", "img/damaged.png", "../outside.png"})
        EXPECT_THAT(Graphics::getTextureColorBuffer(Graphics::LoadImage(path)), ElementsAre(Colors::Transparent))
            << path;
    // The listener refers to the local log, so it must be removed before the test ends.
    Log::setListener({});
    // The log names the normalized path, in lower case, with forward slashes and without the
    // extension.
    EXPECT_THAT(log, testing::Contains("Texture data img/face/hero is not found."));
}

TEST_F(TextureTest, ADamagedImageIsToldApartFromAMissingOne) {
    // The file is named as it is spelled on disk.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"img/damaged", "img/damaged", ""},
        {"img/broken", "img/broken", "CRC"},
        {"img/translated", "Japanese/img/translated", ""},
        {"img/empty", "Img/Empty", "it is empty"},
    };
    // Exactly one line is expected per image. It has to go on after the colon, so a reason is
    // given even in the cases that do not name one.
    for (const auto& [name, file, reason] : cases) {
        std::vector<std::string> log;
        Log::setListener([&](std::string_view line) { log.emplace_back(line); });
        Graphics::LoadImage(std::string(name) + ".png");
        Log::setListener({});
        // It is there, so it is not called missing as well.
        EXPECT_THAT(log,
                    ElementsAre(testing::AllOf(testing::StartsWith(fmt::format("Image {}.png is damaged: ", file)),
                                               testing::HasSubstr(reason), testing::Not(testing::EndsWith(": ")))));
    }
}

TEST_F(TextureTest, AnImageThatCannotBeReadIsCalledNeitherMissingNorDamaged) {
    // Listed when the game was opened, then made a folder, which no file read can open.
    std::filesystem::remove(disk / "game/img/plain.png");
    std::filesystem::create_directory(disk / "game/img/plain.png");
    std::vector<std::string> log;
    Log::setListener([&](std::string_view line) { log.emplace_back(line); });
    Graphics::LoadImage("img/plain.png");
    Log::setListener({});
    EXPECT_THAT(log, ElementsAre("img/plain.png cannot be read."));
}

TEST_F(TextureTest, HandlesShareAHostTextureUntilTheLastIsReleased) {
    const auto first = Texture::load("img/plain.png");
    const auto second = Texture::load("IMG/PLAIN.png");
    // A weak pointer watches the texture without keeping it alive, so it can show when the last
    // handle lets go.
    const std::weak_ptr shared = first->obj();
    EXPECT_EQ(first->obj(), second->obj());
    first->Release();
    // Releasing the same handle twice must count once; otherwise the second handle would lose its
    // texture here.
    first->Release();
    EXPECT_EQ(second->getWidth(), 4);
    second->Release();
    EXPECT_TRUE(shared.expired());
}

TEST_F(TextureTest, TheTextureFoldersAreProbedInsideTheGameOnly) {
    Graphics::ClearResourceServer();
    Graphics::AddResourceDir("./");
    // The folder above the game holds outside.png and is registered on purpose: even so, neither
    // the plain name nor the climbing path may find it.
    Graphics::AddTextureDir(disk.path().string());
    const auto skin = Texture::loadFromResourceServer("skin.png");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->getWidth(), 7);
    for (const char* name : {"absent.png", "outside.png", "../../../outside.png"})
        EXPECT_FALSE(Texture::loadFromResourceServer(name)) << name;
}

TEST_F(TextureTest, PixelWordsAreRgbaFromTheBottomRow) {
    // One word more than the four pixels, filled with a marker, shows that the surplus is set to 0
    // rather than left alone.
    std::vector<uint32_t> words(5, 0xdeadbeef);
    Texture::getColor("words.png", words);
    // The bottom row comes first, and red takes the highest byte: the pixel (9, 10, 11, 12)
    // becomes 0x090a0b0c.
    EXPECT_THAT(words, ElementsAre(0x090a0b0c, 0, 0x01020304, 0x05060708, 0));

    Texture texture;
    texture.create(2, 2);
    const std::vector<uint32_t> source{1, 1, 1, 1, 0x112233ff, 1, 1, 0xaabbcc00, 1};
    // Fills a column one pixel wide and two high from a source with rows of 3, skipping one pixel
    // and one row. The words read are 1 * 3 + 1 = 4 and 2 * 3 + 1 = 7; the second has alpha 0 and
    // comes back as transparent.
    texture.storeSubPixel2D(1, 0, 1, 2, source, SharpQorGfx::TEXTUREFFORMAT::kRGBA, 1, 1, 3);
    EXPECT_EQ(texture.obj()->pixel(1, 0), Color(0x11, 0x22, 0x33));
    EXPECT_EQ(texture.obj()->pixel(1, 1), Colors::Transparent);
}

} // namespace
} // namespace Tavek
