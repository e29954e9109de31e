/*
 * Takes values from a view with two ends, the stored bytes and the claimed length: between them
 * numbers read as zeros, past the second they throw.
 */
#include "core/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/Errors.h"
#include "core/Text.h"

namespace Tavek {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

ByteView BinaryReader::readBytes(size_t count) {
    count = std::min(count, remaining());
    // With 10 bytes stored of a claimed 16, reading 6 at position 8 gives 2 and moves to 14.
    const ByteView bytes = stored.subspan(std::min(cursor, stored.size()), std::min(count, storedRemaining()));
    cursor += count;
    return bytes;
}

void BinaryReader::readRaw(void* target, size_t size) {
    if (size > remaining()) {
        cursor = end;
        throw EndOfData();
    }
    auto* out = static_cast<uint8_t*>(target);
    std::fill(std::ranges::copy(readBytes(size), out).out, out + size, 0);
}

Guid BinaryReader::readGuid() {
    Guid guid;
    if (remaining() >= guid.bytes.size())
        readRaw(guid.bytes.data(), guid.bytes.size());
    else
        cursor = end;
    return guid;
}

size_t BinaryReader::readStringLength() {
    uint64_t length = 0;
    // Up to five groups of seven bits, lowest first: 0xAC 0x02 is 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = read<uint8_t>();
        length |= uint64_t{group & 0x7Fu} << shift;
        // A last group that takes the length past int32 ends in the throw.
        if (group < 0x80 && length <= std::numeric_limits<int32_t>::max())
            return length;
    }
    throw EndOfData("Malformed string length.");
}

std::string BinaryReader::ReadString() {
    const size_t length = readStringLength();
    // Must be tested before readBytes moves the cursor and changes remaining().
    const bool fits = length <= remaining();
    const ByteView bytes = readBytes(length);
    if (!fits)
        throw EndOfData();
    return Text::toValidUtf8(asText(bytes));
}

void BinaryReader::requireStoredBytes() const {
    if (storedRemaining() == 0)
        throw EndOfData();
}

} // namespace Tavek
