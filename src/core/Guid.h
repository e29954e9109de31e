#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavek {

/// The identity of a record. The default, all zero, means "none".
struct Guid {
    /// In file order: the first three groups of the text form are little-endian.
    std::array<uint8_t, 16> bytes{};

    /// Reads the 36-character hyphenated form, in either case.
    static std::optional<Guid> tryParse(std::string_view text);
    /// The same, throwing FormatError.
    static Guid parse(std::string_view text);

    /// A new GUID from a generator of its own, so that making records never disturbs the game's dice.
    static Guid newGuid();
    /// The host seeds the generator at the start of a run.
    static void seedGenerator(uint64_t seed);

    bool empty() const { return *this == Guid{}; }
    std::string toString() const;

    friend bool operator==(const Guid& a, const Guid& b) { return std::memcmp(&a.bytes, &b.bytes, 16) == 0; }
    friend auto operator<=>(const Guid&, const Guid&) = default;
};

} // namespace Tavek

template <>
struct std::hash<Tavek::Guid> {
    size_t operator()(const Tavek::Guid& guid) const noexcept {
        uint64_t halves[2];
        std::memcpy(halves, guid.bytes.data(), sizeof halves);
        return halves[0] ^ (halves[1] * 0x9E3779B97F4A7C15);
    }
};
