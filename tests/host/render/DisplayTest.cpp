/*
 * Renders small scenes without a window and reads the pixels back, then checks which font a game
 * gets and what is logged about a damaged one. The fixture's helpers put quads and labels on the
 * canvas, and screenshot renders them; the canvas keeps its contents until it is cleared, so a
 * second screenshot repeats the same frame. The display's counts of uploads and draw calls then
 * tell whether cached textures and glyphs were used again. The font tests write a Font.ttf into a
 * temporary game folder, start an engine on it and listen to the log.
 */
#include "host/render/Display.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/Log.h"
#include "host/Engine.h"
#include "host/render/FontFace.h"
#include "host/render/Texture.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace Tavek::Host {
namespace {

using namespace Testing;

/// A collection of one font, the given one, whose tables are found from the start of the file and so move by the
/// collection's header.
Bytes collectionOf(const Bytes& font) {
    // The tag, a version, a count of one font and that font's offset, 0x10 = 16, which is the
    // header's own size. The length is passed because the text holds NUL bytes, at the first of
    // which it would otherwise end.
    const std::string header("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16);
    Bytes collection(header.begin(), header.end());
    collection.insert(collection.end(), font.begin(), font.end());
    // The font's table directory: a count of tables at byte 4, and from byte 12 a record of 16 bytes for each, with
    // its offset at byte 8.
    const size_t tables = font[4] << 8 | font[5];
    // Begins at the offset field of the first record, 16 + 12 + 8 = 36, and steps from record to
    // record. A table at byte 300 of the font is at 316 of the collection, so each offset grows by
    // the header's size and is written back with its high byte first.
    for (size_t at = header.size() + 12 + 8; at < header.size() + 12 + 16 * tables; at += 16) {
        const uint32_t offset =
            (collection[at] << 24 | collection[at + 1] << 16 | collection[at + 2] << 8 | collection[at + 3]) +
            header.size();
        for (size_t byte = 0; byte < 4; ++byte)
            collection[at + byte] = static_cast<uint8_t>(offset >> (24 - 8 * byte));
    }
    return collection;
}

class DisplayTest : public testing::Test {
protected:
    void drawText(const std::string& text, Vector2 position, TextStyle style) {
        canvas.draw(Label{&host.font(), std::make_shared<std::string>(text), position, style});
    }

    void fill(Color color, Area area, Tint tint = {}) {
        canvas.draw(Quad{.texture = std::make_shared<Texture>(1, 1, color), .destination = area, .tint = tint});
    }

    // The two references below point into the engine, so it must be declared, and thereby built,
    // before them.
    Engine host{{.width = 320, .height = 200}};
    Display& display = host.display();
    Canvas& canvas = display.canvas();
};

// Neither an empty frame nor measuring text may start the renderer, so this test must take no
// screenshot.
TEST_F(DisplayTest, HeadlessFramesAndMeasuringNeedNoGl) {
    Entry nothing;
    host.runFrame(nothing);
    EXPECT_GT(host.font().measure("Tavek", 24).x, 0);
    EXPECT_FALSE(display.hasRendered());
}

// Half red over blue keeps 255 - 128 = 127 of the blue, whether the half comes from the texel,
// from a tint of 0.5 in all four parts, or from the text's alpha. A tint with alpha 0 takes
// nothing from what lies below: the red is added to the blue and gives (255, 0, 255). The text's
// colour is given unmultiplied, as (1, 0, 0) with alpha 0.5.
TEST_F(DisplayTest, BlendsPremultipliedTexelsAndTintsButStraightText) {
    fill(Colors::Blue, {0, 0, 320, 200});
    fill({255, 0, 0, 128}, {0, 0, 10, 10});
    fill(Colors::Red, {10, 0, 10, 10}, {0.5f, 0.5f, 0.5f, 0.5f});
    fill(Colors::Red, {20, 0, 10, 10}, {1, 1, 1, 0});
    drawText("■", {100, 0}, {.pixelSize = 100, .color = {1, 0, 0, 0.5f}});
    const Bitmap picture = display.screenshot();
    EXPECT_THAT(picture.at(5, 5), IsColor({128, 0, 127}));
    EXPECT_THAT(picture.at(15, 5), IsColor({128, 0, 127}));
    EXPECT_THAT(picture.at(25, 5), IsColor({255, 0, 255}));
    EXPECT_THAT(picture.at(150, 60), IsColor({128, 0, 127}));
}

TEST_F(DisplayTest, ATextureIsUploadedAgainOnlyAfterABlockWrite) {
    const auto texture = std::make_shared<Texture>(2, 2, Colors::Red);
    texture->filter = Texture::Filter::Nearest;
    canvas.draw(Quad{texture, {0, 0, 20, 20}});
    display.screenshot();
    // The counts are those of the latest frame: the first screenshot may upload the texture, the
    // second must not.
    display.screenshot();
    EXPECT_EQ(display.stats().textureUploads, 0);

    // Only the block's top right pixel falls inside, on the texture's bottom left.
    texture->setPixels(-1, -1, 2, 2, std::vector{Colors::White, Colors::White, Colors::White, Colors::Blue});
    const Bitmap picture = display.screenshot();
    // Of the quad's 20 by 20 pixels each texel covers 10 by 10. Texture rows count upwards and
    // screen rows downwards, so texel (0, 0) appears at y = 10, and 400 - 100 = 300 pixels stay
    // red. Nearest filtering keeps the edges hard enough to count.
    EXPECT_EQ(boundsOf(picture, near(Colors::Blue)), (Rectangle{0, 10, 10, 10}));
    EXPECT_EQ(countPixels(picture, near(Colors::Red)), 300);
}

TEST_F(DisplayTest, AStretchedPartOfAnImageShowsNothingOfItsNeighbours) {
    // The red block is the upper left quarter, x from 0 to 0.5 and y from 0.5 to 1. The second
    // quad names the same quarter from its opposite corner with negative sizes, which mirrors it.
    // Together the quads cover the whole screen, so a single pixel blended with the blue next to
    // the quarter fails the test.
    const auto sheet = std::make_shared<Texture>(blocks(2, {Colors::Red, Colors::Blue, Colors::Blue, Colors::Blue}, 2));
    canvas.draw(Quad{sheet, {0, 0, 160, 200}, {0, 0.5f, 0.5f, 0.5f}});
    canvas.draw(Quad{sheet, {160, 0, 160, 200}, {0.5f, 1, -0.5f, -0.5f}});
    EXPECT_EQ(countPixels(display.screenshot(), farFrom(Colors::Red)), 0);
}

TEST_F(DisplayTest, ANewTextureAtAnOldAddressShowsItsOwnPixels) {
    for (const Color color : {Colors::Red, Colors::Blue, Colors::Yellow}) {
        // Clearing lets go of the previous turn's texture, so the next one may be allocated at the
        // same address. A texture cache that went by the address alone would then show the old
        // colour.
        canvas.clear();
        canvas.draw(Quad{std::shared_ptr<Texture>(new Texture(1, 1, color)), {0, 0, 4, 4}});
        EXPECT_THAT(display.screenshot().at(1, 1), IsColor(color));
    }
}

TEST_F(DisplayTest, NeighboursShareADrawCallAndARepeatedFrameUploadsNoGlyph) {
    // The comma runs the screenshot first, so the count belongs to that frame and covers the scene
    // without the canvas.
    const int sceneDrawCalls = (display.screenshot(), display.stats().drawCalls);
    const auto texture = std::make_shared<Texture>(4, 4, Colors::Red);
    for (int i = 0; i < 2000; ++i)
        canvas.draw(Quad{texture, {i % 300 * 1.0f, 0, 4, 4}});
    for (int i = 0; i < 900; ++i)
        drawText("Text " + std::to_string(i), {0, 20}, {.pixelSize = 10 + i % 3});
    display.screenshot();
    EXPECT_GT(display.stats().glyphUploads, 0);
    display.screenshot();
    EXPECT_EQ(display.stats().glyphUploads, 0);
    // One draw call for the 2000 quads, which share a texture, and one for the 900 labels, though
    // these use three sizes.
    EXPECT_EQ(display.stats().drawCalls - sceneDrawCalls, 2);
}

TEST_F(DisplayTest, TextSurvivesAFrameThatOverflowsTheGlyphAtlas) {
    drawText("first", {0, 0}, {.pixelSize = 40});
    drawText("last", {0, 100}, {.pixelSize = 30});
    const Bitmap expected = display.screenshot();

    canvas.clear();
    drawText("first", {0, 0}, {.pixelSize = 40});
    // Sixteen sizes of ten characters make 160 large glyphs. They stand at x = 1000, right of the
    // 320 pixel screen, so they fill the atlas without changing the picture. One visible label
    // comes before them and one after, so glyphs placed on either side of the overflow are
    // checked.
    for (int size = 240; size < 256; ++size)
        drawText("漢字看板機械魔法勇者", {1000, 0}, {.pixelSize = size});
    drawText("last", {0, 100}, {.pixelSize = 30});
    EXPECT_EQ(display.screenshot(), expected);
    // The same frame again: had all its glyphs fitted, it would upload none, as in the test of the
    // repeated frame.
    display.screenshot();
    EXPECT_GT(display.stats().glyphUploads, 0) << "the atlas did not overflow";
}

TEST_F(DisplayTest, TextOfAnySizeIsDrawnInProportion) {
    // Measures the stem of the letter. Moving the text up by half its size keeps the stem on the
    // screen even at 1000 pixels, where the whole letter would not fit. Sizes that cannot be drawn
    // must leave no ink, which gives a width of 0.
    const auto inkWidth = [&](int pixelSize) {
        canvas.clear();
        drawText("l", {0, pixelSize * -0.5f}, {.pixelSize = pixelSize});
        return boundsOf(display.screenshot(), near(Colors::White, 100)).width;
    };
    EXPECT_NEAR(inkWidth(1000), 4 * inkWidth(250), 8);
    for (const int pixelSize : {0, -5, 2'000'000'000})
        EXPECT_EQ(inkWidth(pixelSize), 0);
}

TEST_F(DisplayTest, ARequestedResolutionIsStretchedOverTheWindowAndFollowsIt) {
    display.setResolution(160, 100);
    fill(Colors::Red, {10, 20, 30, 40});
    const Bitmap picture = display.screenshot();
    EXPECT_EQ(picture.width, 320);
    // The window is twice the requested resolution both ways, so each number of the area doubles,
    // and toScreen halves a window position.
    EXPECT_EQ(boundsOf(picture, near(Colors::Red, 100)), (Rectangle{20, 40, 60, 80}));
    EXPECT_EQ(display.toScreen({20, 40}), Vector2(10, 20));

    display.resize(640, 100);
    // The factor of 2 is kept, not the 160 by 100: 640 / 2 = 320 and 100 / 2 = 50.
    EXPECT_EQ(display.screenSize(), (Point{320, 50}));
}

TEST_F(DisplayTest, ACaptureHoldsTheSceneWithoutTheCanvas) {
    const Bitmap scene = display.screenshot();
    fill(Colors::Red, {0, 0, 320, 200});
    // Taken while the canvas holds a red quad over the whole screen. Had the capture included it,
    // drawing the capture on top would give red and not the scene.
    const auto capture = display.captureScene();
    canvas.draw(Quad{capture, {0, 0, 320, 200}});
    EXPECT_EQ(display.screenshot(), scene);
}

TEST(Display, BlindCapturesNeedNoGlAndASecondHostRendersAgain) {
    // The second engine starts in the same process after the first is gone, so nothing of the
    // first one's rendering state may be relied on.
    for (int run = 0; run < 2; ++run) {
        Engine host({.width = 8, .height = 8, .blindCaptures = true});
        EXPECT_EQ(host.display().captureScene()->pixel(0, 0), Colors::Black);
        EXPECT_FALSE(host.display().hasRendered());
        host.display().canvas().draw(Quad{std::make_shared<Texture>(1, 1, Colors::Red), {0, 0, 8, 8}});
        EXPECT_THAT(host.display().screenshot().at(4, 4), IsColor(Colors::Red));
    }
}

TEST(Font, TheGamesOwnIsUsedUnlessItIsDamaged) {
    // Tells the fonts apart by their widths: in the monospaced one, three narrow letters measure
    // the same as three wide ones. A difference therefore means that the built-in font is in use.
    const auto widthsDiffer = [](ByteView file) {
        TempFolder game;
        game.write("Font.ttf", file);
        Engine host({.gameFolder = game.path()});
        return host.font().measure("iii", 24) != host.font().measure("WWW", 24);
    };
    const auto monospaced = readFile(FontFace::fallbackFile().replace_filename("VL-Gothic-Regular.ttf"));
    ASSERT_TRUE(monospaced);
    EXPECT_FALSE(widthsDiffer(*monospaced));
    EXPECT_FALSE(widthsDiffer(collectionOf(*monospaced)));
    EXPECT_TRUE(widthsDiffer(asBytes("not a font")));
}

TEST(Font, ADamagedFontIsToldWithItsFileAndItsDamageAndTheBuiltInOneDrawn) {
    const std::optional<Bytes> whole = readFile(FontFace::fallbackFile());
    ASSERT_TRUE(whole);
    // The table directory stands at the start and survives the cut, so the file still looks like a
    // font until its outlines are sought.
    const Bytes quarter(whole->begin(), whole->begin() + std::ssize(*whole) / 4);
    const Bytes collection = collectionOf(*whole);
    const Bytes collectionQuarter(collection.begin(), collection.begin() + std::ssize(collection) / 4);
    // A collection that counts two fonts and holds the offset of one.
    const std::string fontList("ttcf\0\1\0\0\0\0\0\2\0\0\0\x14", 16);
    const std::string line = "This is a text and not a font at all.\n";
    std::string page;
    for (int i = 0; i < 50; ++i)
        page += line;
    // Of another format, whose bytes would read as a table directory with outlines past the end.
    const std::string other = std::string("wOFF\0\1", 6) + std::string(6, '\0') + "glyf" + std::string(4, '\0') +
                              "\xFF\xFF\xFF\xFF" + std::string(4, '\0') + line;
    // A bitmap font, which FreeType opens, with one glyph.
    std::string bitmap = "STARTFONT 2.1\nFONT bitmap\nSIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -2\nSTARTPROPERTIES 2\n"
                         "FONT_ASCENT 14\nFONT_DESCENT 2\nENDPROPERTIES\nCHARS 1\nSTARTCHAR W\nENCODING 87\n"
                         "SWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -2\nBITMAP\n";
    // One line for each of the 16 rows that BBX declares, with FF for eight set pixels.
    for (int row = 0; row < 16; ++row)
        bitmap += "FF\n";
    bitmap += "ENDCHAR\nENDFONT\n";
    // The list of fonts in fontList needs 12 bytes of header and 4 for each of two offsets, which
    // is the byte 20 of its message; the file ends at 16.
    const std::pair<ByteView, testing::Matcher<std::string>> cases[] = {
        {asBytes(page), "unknown file format"},
        {asBytes(other), "broken table"},
        {asBytes(bitmap), "it holds no outline font"},
        {asBytes(line), "it is too short to be a font"},
        {quarter, testing::MatchesRegex("its glyph outlines run to byte [0-9]+, past the end of the file")},
        {collectionQuarter, testing::MatchesRegex("its glyph outlines run to byte [0-9]+, past the end of the file")},
        {asBytes(fontList), "its list of fonts runs to byte 20, past the end of the file"},
        {{}, "it is empty"},
    };
    for (const auto& [file, damage] : cases) {
        SCOPED_TRACE(testing::PrintToString(damage) + " in " + std::to_string(file.size()) + " bytes");
        TempFolder game;
        game.write("Font.ttf", file);
        std::vector<std::string> log;
        Log::setListener([&](std::string_view told) { log.emplace_back(told); });
        Engine host({.gameFolder = game.path()});
        host.font();
        std::vector<FontFace::PlacedGlyph> glyphs;
        host.font().layOut("W", 24, glyphs);
        // The listener refers to the local log, so it is removed before the assertions, which may
        // leave the test early.
        Log::setListener({});
        // Once, and with the file's name as it is spelled on disk.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(log[0], testing::StartsWith("Font Font.ttf is damaged: "));
        EXPECT_THAT(log[0].substr(std::string_view("Font Font.ttf is damaged: ").size()), damage);
        // The built-in font stands in: the letter is laid out and has an outline to draw.
        ASSERT_EQ(glyphs.size(), 1);
        EXPECT_GT(host.font().rasterize(glyphs[0].glyph, 24, false).width, 0);
    }
}

TEST(Font, AFontWhoseLastTableClaimsAFewBytesTooManyIsNoDamage) {
    std::optional<Bytes> font = readFile(FontFace::fallbackFile());
    ASSERT_TRUE(font);
    // The table directory: a count of tables at byte 4, and from byte 12 a record of 16 bytes for each, its tag, its
    // checksum, its offset and its length, each of 4 bytes.
    const auto number = [&](size_t at) {
        return (*font)[at] << 24 | (*font)[at + 1] << 16 | (*font)[at + 2] << 8 | (*font)[at + 3];
    };
    size_t last = 0;
    // Finds the table that ends last in the file, by offset plus length; the directory need not be
    // in that order. Records start at byte 12, so 0 can mean that none is chosen yet.
    for (size_t record = 12; record < 12 + 16 * size_t((*font)[4] << 8 | (*font)[5]); record += 16) {
        if (last == 0 || number(record + 8) + number(record + 12) > number(last + 8) + number(last + 12))
            last = record;
    }
    ASSERT_NE(last, 0u);
    const std::string tag(font->begin() + last, font->begin() + last + 4);
    ASSERT_THAT(tag, testing::Not(testing::AnyOf("glyf", "loca", "CFF ", "CFF2"))) << "the last table holds outlines";
    // Only the lowest byte of the length is changed, so it must not overflow: 253 + 2 = 255 is the
    // most it can take.
    ASSERT_LT((*font)[last + 15], 254);
    (*font)[last + 15] += 2;

    TempFolder game;
    game.write("Font.ttf", *font);
    std::vector<std::string> log;
    Log::setListener([&](std::string_view told) { log.emplace_back(told); });
    Engine host({.gameFolder = game.path()});
    host.font();
    Log::setListener({});
    EXPECT_THAT(log, testing::IsEmpty()) << tag;
}

TEST(Font, LineFeedsBreakLinesAndBadBytesAreMeasured) {
    const auto font = FontFace::fallback();
    const Vector2 line = font->measure("longest", 24);
    // Three lines, because the final line feed opens an empty one that counts towards the height.
    // The width is that of the widest line.
    const Vector2 lines = font->measure("a\r\nlongest\n", 24);
    EXPECT_EQ(lines.x, line.x);
    EXPECT_FLOAT_EQ(lines.y, 3 * line.y);
    EXPECT_EQ(font->measure("\xff", 24), font->measure("\uFFFD", 24));
}

} // namespace
} // namespace Tavek::Host
