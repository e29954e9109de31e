#pragma once

#include <vector>

#include "core/Errors.h"
#include "database/Catalog.h"
#include "support/ByteBuilder.h"

// For testing one record's payload against bytes written by hand.

namespace Tavek::Testing {

/// The start of a record's payload in a file of the given version. Its GUID is `testGuid(200)`.
inline ByteBuilder recordHead(std::string_view name, int version = 9) {
    return version > 5 ? ByteBuilder().guid(testGuid(200)).text(name) : ByteBuilder().text(name).guid(testGuid(200));
}

/// Loads as a file of that version would. False when the payload ended early or was not used up.
inline bool loadPayload(Common::Rom::IChunk& record, const ByteBuilder& payload, int version = 9) {
    Common::Catalog::sRomVersion = version;
    BinaryReader reader(payload.bytes);
    bool complete = false;
    try {
        record.load(reader);
        complete = !reader.hasMore();
    } catch (const EndOfData&) {
    }
    Common::Catalog::resetCurrentRomVersion();
    return complete;
}

inline Bytes savedPayload(const Common::Rom::IChunk& record) {
    BinaryWriter writer;
    record.save(writer);
    return writer.bytes();
}

/// The numbers of GUIDs made by `testGuid`, to compare several fields at once.
inline std::vector<int> guidNumbers(const std::vector<Guid>& guids) {
    std::vector<int> numbers;
    for (const Guid& guid : guids)
        numbers.push_back(guid == testGuid(guid.bytes[0]) ? guid.bytes[0] : -1);
    return numbers;
}

} // namespace Tavek::Testing
