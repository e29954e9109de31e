/*
 * Walks the pages of an Ogg file just far enough to gather its second packet, then searches the
 * comments in it for the loop tags. The take functions shorten the view they are given, so the
 * order of the calls is the order of the fields. Truncated input yields shorter or empty pieces
 * instead of errors.
 */
#include "host/assets/OggLoopTags.h"

#include <string>
#include <string_view>

#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek::Host {

namespace {

constexpr std::string_view PAGE_MARK = "OggS";
constexpr size_t SEGMENT_COUNT_OFFSET = 26;
constexpr size_t FULL_SEGMENT = 255;
constexpr int COMMENT_PACKET = 1;
constexpr std::string_view COMMENT_MARK = "\x03vorbis";

/// Cuts up to `count` bytes off the front.
std::string_view take(std::string_view& data, size_t count) {
    const std::string_view front = data.substr(0, count);
    data.remove_prefix(front.size());
    return front;
}

// Lowest byte first: the bytes 10 01 in hex give 16 + 256 = 272. Bytes missing at the end count as
// zero. At most four fit the result.
uint32_t takeNumber(std::string_view& data, size_t byteCount) {
    uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : take(data, byteCount)) {
        value |= uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

std::string_view takeText(std::string_view& data) {
    return take(data, takeNumber(data, sizeof(uint32_t)));
}

/// Joins the comment packet, which may be spread over several pages.
std::string commentPacket(std::string_view file) {
    std::string packet;
    int packetIndex = 0;
    while (packetIndex <= COMMENT_PACKET && take(file, SEGMENT_COUNT_OFFSET).starts_with(PAGE_MARK)) {
        // The size table is cut off before the loop starts, which leaves the file view at the
        // first segment.
        for (const unsigned char size : take(file, takeNumber(file, 1))) {
            const std::string_view segment = take(file, size);
            if (packetIndex == COMMENT_PACKET)
                packet += segment;
            // A full segment means that the packet goes on, even onto the next page. 600 bytes are
            // stored as 255, 255 and 90, and 510 bytes as 255, 255 and 0.
            if (size < FULL_SEGMENT)
                ++packetIndex;
        }
    }
    return packet;
}

std::optional<int32_t> numberTag(std::string_view packet, std::string_view keyAndEquals) {
    if (take(packet, COMMENT_MARK.size()) != COMMENT_MARK)
        return std::nullopt;
    takeText(packet); // the encoder's name
    // The count comes from the file and may be far too large, so running out of data ends the loop
    // too.
    for (uint32_t left = takeNumber(packet, sizeof(uint32_t)); left > 0 && !packet.empty(); --left) {
        std::string_view comment = takeText(packet);
        // Taking the key off leaves just the value: "LOOPSTART=1000" becomes "1000". The first
        // match decides.
        if (Text::toLower(take(comment, keyAndEquals.size())) == keyAndEquals)
            return parseInt(comment);
    }
    return std::nullopt;
}

} // namespace

std::optional<LoopPoints> readOggLoopTags(ByteView file) {
    const std::string packet = commentPacket(asText(file));
    const std::optional<int32_t> start = numberTag(packet, "loopstart=");
    if (!start || *start < 0)
        return std::nullopt;
    const int32_t length = numberTag(packet, "looplength=").value_or(0);
    // The subtraction cannot overflow, as the start is not negative here, and it keeps the sum
    // below in range. An unusable length still leaves a loop to the end of the sound.
    if (length <= 0 || length > INT32_MAX - *start)
        return LoopPoints{.start = *start};
    return LoopPoints{*start, *start + length};
}

} // namespace Tavek::Host
