#pragma once

#include <optional>
#include <type_traits>

#include "database/rom/RomItem.h"

// What the records' layouts share. A layout is a function of an archive and a record, which is const when writing.

namespace Tavek::Common::Rom {

template <class Archive>
constexpr bool isReader = std::remove_cvref_t<Archive>::reading;

/// Calls `readEntry` that many times, but not past the stored bytes.
void readEntries(BinaryReader& reader, int32_t count, auto readEntry) {
    for (int32_t i = 0; i < count; ++i) {
        reader.requireStoredBytes();
        readEntry();
    }
}

/// The same, reading the count first.
void readEntries(BinaryReader& reader, auto readEntry) {
    readEntries(reader, reader.read<int32_t>(), readEntry);
}

/// A chunk that the format always has: an absent part is written with its defaults, and reading makes a new one.
template <class Part>
void requiredChunk(BinaryWriter& writer, const std::optional<Part>& part) {
    chunk(writer, part.value_or(Part()));
}

template <class Part>
void requiredChunk(BinaryReader& reader, std::optional<Part>& part) {
    part = Part();
    chunk(reader, *part);
}

/// A flag, then the chunk if the part is present.
void optionalChunk(auto& io, auto& part) {
    bool present = part.has_value();
    io(present);
    if (present)
        requiredChunk(io, part);
}

/// A field that is no longer used: written as its zero, and dropped when read.
template <class Stored>
void reserved(auto& io) {
    Stored value{};
    io(value);
}

/// A new part with its defaults, or none.
template <class Part>
void resetPart(std::optional<Part>& part, bool present) {
    part = present ? std::optional(Part()) : std::nullopt;
}

} // namespace Tavek::Common::Rom
