#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Bytes.h"
#include "core/Guid.h"

namespace Tavek {

/// Writes little-endian values into a buffer of its own: the writing half of an archive (see BinaryReader).
class BinaryWriter {
public:
    static constexpr bool reading = false;

    const Bytes& bytes() const { return buffer; }
    /// A writer writes the newest form, with every optional field.
    static constexpr bool hasMore() { return true; }

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            writeBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            writeString(value);
        else // A layout is not const because the reader shares it; writing leaves the object as it is.
            const_cast<T&>(value).fields(*this);
    }
    template <class T, size_t N>
    void write(const std::array<T, N>& values) {
        for (const T& value : values)
            write(value);
    }
    void write(const Guid& value) { writeBytes(value.bytes); }
    void writeBytes(ByteView bytes);
    /// Invalid sequences become U+FFFD, so that what is written can always be read.
    void writeString(std::string_view text);
    /// An int32 byte count, then the body.
    void writeCounted(ByteView body);

    template <class... T>
    void operator()(const T&... values) {
        (write(values), ...);
    }

    template <class Stored, class T>
    void as(const T& value) {
        write(static_cast<Stored>(value));
    }

    template <class Count = int32_t, class Items, class Entry>
    void list(Items& items, Entry entry) {
        as<Count>(items.size());
        for (auto&& item : items)
            entry(item);
    }
    template <class Count = int32_t, class T>
    void list(const std::vector<T>& items) {
        list<Count>(items, [this](const T& item) { write(item); });
    }

private:
    Bytes buffer;
};

} // namespace Tavek
