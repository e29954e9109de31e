#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Guid.h"
#include "database/Forward.h"

namespace Tavek::Common::Rom {

/// Anything that writes and reads itself as the body of a chunk.
class IChunk {
public:
    virtual ~IChunk() = default;

    virtual void save(BinaryWriter& writer) const = 0;
    virtual void load(BinaryReader& reader) = 0;

protected:
    IChunk() = default;
    IChunk(const IChunk&) = default;
    IChunk& operator=(const IChunk&) = default;
};

/// The base of every record, and of the parts of records that have an identity. Its payload is the record head.
class RomItem : public IChunk {
public:
    Guid guId = Guid::newGuid();
    std::string name;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
    virtual bool isOptionMatched(std::string_view) const { return false; }

    /// Writes a byte count and the object's body.
    static void writeChunk(BinaryWriter& writer, const IChunk& object);
    /// A shorter body leaves the object's later fields as they are, and the tail of a longer one is skipped: this is
    /// what lets older and newer files be read.
    static void readChunk(BinaryReader& reader, IChunk& object);
    /// The same for a body that only its owner can make sense of.
    static void readChunkWith(BinaryReader& reader, const std::function<void(BinaryReader& body)>& readBody);

    /// Takes over everything that the source's payload carries, its GUID included. Null changes nothing.
    void copyFrom(const RomItem* source);

    template <class T>
    static std::unique_ptr<T> Clone(const RomItem* source) {
        auto copy = std::make_unique<T>();
        copy->copyFrom(source);
        return copy;
    }

protected:
    RomItem() = default;
};

/// Stands for a withdrawn record, and so keeps a later file from registering its GUID.
class IgnoreItem : public RomItem {
public:
    IgnoreItem() = default;
    explicit IgnoreItem(std::string withdrawnName) { name = std::move(withdrawnName); }
};

// Chunks in a `fields(io)` layout.

inline void chunk(BinaryReader& reader, IChunk& object) {
    RomItem::readChunk(reader, object);
}

inline void chunk(BinaryWriter& writer, const IChunk& object) {
    RomItem::writeChunk(writer, object);
}

/// A count, then that many chunks.
template <class Archive, class Items>
void chunks(Archive& io, Items& items) {
    io.list(items, [&](auto& item) { chunk(io, item); });
}

} // namespace Tavek::Common::Rom
