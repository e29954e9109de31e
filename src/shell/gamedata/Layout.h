#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/OrderedMap.h"
#include "shell/gamedata/GameDataManager.h"

/// The counted lists of a saved game, for the records' own use. Each comes as a reading and a writing half.
namespace Tavek::Common::GameData::Layout {

/// A stored size or count.
inline int32_t readCount(BinaryReader& reader) {
    const auto count = reader.read<int32_t>();
    if (count < 0)
        throw FormatError("A saved game holds a negative count.");
    return count;
}

/// Reads a count and calls `readEntry` that often, or until the bytes run out.
template <class ReadEntry>
void repeat(BinaryReader& reader, ReadEntry readEntry) {
    for (int32_t left = readCount(reader); left > 0; --left) {
        reader.requireStoredBytes();
        readEntry();
    }
}

/// Entries beyond the array's end are read and dropped.
template <class T, size_t N>
void counted(BinaryReader& reader, std::array<T, N>& values) {
    size_t index = 0;
    repeat(reader, [&] {
        T value = reader.read<T>();
        if (index < N)
            values[index++] = std::move(value);
    });
}

template <class T, size_t N>
void counted(BinaryWriter& writer, const std::array<T, N>& values) {
    writer(countOf(values), values);
}

template <class Archive, class Key>
void key(Archive& io, Key& value) {
    if constexpr (requires { value.second; })
        io(value.first, value.second);
    else
        io(value);
}

/// A key that is stored twice keeps its last value.
template <class Key, class Value, class Hash>
void counted(BinaryReader& reader, OrderedMap<Key, Value, Hash>& map) {
    repeat(reader, [&] {
        Key stored;
        key(reader, stored);
        Value value = reader.read<Value>();
        map[stored] = std::move(value);
    });
}

template <class Key, class Value, class Hash>
void counted(BinaryWriter& writer, const OrderedMap<Key, Value, Hash>& map) {
    writer.list(map, [&](const auto& entry) {
        key(writer, entry.first);
        writer(entry.second);
    });
}

template <class Record>
Record readRecord(Catalog& catalog, BinaryReader& reader) {
    Record record;
    GameDataManager::readChunk(catalog, record, reader);
    return record;
}

template <class Record>
void readRecords(Catalog& catalog, std::vector<Record>& records, BinaryReader& reader) {
    repeat(reader, [&] { records.push_back(readRecord<Record>(catalog, reader)); });
}

template <class Record>
void saveRecords(const std::vector<Record>& records, BinaryWriter& writer) {
    writer.list(records, [&](const Record& record) { GameDataManager::saveChunk(record, writer); });
}

} // namespace Tavek::Common::GameData::Layout
