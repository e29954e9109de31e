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

    static constexpr std::string_view EMPTY_TEXT = "00000000-0000-0000-0000-000000000000";
    /// Where the two digits of each stored byte stand in the text form.
    static constexpr std::array<size_t, 16> TEXT_OFFSETS = {6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};

    /// Reads the 36-character hyphenated form, in either case.
    static constexpr std::optional<Guid> tryParse(std::string_view text);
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

constexpr std::optional<Guid> Guid::tryParse(std::string_view text) {
    if (text.size() != EMPTY_TEXT.size() || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return std::nullopt;
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    Guid guid;
    for (size_t i = 0; i < TEXT_OFFSETS.size(); ++i) {
        const int high = digit(text[TEXT_OFFSETS[i]]);
        const int low = digit(text[TEXT_OFFSETS[i] + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        guid.bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return guid;
}

/// A GUID written out in the source, which can be a constant.
constexpr Guid operator""_guid(const char* text, size_t length) {
    return Guid::tryParse({text, length}).value();
}

} // namespace Tavek

template <>
struct std::hash<Tavek::Guid> {
    size_t operator()(const Tavek::Guid& guid) const noexcept {
        uint64_t halves[2];
        std::memcpy(halves, guid.bytes.data(), sizeof halves);
        return halves[0] ^ (halves[1] * 0x9E3779B97F4A7C15);
    }
};
