/*
 * Looks for a leading mark, strips it, and hands the rest to one decoder that either repairs UTF-8
 * or joins byte pairs into UTF-16 units for conversion.
 */
#include "database/TextFile.h"

#include "core/Text.h"

namespace Tavek::Common {

namespace {

using Encoding = FileUtil::Encoding;

constexpr std::pair<std::string_view, Encoding> BYTE_ORDER_MARKS[] = {
    {"\xEF\xBB\xBF", Encoding::UTF8},
    {"\xFF\xFE", Encoding::UTF16_LE},
    {"\xFE\xFF", Encoding::UTF16_BE},
};

std::string decode(ByteView bytes, Encoding encoding) {
    if (encoding == Encoding::UTF8)
        return Text::toValidUtf8(asText(bytes));
    // The place of the high byte in a pair: little-endian 41 00 becomes 0x0041, the letter A.
    const size_t high = encoding == Encoding::UTF16_LE ? 1 : 0;
    std::u16string units;
    // An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i + high] << 8 | bytes[i + 1 - high]));
    return Text::toUtf8(units);
}

} // namespace

std::string decodeTextFile(ByteView bytes, Encoding encoding) {
    for (const auto& [mark, markedEncoding] : BYTE_ORDER_MARKS) {
        if (asText(bytes).starts_with(mark))
            return decode(ByteView(bytes).subspan(mark.size()), markedEncoding);
    }
    return decode(bytes, encoding);
}

} // namespace Tavek::Common
