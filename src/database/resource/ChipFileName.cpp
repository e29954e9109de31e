/*
 * Splits a chip's file name at its underscores into number, name and property marks.
 */
#include "database/resource/ChipFileName.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek::Common::Resource {

std::optional<ChipFileName> ChipFileName::parse(std::string_view fileName) {
    const size_t separator = fileName.find('_');
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::string_view head = fileName.substr(0, separator);
    const std::string_view tail = fileName.substr(separator + 1);
    // The name ends at the second underscore, or at the dot when there is none.
    const size_t nameEnd = Text::contains(tail, "_") ? tail.find('_') : tail.find('.');
    if (nameEnd == std::string_view::npos)
        throw FormatError("Malformed chip file name: " + std::string(fileName));

    const std::optional<int32_t> number = parseInt(head);
    // In "12_grass_sq.png" the marks are sought in "grass_sq.png". Without a number,
    // "grass_sq.png" is searched whole, because the tail "sq.png" has lost the underscore that
    // "_sq" needs.
    const std::string_view marks = number ? tail : fileName;
    return ChipFileName{
        .number = number,
        .name = std::string(number ? tail.substr(0, nameEnd) : head),
        .walkable = !Text::contains(marks, "_uw"),
        .squareShape = Text::contains(marks, "_sq"),
        .liquid = Text::contains(marks, "_lq"),
        .wave = Text::contains(marks, "_wv"),
        .stair = Text::contains(marks, "_st"),
        .slope = Text::contains(marks, "_sl"),
    };
}

} // namespace Tavek::Common::Resource
