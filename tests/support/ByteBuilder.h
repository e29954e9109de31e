#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "core/Bytes.h"
#include "core/Guid.h"

namespace Tavek::Testing {

/// Spells out a file's bytes by hand. It shares no code with BinaryWriter, so a mistake there cannot hide here.
struct ByteBuilder {
    Bytes bytes;

    ByteBuilder& u8(int value) { return number(value, 1); }
    ByteBuilder& i16(int value) { return number(value, 2); }
    ByteBuilder& i32(int64_t value) { return number(value, 4); }
    ByteBuilder& i64(int64_t value) { return number(value, 8); }
    ByteBuilder& f32(float value) { return i32(std::bit_cast<uint32_t>(value)); }
    ByteBuilder& flag(bool value) { return u8(value ? 1 : 0); }
    ByteBuilder& guid(const Guid& value) { return raw(value.bytes); }
    /// The bytes of `testGuid(number)`.
    ByteBuilder& id(uint8_t number) { return raw(Bytes(16, number)); }
    /// For texts of up to 16,383 bytes.
    ByteBuilder& text(std::string_view value) {
        const auto length = static_cast<int>(value.size());
        return (length < 128 ? u8(length) : u8(length % 128 + 128).u8(length / 128)).raw(asBytes(value));
    }
    ByteBuilder& ints(std::initializer_list<int32_t> values) {
        for (const int32_t value : values)
            i32(value);
        return *this;
    }
    ByteBuilder& raw(ByteView more) {
        for (const uint8_t byte : more)
            bytes.push_back(byte);
        return *this;
    }
    /// An int32 byte count, then the body.
    ByteBuilder& chunk(const ByteBuilder& body) { return i32(std::ssize(body.bytes)).raw(body.bytes); }

    ByteBuilder& number(int64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
};

/// A GUID that is easy to tell from others in a failure message.
inline Guid testGuid(uint8_t number) {
    Guid guid;
    guid.bytes.fill(number);
    return guid;
}

} // namespace Tavek::Testing
