#include "core/Guid.h"

#include <charconv>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Random.h"

namespace Tavek {
namespace {

constexpr std::string_view EMPTY_TEXT = "00000000-0000-0000-0000-000000000000";
/// Where the two digits of each stored byte stand in the text form.
constexpr std::array<size_t, 16> TEXT_OFFSETS = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};

constinit Random generator;

} // namespace

std::optional<Guid> Guid::tryParse(std::string_view text) {
    if (text.size() != EMPTY_TEXT.size() || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    Guid guid;
    for (size_t i = 0; i < TEXT_OFFSETS.size(); ++i) {
        const char* digits = text.data() + TEXT_OFFSETS[i];
        if (std::from_chars(digits, digits + 2, guid.bytes[i], 16).ptr != digits + 2)
            return std::nullopt;
    }
    return guid;
}

Guid Guid::parse(std::string_view text) {
    if (const auto guid = tryParse(text))
        return *guid;
    throw FormatError(fmt::format("Not a GUID: {}", text));
}

Guid Guid::newGuid() {
    const uint64_t halves[] = {generator.nextBits(), generator.nextBits()};
    Guid guid;
    std::memcpy(guid.bytes.data(), halves, sizeof halves);
    // Version 4, variant 1: a random GUID, and never the empty one.
    guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

void Guid::seedGenerator(uint64_t seed) {
    generator = Random(seed);
}

std::string Guid::toString() const {
    std::string text(EMPTY_TEXT);
    for (size_t i = 0; i < TEXT_OFFSETS.size(); ++i)
        fmt::format_to(text.data() + TEXT_OFFSETS[i], "{:02x}", bytes[i]);
    return text;
}

} // namespace Tavek
