/*
 * Converts between bytes and base64 text through a bit buffer. New bits enter at the low end, and
 * pending counts those not yet put out. Older bits run off the top of the 32, which does no harm
 * because only the pending ones are read.
 */
#include "shell/gamedata/Base64.h"

#include "core/Errors.h"

namespace Tavek::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PADDING = '=';
constexpr size_t GROUP_LENGTH = 4;
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;

std::string_view withoutPadding(std::string_view text) {
    // Stops after two signs; a third stays in the text and decode refuses it, as it is not in the
    // alphabet.
    for (int i = 0; i < 2 && text.ends_with(PADDING); ++i)
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string encode(ByteView bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << BYTE_BITS | byte;
        // The remainder by 64 keeps the low six bits. The single byte 77 gives 77 >> 2 = 19, "T",
        // and leaves two bits pending.
        for (pending += BYTE_BITS; pending >= DIGIT_BITS; pending -= DIGIT_BITS)
            text += ALPHABET[(bits >> (pending - DIGIT_BITS)) % ALPHABET.size()];
    }
    // The rest is filled up with zero bits: 77 << 4 leaves 16 modulo 64, "Q", and the padding
    // makes it "TQ==".
    if (pending > 0)
        text += ALPHABET[(bits << (DIGIT_BITS - pending)) % ALPHABET.size()];
    while (text.size() % GROUP_LENGTH != 0)
        text += PADDING;
    return text;
}

Bytes decode(std::string_view text) {
    // Empty text passes and gives no bytes.
    if (text.size() % GROUP_LENGTH != 0)
        throw FormatError("Base64 text ends in the middle of a group.");
    Bytes bytes;
    uint32_t bits = 0;
    int pending = 0;
    for (const char digit : withoutPadding(text)) {
        const size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos)
            throw FormatError("The text is not base64.");
        bits = bits << DIGIT_BITS | static_cast<uint32_t>(value);
        pending += DIGIT_BITS;
        if (pending >= BYTE_BITS) {
            // "TQ==" holds 19 and 16, so bits is 1232 with 12 pending, and 1232 >> 4 gives 77
            // back. The four bits left over are dropped.
            pending -= BYTE_BITS;
            bytes.push_back(static_cast<uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

} // namespace Tavek::Base64
