/*
 * Appends values to the buffer in the form that BinaryReader takes.
 */
#include "core/BinaryWriter.h"

#include "core/Text.h"

namespace Tavek {

void BinaryWriter::writeBytes(ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::writeString(std::string_view anyText) {
    const std::string text = Text::toValidUtf8(anyText);
    // Measured after the repair, which can change the size.
    size_t length = text.size();
    // The cast keeps the low eight bits: 300 becomes 0xAC, 0x02.
    for (; length >= 0x80; length >>= 7)
        as<uint8_t>(length | 0x80);
    as<uint8_t>(length);
    writeBytes(asBytes(text));
}

void BinaryWriter::writeCounted(ByteView body) {
    as<int32_t>(body.size());
    writeBytes(body);
}

} // namespace Tavek
