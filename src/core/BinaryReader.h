#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Bytes.h"
#include "core/Guid.h"

namespace Tavek {

/// Reads little-endian values from bytes that it does not own. A read past the end throws EndOfData.
///
/// It is also the reading half of an archive: `io(a, b)` fills numbers, enums, bools, strings, GUIDs, arrays and any
/// object with a `fields(io)` layout, so that one layout serves this class and BinaryWriter.
class BinaryReader {
public:
    static constexpr bool reading = true;

    explicit BinaryReader(ByteView bytes) : BinaryReader(bytes, bytes.size()) {}
    /// Data that claims `length` bytes but was cut short: those past the stored ones read as zeros.
    BinaryReader(ByteView bytes, size_t length) : stored(bytes), end(length) {}
    explicit BinaryReader(Bytes&&) = delete;
    BinaryReader(const BinaryReader&) = default;
    BinaryReader& operator=(const BinaryReader&) = default;
    virtual ~BinaryReader() = default;

    size_t position() const { return cursor; }
    size_t length() const { return end; }
    size_t remaining() const { return end - cursor; }
    /// What remains without the zero fill: the bound of every count.
    size_t storedRemaining() const { return cursor < stored.size() ? stored.size() - cursor : 0; }
    /// Guards the fields that older data lacks.
    bool hasMore() const { return cursor < end; }
    /// Stops at the end.
    void seek(size_t position) { cursor = position < end ? position : end; }

    template <class T>
    T read() {
        T value{};
        field(value);
        return value;
    }
    /// Steps over up to `count` bytes and gives those of them that are stored. Never throws.
    ByteView readBytes(size_t count);
    /// The empty GUID when fewer than 16 bytes remain. Never throws.
    Guid readGuid();
    /// A length in 7-bit groups, then UTF-8; invalid sequences become U+FFFD.
    virtual std::string ReadString();

    template <class... T>
    void operator()(T&... values) {
        (field(values), ...);
    }

    /// A field that is stored as another type, such as an enum in one byte.
    template <class Stored, class T>
    void as(T& value) {
        value = static_cast<T>(read<Stored>());
    }

    /// Replaces `items` by a count and that many entries, each filled by `entry(item)`.
    /// The list ends early, with EndOfData, when no stored bytes remain. A negative count is an empty list.
    template <class Count = int32_t, class T, class Entry>
    void list(std::vector<T>& items, Entry entry) {
        const auto count = read<Count>();
        items.clear();
        for (Count i = 0; i < count; ++i) {
            requireStoredBytes();
            T item{};
            entry(item);
            items.push_back(std::move(item));
        }
    }
    template <class Count = int32_t, class T>
    void list(std::vector<T>& items) {
        list<Count>(items, [this](T& item) { field(item); });
    }

    /// For counted loops written by hand: throws EndOfData when no stored bytes remain.
    void requireStoredBytes() const;

private:
    template <class T>
    void field(T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            readRaw(&value, sizeof value);
        else
            value.fields(*this);
    }
    template <class T, size_t N>
    void field(std::array<T, N>& values) {
        for (T& value : values)
            field(value);
    }
    void field(bool& value) { value = read<uint8_t>() != 0; }
    void field(std::string& value) { value = ReadString(); }
    void field(Guid& value) { value = readGuid(); }

    void readRaw(void* target, size_t size);
    size_t readStringLength();

    ByteView stored;
    size_t end;
    size_t cursor = 0;
};

} // namespace Tavek
