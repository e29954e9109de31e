/*
 * Pins down the binary format of catalog files and what loading does with damaged ones. A file is
 * the five letters TAVEK, a root header and then records, each with a length, a signature and a
 * body. The tests build such bytes by hand, load them and look at the records, the log lines and
 * the lists of refused and stopped files. An unreadable root gets the whole file refused, while
 * damage in a record leaves the records before it in place. Catalog::sRomVersion is static and
 * shared by the tests, which expect loading to leave it at 9.
 */
#include <gmock/gmock.h>

#include "core/Errors.h"
#include "core/Log.h"
#include "database/resource/Character2DAnimSet.h"
#include "database/resource/Window.h"
#include "support/Records.h"

namespace Tavek::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Testing;

constexpr auto NEVER = Catalog::OVERWRITE_RULES::NEVER;
constexpr int IGNORE = 4608;
constexpr int SCRIPT = 1808;

// The start of a record body as version 6 and later have it: 16 bytes of id, then the name with
// its length in front. For a name of one letter that is 18 bytes, the number written out in the
// tests below.
ByteBuilder head(uint8_t number, std::string_view name) {
    return ByteBuilder().guid(testGuid(number)).text(name);
}

// A minimal sub-record of two numbers. The default -1 shows which of them a load did not reach.
struct Pair : Rom::IChunk {
    int32_t first = -1;
    int32_t second = -1;

    void save(BinaryWriter& writer) const override { writer(first, second); }
    void load(BinaryReader& reader) override { reader(first, second); }
};

TEST(CatalogFormat, IsWrittenByteForByte) {
    Catalog catalog;
    catalog.lastUsedSwitch = 7;
    Resource::Window window;
    window.guId = testGuid(1);
    window.name = "w";
    window.path = ".\\w.png";
    window.top = 1, window.bottom = 2, window.left = 3, window.right = 4;
    window.fillType = Resource::Window::FillType::FILL_REPEAT;
    // Neither the null pointer nor this record leaves a trace in the expected bytes; saving passes
    // over both.
    Resource::Character2DAnimSet unwritable;

    BinaryWriter writer;
    catalog.save({nullptr, &unwritable, &window}, writer, false);
    ByteBuilder expected;
    // The root body is 6 bytes, a 2 byte version and the 4 byte last used switch. With letters,
    // length and signature the root takes 5 + 4 + 2 + 6 = 17 bytes, which is why the first record
    // stands at byte 17 in the log lines below.
    expected.raw(asBytes("TAVEK")).i32(6).i16(1).i16(9).i32(7);
    // 46 is the body alone: 16 for the id, 2 and 8 for the two texts with their length bytes, 20
    // for five numbers. Length and signature are not counted.
    expected.i32(46).i16(4360).guid(testGuid(1)).text("w").text(".\\w.png").ints({1, 2, 3, 4, 1});
    EXPECT_EQ(writer.bytes(), expected.bytes);
}

TEST(CatalogFormat, EachSignatureNamesItsClass) {
    const std::pair<int16_t, const char*> rows[] = {
        {256, "GameSettings"},
        {512, "Hero"},
        {768, "Map"},
        {784, "Field"},
        {1024, "Item"},
        {1280, "Skill"},
        {1536, "BattleCommand"},
        {1792, "Event"},
        {1808, "Script"},
        {2048, "Monster"},
        {2304, "Effect"},
        {4352, "ResourceItem"},
        {4353, "Bgm"},
        {4354, "Se"},
        {4355, "MapChipOld"},
        {4356, "Character"},
        {4357, "Icon"},
        {4358, "Monster"},
        {4359, "Sprite"},
        {4360, "Window"},
        {4361, "EffectSource"},
        {4369, "MapObject"},
        {4371, "Face"},
        {4372, "Bgs"},
        {4373, "BattleBackground"},
        {4374, "MapChip"},
        {4375, "Item"},
        {4376, "MapBackground"},
        {4608, "IgnoreItem"},
    };
    for (const auto& [signature, className] : rows) {
        const auto item = Catalog::createItem(Catalog::getTypeFromSignature(signature));
        // typeid finds the dynamic type through this reference, so the file name is that of the
        // created class and not of RomItem.
        const Rom::RomItem& record = *item;
        EXPECT_EQ(Catalog::getRomFileName(typeid(record)), className + std::string(".tvr"));
        // Signatures from 4352 to 4607 give 17 here and belong to resources; 4608, IgnoreItem,
        // gives 18.
        EXPECT_EQ(dynamic_cast<Resource::ResourceItem*>(item.get()) != nullptr, signature / 256 == 17) << signature;
    }
    EXPECT_THROW(Catalog::getTypeFromSignature(4368), std::out_of_range);
}

TEST(CatalogFormat, RefusesAFileWithABadRoot) {
    // Appends a well-formed record, so an empty list afterwards shows that the file was refused
    // and did not merely hold nothing.
    const auto withRecord = [](ByteBuilder file) { return file.i32(18).i16(IGNORE).raw(head(1, "x").bytes); };
    const ByteBuilder files[] = {
        {},
        withRecord(ByteBuilder().raw(asBytes("TAVEX")).i32(6).i16(1).i16(9).i32(0)),
        withRecord(CatalogBytes(10)),
        withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(-6).i16(1)),
        ByteBuilder().raw(asBytes("TAVEK")).i32(6).u8(1),
    };
    for (const ByteBuilder& file : files) {
        Catalog catalog;
        EXPECT_EQ(catalog.load(file.bytes, NEVER), Catalog::RESULT_ERROR);
        EXPECT_THAT(catalog.getFullList(), IsEmpty());
        EXPECT_EQ(Catalog::sRomVersion, 9);
    }
}

/// The lines logged while a file of that name is read.
std::vector<std::string> linesOfLoading(Catalog& catalog, const ByteBuilder& file, std::string_view name) {
    std::vector<std::string> lines;
    Log::setListener([&](std::string_view line) { lines.emplace_back(line); });
    catalog.load(file.bytes, NEVER, name);
    // The listener refers to the local `lines`, so it must be removed before the function returns.
    Log::setListener({});
    return lines;
}

TEST(CatalogFormat, ADamagedRootIsReportedAsDamaged) {
    const auto withRecord = [](ByteBuilder file) { return file.i32(18).i16(IGNORE).raw(head(1, "x").bytes); };
    const std::string notRead = "; none of its records was read";
    // Each refused file gives one line, and the same text goes into refusedFiles().
    const std::pair<ByteBuilder, std::string> refused[] = {
        {{}, "it does not begin with \"TAVEK\"" + notRead},
        {withRecord(ByteBuilder().raw(asBytes("TAVEX")).i32(6).i16(1).i16(9).i32(0)),
         "it does not begin with \"TAVEK\"" + notRead},
        {withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(-6).i16(1)),
         "its root header is cut short or has a negative length" + notRead},
        {ByteBuilder().raw(asBytes("TAVEK")).i32(6).u8(1),
         "its root header is cut short or has a negative length" + notRead},
        // The record after it holds 24 bytes.
        {withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(31).i16(1).i16(9).i32(0)),
         "its root header is 31 bytes long, past the end of the file" + notRead},
        {withRecord(CatalogBytes(-300)), "its version -300 is below 0" + notRead},
        // Refused, so not told as well to end early.
        {withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(2).i16(1).i16(-300)),
         "its version -300 is below 0" + notRead},
    };
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(why);
        Catalog catalog;
        const std::string line = "Skill.tvr is damaged: " + why;
        EXPECT_THAT(linesOfLoading(catalog, file, "Skill.tvr"), ElementsAre(line));
        EXPECT_THAT(catalog.refusedFiles(), ElementsAre(line));
        EXPECT_THAT(catalog.getFullList(), IsEmpty());
        EXPECT_EQ(Catalog::sRomVersion, 9);
    }
    {
        // A version above the newest is refused as well, but is told apart from damage.
        Catalog catalog;
        const std::string line =
            "Skill.tvr is too new: its version 10 is above 9, the newest that this runtime reads" + notRead;
        EXPECT_THAT(linesOfLoading(catalog, withRecord(CatalogBytes(10)), "Skill.tvr"), ElementsAre(line));
        EXPECT_THAT(catalog.refusedFiles(), ElementsAre(line));
    }

    {
        // The root is 2 bytes long and holds just the version. That is reported, yet its end is
        // known, so the record after it can still be found.
        Catalog catalog;
        const std::string line = "a.tvr is damaged: its root header ends early: Unexpected end of data.";
        EXPECT_THAT(
            linesOfLoading(catalog, withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(2).i16(1).i16(9)), "a.tvr"),
            ElementsAre(line));
        EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("x")) << "the records after it are still read";
        EXPECT_THAT(catalog.refusedFiles(), IsEmpty());
        EXPECT_THAT(catalog.stoppedFiles(), ElementsAre(line));
    }
    {
        // Its length is damaged: the records are read from the last used switch on, which is a header of an unknown
        // record of 0 bytes at byte 13, and then one at byte 19 that runs past the end.
        Catalog catalog;
        const std::string line = "a.tvr is damaged: its root header ends early: Unexpected end of data.";
        // The header at byte 13 takes four zeros as its length and the low half of 18 as its
        // signature. The next length is then made of the high half of 18 and the 4608 after it,
        // 0x12000000, far past the end.
        const ByteBuilder file = withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(2).i16(1).i16(9).i32(0));
        EXPECT_THAT(linesOfLoading(catalog, file, "a.tvr"), ElementsAre(line));
        EXPECT_THAT(catalog.getFullList(), IsEmpty());
        EXPECT_THAT(catalog.refusedFiles(), IsEmpty());
        EXPECT_THAT(catalog.stoppedFiles(), ElementsAre(line));
    }
    Catalog catalog;
    // 30 is the 6 real bytes of the root and the 24 of the record, so the body ends exactly with
    // the file; one more is refused above. Version 0 is accepted too, as the limit is below 0.
    const ByteBuilder withinTheFile = withRecord(ByteBuilder().raw(asBytes("TAVEK")).i32(30).i16(1).i16(0).i32(0));
    EXPECT_THAT(linesOfLoading(catalog, withinTheFile, "a.tvr"), IsEmpty()) << "a root body may fill the file";
    EXPECT_THAT(catalog.refusedFiles(), IsEmpty());
}

TEST(CatalogFormat, SaysWhereTheDataEndsTooSoon) {
    struct Case {
        ByteBuilder file;
        std::string line;
        /// Whether the file is read no further.
        bool stops = false;
    };
    // Byte 17 is the first record and byte 41 the second, after 6 bytes of header and 18 of body.
    // Damage inside a body whose length fits the file is reported without stopping; a length that
    // is negative or too large, or a header cut short, stops the reading.
    const Case cases[] = {
        {CatalogBytes().i32(1000).i16(IGNORE).raw(head(1, "long").bytes).i32(18).i16(IGNORE).raw(head(2, "lost").bytes),
         "Hero.tvr, the IgnoreItem record at byte 17 is 1000 bytes long, past the end of the file; the rest of the "
         "file "
         "was not read",
         true},
        {CatalogBytes().record(IGNORE, ByteBuilder().guid(testGuid(2))),
         "Hero.tvr, IgnoreItem at byte 17: Unexpected end of data."},
        {CatalogBytes().record(IGNORE, head(1, "a")).record(IGNORE, ByteBuilder().guid(testGuid(2))),
         "Hero.tvr, IgnoreItem at byte 41: Unexpected end of data."},
        {CatalogBytes().u8(1).u8(2).u8(3), "Hero.tvr, the record header at byte 17: Unexpected end of data.", true},
        {CatalogBytes().i32(-1).i16(IGNORE).raw(head(1, "after").bytes),
         "Hero.tvr, the record at byte 17 has a negative length; the rest of the file was not read", true},
        // One line for a record cut short, though its reading too ends early.
        {CatalogBytes().i32(1000).i16(SCRIPT).raw(head(3, "cut").i32(0).i32(5).bytes),
         "Hero.tvr, the Script record at byte 17 is 1000 bytes long, past the end of the file; the rest of the file "
         "was not read",
         true},
        {CatalogBytes().i32(1000).i16(4354).raw(head(3, "cut").text(".\\res\\c").bytes),
         "Hero.tvr, the Se record at byte 17 is 1000 bytes long, past the end of the file; the rest of the file was "
         "not read",
         true},
        {CatalogBytes().record(SCRIPT, head(3, "two\nlines").i32(5)),
         "Hero.tvr, Script \"two?lines\" at byte 17: Unexpected end of data."},
        {CatalogBytes().record(4352, head(4, "bad DLC").text("dlc:short")),
         "Hero.tvr, ResourceItem \"bad DLC\" at byte 17: Malformed DLC path: dlc:short"},
    };
    for (const auto& [file, expected, stops] : cases) {
        SCOPED_TRACE(expected);
        Catalog catalog;
        EXPECT_THAT(linesOfLoading(catalog, file, "Hero.tvr"), ElementsAre(expected));
        EXPECT_THAT(catalog.refusedFiles(), IsEmpty());
        EXPECT_EQ(catalog.stoppedFiles(), stops ? std::vector{expected} : std::vector<std::string>());
    }
}

TEST(CatalogFormat, OldFilesPutTheNameBeforeTheGuid) {
    Catalog catalog;
    // Version 5 has the name first and version 6 the id, so the version in the root decides how a
    // body is read.
    catalog.load(CatalogBytes(5).record(IGNORE, ByteBuilder().text("five").guid(testGuid(5))).bytes, NEVER);
    EXPECT_EQ(catalog.romVersion, 5);
    EXPECT_EQ(Catalog::sRomVersion, 9);
    catalog.load(CatalogBytes(6).record(IGNORE, head(6, "six")).bytes, NEVER);
    EXPECT_EQ(catalog.getItemFromName<Rom::RomItem>("five")->guId, testGuid(5));
    EXPECT_EQ(catalog.getItemFromName<Rom::RomItem>("six")->guId, testGuid(6));
}

TEST(CatalogFormat, SkipsWhatItDoesNotKnowAndKeepsDamagedRecords) {
    CatalogBytes file;
    for (const int signature : {1, 800, 816, 4368, 4370, 999})
        file.record(signature, head(9, "skipped"));
    // Four bytes too many: the next record is found by the length, so they are passed over.
    file.record(IGNORE, head(1, "long").i32(1234));
    file.record(IGNORE, ByteBuilder().guid(testGuid(2)));
    // The six FF bytes make a damaged text length, so the name stays empty but the record is kept.
    file.record(IGNORE, ByteBuilder().guid(testGuid(3)).raw(Bytes(6, 0xFF)));
    file.record(4352, head(4, "bad DLC").text("dlc:short"));
    // A negative length ends the reading, and the record after it is lost without turning the
    // result into an error.
    file.record(IGNORE, head(5, "last")).i32(-1).i16(IGNORE).raw(head(6, "after a negative length").bytes);

    Catalog catalog;
    EXPECT_EQ(catalog.load(file.bytes, NEVER), Catalog::RESULT_NOERROR);
    EXPECT_THAT(namesOf(catalog.getFullList()), ElementsAre("long", "", "", "bad DLC", "last"));
}

TEST(CatalogFormat, TheMissingBytesOfACutRecordReadAsZeros) {
    GameFolder game;
    game.touch({"a.png"});
    game.open();
    const ByteBuilder body = head(1, "cut").text(".\\a.png").i32(5).u8(6);
    const auto loadClaiming = [&](int64_t length) {
        Catalog catalog;
        // With the huge length the single byte 6 is filled up to the number 6 and what follows
        // reads as 0, for which getDivY() gives 1. With the true length that byte is not enough
        // for a number, and the defaults 500 and 4 remain.
        catalog.load(CatalogBytes().i32(length).i16(4356).raw(body.bytes).bytes, NEVER);
        const auto* sheet = catalog.findFirstItem<Resource::Character2DAnimSet>();
        return std::array{sheet->animationFrame, sheet->animationSpeed, sheet->getDivY()};
    };
    EXPECT_THAT(loadClaiming(INT32_MAX), ElementsAre(5, 6, 1));
    EXPECT_THAT(loadClaiming(std::ssize(body.bytes)), ElementsAre(5, 500, 4)) << "a short body leaves the defaults";
}

TEST(SubRecordChunk, ToleratesShorterAndLongerBodies) {
    // Each group opens with its length in bytes. 0 sets nothing, 4 sets `first`, 12 sets both and
    // skips the 99, and 1000 runs out of data after `first`, so `second` keeps -1.
    const Bytes bytes = ByteBuilder().ints({0, /**/ 4, 1, /**/ 12, 2, 3, 99, /**/ 1000, 4}).bytes;
    BinaryReader reader(bytes);
    const std::pair<int, int> expected[] = {{-1, -1}, {1, -1}, {2, 3}, {4, -1}};
    for (const auto& fields : expected) {
        Pair pair;
        Rom::chunk(reader, pair);
        EXPECT_EQ(std::pair(pair.first, pair.second), fields);
    }

    const Bytes negative = ByteBuilder().ints({-4, 1, 2}).bytes;
    BinaryReader damaged(negative);
    Pair pair;
    EXPECT_THROW(Rom::chunk(damaged, pair), EndOfData);

    BinaryWriter writer;
    // The failed load left the pair at its defaults, so a length of 8 and twice -1 are written.
    Rom::chunk(writer, pair);
    EXPECT_EQ(writer.bytes(), ByteBuilder().ints({8, -1, -1}).bytes);
}

TEST(RomItem, ACopyTakesTheIdentityOfItsSource) {
    const Rom::IgnoreItem source("source");
    const auto copy = Rom::RomItem::Clone<Rom::IgnoreItem>(&source);
    // A null source must leave the copy as it is.
    copy->copyFrom(nullptr);
    EXPECT_EQ(copy->guId, source.guId);
    EXPECT_EQ(copy->name, "source");
}

class DamagedCatalog : public testing::Test {
protected:
    /// Far above anything that these few kilobytes describe, the largest map grid included.
    static constexpr size_t SANE_SIZE = 1 << 20;

    DamagedCatalog() {
        addEveryRecordType(game);
        game.open();
    }

    /// Writing the records out again measures how much the load made of the file.
    static size_t sizeOnceLoaded(const ByteBuilder& file) {
        Catalog catalog;
        catalog.load(file.bytes, NEVER);
        BinaryWriter writer;
        catalog.save(writer);
        return writer.bytes().size();
    }

    GameFolder game;
};

TEST_F(DamagedCatalog, CutAtAnyByteKeepsTheRecordsBeforeTheCut) {
    CatalogBytes file;
    std::vector<std::pair<size_t, const Rom::RomItem*>> recordEnds;
    for (const Rom::RomItem* record : game.authored.getFullList()) {
        BinaryWriter body;
        record->save(body);
        file.record(Catalog::getSignatureFromType(typeid(*record)), {body.bytes()});
        // Taken after the append, so it is the number of bytes that a cut file needs to hold this
        // record whole.
        recordEnds.emplace_back(file.bytes.size(), record);
    }
    for (size_t size = 0; size <= file.bytes.size(); ++size) {
        Catalog catalog;
        catalog.load(ByteView(file.bytes).first(size), NEVER);
        // Records that end past the cut are not checked; they may be missing or partly filled.
        for (const auto& [end, record] : recordEnds)
            ASSERT_TRUE(end > size || catalog.getItemFromGuid(record->guId, true)) << record->name << " at " << size;
    }
}

TEST_F(DamagedCatalog, HostileCountsMakeNothingLarge) {
    for (const Rom::RomItem* record : game.authored.getFullList()) {
        BinaryWriter writer;
        record->save(writer);
        const ByteView body = writer.bytes();
        // Each position is tried, whether or not a count is stored there. Writing offset + 4 on
        // the left keeps the test right for bodies shorter than four bytes, where size() - 4 would
        // wrap around.
        for (size_t offset = 0; offset + 4 <= body.size(); ++offset) {
            for (const int32_t count : {INT32_MAX, INT32_MIN, -1}) {
                // The record claims 2 GB, so that reading past its stored bytes never fails by itself.
                CatalogBytes file;
                file.i32(INT32_MAX).i16(Catalog::getSignatureFromType(typeid(*record)));
                // Four bytes are replaced, not inserted, so the fields behind them keep their
                // places.
                file.raw(body.first(offset)).i32(count).raw(body.subspan(offset + 4));
                ASSERT_LT(sizeOnceLoaded(file), SANE_SIZE) << record->name << " with " << count << " at " << offset;
            }
        }
    }
}

} // namespace
} // namespace Tavek::Common
