/*
 * Makes GUIDs and converts them to and from text. New ones come from one process-wide generator,
 * so the same seed gives the same sequence.
 */
#include "core/Guid.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Random.h"
#include "core/RunReset.h"

namespace Tavek {
namespace {

// Initialized at compile time, so it is ready before other files' static initializers run.
constinit Random generator;

const RunReset reset(RunReset::Layer::Core, [] { generator = Random(); });

} // namespace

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
    // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

void Guid::seedGenerator(uint64_t seed) {
    generator = Random(seed);
}

std::string Guid::toString() const {
    // The zero text supplies the hyphens; each byte overwrites just its own two digits, bytes[0]
    // at offset 6.
    std::string text(EMPTY_TEXT);
    for (size_t i = 0; i < TEXT_OFFSETS.size(); ++i)
        fmt::format_to(text.data() + TEXT_OFFSETS[i], "{:02x}", bytes[i]);
    return text;
}

} // namespace Tavek
