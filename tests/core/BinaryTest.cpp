/*
 * Checks how values are laid out as bytes and what the reader does when bytes are missing or
 * damaged. Strings and lists must raise EndOfData when they are cut off, while a single number is
 * filled up with zeros.
 */
#include <gtest/gtest.h>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Errors.h"
#include "support/ByteBuilder.h"

namespace Tavek {
namespace {

using Testing::ByteBuilder;

struct Layout {
    enum class Kind : int32_t { Small, Large };

    int16_t count = 0;
    float scale = 0;
    bool visible = false;
    Kind kind = Kind::Small;
    std::string name;
    std::vector<int32_t> marks;

    // One list of fields serves both directions: `io` is a writer when the layout is saved and a
    // reader when it is loaded, so the two cannot drift apart.
    template <class Archive>
    void fields(Archive& io) {
        io(count, scale, visible);
        io.template as<uint8_t>(kind);
        io(name);
        io.list(marks);
    }
    bool operator==(const Layout&) const = default;
};

TEST(Binary, OneLayoutReadsAndWritesTheSameBytes) {
    // FE FF is -2 with the low byte first, 00 00 C0 3F is 1.5, and `kind` takes one byte despite
    // its int32_t type.
    const Bytes bytes = {0xFE, 0xFF, 0, 0, 0xC0, 0x3F, 1, 1, 2, 'h', 'i', 1, 0, 0, 0, 4, 3, 2, 1};
    const Layout layout{-2, 1.5f, true, Layout::Kind::Large, "hi", {0x01020304}};

    BinaryWriter writer;
    writer(layout);
    EXPECT_EQ(writer.bytes(), bytes);
    EXPECT_EQ(BinaryReader(bytes).read<Layout>(), layout);
}

TEST(Binary, LongStringsHaveALengthOfSeveralGroups) {
    const std::string text(128, 'x');
    // 128 needs two groups of seven bits: 0x80 holds the low zeros and a mark that more follows,
    // 0x01 adds 1 × 128.
    const Bytes bytes = ByteBuilder().u8(0x80).u8(0x01).raw(asBytes(text)).bytes;

    BinaryWriter writer;
    writer(text);
    EXPECT_EQ(writer.bytes(), bytes);
    EXPECT_EQ(BinaryReader(bytes).ReadString(), text);
}

TEST(Binary, DamagedStringsAreTheEndOfTheData) {
    for (const Bytes& bytes : {Bytes{5, 'a'}, Bytes{0x80}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}, Bytes(9, 0xFF)})
        EXPECT_THROW(BinaryReader(bytes).ReadString(), EndOfData);
}

TEST(Binary, CutOffDataReadsAsZerosButEndsAList) {
    // A count of two billion precedes five bytes. They give 7 and a 9 filled up with zeros; what
    // was read stays in the list.
    const Bytes bytes = ByteBuilder().i32(2'000'000'000).i32(7).u8(9).bytes;
    BinaryReader reader(bytes, 2'000'000'000);

    std::vector<int32_t> items;
    EXPECT_THROW(reader.list(items), EndOfData);
    EXPECT_EQ(items, (std::vector{7, 9}));
    EXPECT_EQ(reader.read<int64_t>(), 0);
}

TEST(Guid, TextAndBytesAgree) {
    // The first three groups are stored low byte first, the last eight bytes in the order of the
    // text.
    const Guid guid{{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}};
    EXPECT_EQ(guid.toString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::parse("00112233-4455-6677-8899-AABBCCDDEEFF"), guid);
    EXPECT_THROW(Guid::parse("00112233-4455-6677-8899-aabbccddeefg"), FormatError);
    EXPECT_THROW(Guid::parse("00112233"), FormatError);
    EXPECT_TRUE(BinaryReader(ByteView(guid.bytes).first(15)).readGuid().empty());
}

} // namespace
} // namespace Tavek
