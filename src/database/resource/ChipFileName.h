#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavek::Common::Resource {

/// What a chip image's file name spells in older games: "12_grass_sq.png", or without a number "grass_sq.png".
struct ChipFileName {
    static constexpr int32_t ARTIFACT_INDEX_OFFSET = 100;

    std::optional<int32_t> number;
    std::string name;
    bool walkable = true;
    bool squareShape = false;
    bool liquid = false;
    bool wave = false;
    bool stair = false;
    bool slope = false;

    /// Nothing for a name without a "_". Throws `FormatError` when neither "_" nor "." follows the first.
    static std::optional<ChipFileName> parse(std::string_view fileName);
};

} // namespace Tavek::Common::Resource
