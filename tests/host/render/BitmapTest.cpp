/*
 * Checks PNG decoding against files built byte by byte, so the decoder is not judged by what the
 * encoder writes. PngFile::bytes joins signature, header, extra chunks, pixel data and end; chunk
 * adds length and CRC, and stored wraps the rows in zlib without compressing them. One small file
 * is then cut, altered and given false sizes, and must decode to nothing. Only the last test uses
 * encodePng, for a round trip.
 */
#include "host/render/Bitmap.h"

#include <gmock/gmock.h>

#include "core/Bytes.h"
#include "support/Pictures.h"

namespace Tavek::Host {
namespace {

using testing::ElementsAreArray;

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes bigEndian(uint32_t value) {
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

// The CRC covers the type and the body but not the length, which is therefore put in front at the
// end.
Bytes chunk(std::string_view type, const Bytes& body) {
    const Bytes summed = Bytes(type.begin(), type.end()) + body;
    uint32_t crc = ~0u;
    for (const uint8_t byte : summed) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return bigEndian(body.size()) + summed + bigEndian(~crc);
}

/// A zlib stream of one stored block.
Bytes stored(const Bytes& data) {
    // The Adler-32 sums. The single size byte below limits the data to 255 bytes, so low is at
    // most 1 + 255 * 255 = 65026 and needs no reduction modulo 65521; high can pass it and is
    // reduced on return.
    uint32_t low = 1, high = 0;
    for (const uint8_t byte : data)
        high += low += byte;
    const auto size = static_cast<uint8_t>(data.size());
    return Bytes{0x78, 0x01, 0x01, size, 0, uint8_t(~size), 0xff} + data + bigEndian(high % 65521 << 16 | low);
}

enum ColorType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

/// A PNG file spelt out by hand. Each row starts with its filter, 0.
struct PngFile {
    ColorType type;
    uint8_t depth;
    Bytes rows;
    Bytes extraChunks;
    bool interlaced = false;
    uint32_t side = 2;

    Bytes bytes() const {
        return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'} +
               chunk("IHDR", bigEndian(side) + bigEndian(side) + Bytes{depth, type, 0, 0, interlaced}) + extraChunks +
               chunk("IDAT", stored(rows)) + chunk("IEND", {});
    }
};

const PngFile rgba{Rgba, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 0}};

TEST(Png, ReadsEveryKindOfFileAsStraightRgba) {
    // Packed pixels start at the top bits: 0b0001'0000 holds the indices 0 and 1. Interlaced, a
    // picture of 2 by 2 arrives as pixel (0, 0), then (1, 0), then the whole second row, each part
    // with a filter byte.
    const struct {
        const char* name;
        PngFile file;
        std::vector<Color> pixels;
    } cases[] = {
        {"rgba", rgba, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 0}}},
        {"palette of 2 bits with transparency",
         {Palette,
          2,
          {0, 0b0001'0000, 0, 0b1000'0000},
          chunk("PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}) + chunk("tRNS", {0, 128})},
         {{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90}, {10, 20, 30, 0}}},
        {"grey of 1 bit",
         {Grey, 1, {0, 0b1000'0000, 0, 0b0100'0000}},
         {Colors::White, Colors::Black, Colors::Black, Colors::White}},
        {"grey with alpha",
         {GreyAlpha, 8, {0, 10, 1, 20, 2, 0, 30, 3, 40, 4}},
         {{10, 10, 10, 1}, {20, 20, 20, 2}, {30, 30, 30, 3}, {40, 40, 40, 4}}},
        {"16 bits, whose gamma is ignored",
         {Grey, 16, {0, 0, 0, 0x40, 0x40, 0, 0x80, 0x80, 0xff, 0xff}, chunk("gAMA", bigEndian(100'000))},
         {Colors::Black, {64, 64, 64}, {128, 128, 128}, Colors::White}},
        {"interlaced",
         {Rgb, 8, {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}, {}, true},
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
    };
    for (const auto& [name, file, pixels] : cases) {
        const std::optional<Bitmap> picture = decodePng(file.bytes());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 2) << name;
        EXPECT_THAT(picture->pixels, ElementsAreArray(pixels)) << name;
    }
}

TEST(Png, ADamagedFileGivesNothing) {
    const Bytes whole = rgba.bytes();
    const size_t endChunkSize = 12;
    for (size_t size = 0; size < whole.size() - endChunkSize; ++size)
        EXPECT_FALSE(decodePng(std::span(whole).first(size))) << "cut to " << size;

    Bytes flipped = whole;
    // The first pixel's alpha: before it stand 8 bytes of signature, 25 of IHDR, 8 of IDAT's
    // length and type, 7 of zlib framing, the filter and three colours. Its checksums no longer
    // match.
    flipped[52] ^= 1;
    EXPECT_FALSE(decodePng(flipped));

    for (const uint32_t side : {0u, 3u, 16'000u, 2'000'000'000u}) {
        PngFile liar = rgba;
        liar.side = side;
        EXPECT_FALSE(decodePng(liar.bytes())) << "claims a side of " << side;
    }
}

TEST(Png, WhatIsWrittenReadsBack) {
    const Bitmap picture =
        Testing::blocks(3, {Colors::Red, {1, 2, 3, 4}, Colors::Blue, {9, 8, 7, 0}, {}, Colors::White});
    EXPECT_EQ(decodePng(encodePng(picture)), picture);
}

} // namespace
} // namespace Tavek::Host
