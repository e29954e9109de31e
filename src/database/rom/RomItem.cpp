/*
 * Reads and writes the head that starts a record, and the counted chunks that separate one
 * object's bytes from the next.
 */
#include "database/rom/RomItem.h"

#include <algorithm>

#include "core/Errors.h"
#include "database/BinaryReaderWrapper.h"
#include "database/Catalog.h"

namespace Tavek::Common::Rom {

namespace {

constexpr int32_t LAST_VERSION_WITH_NAME_FIRST = 5;

} // namespace

void RomItem::save(BinaryWriter& writer) const {
    writer(guId, name);
}

void RomItem::load(BinaryReader& reader) {
    // The catalog version must be known before a record is loaded, since it decides the order of
    // the head.
    if (Catalog::sRomVersion <= LAST_VERSION_WITH_NAME_FIRST) {
        reader(name, guId);
        return;
    }
    reader(guId);
    // Set before the name is read, so it is already in place if that read fails.
    BinaryReaderWrapper::currentGuid = guId;
    reader(name);
}

void RomItem::writeChunk(BinaryWriter& writer, const IChunk& object) {
    // The body is built apart because its length has to be written before it.
    BinaryWriter body;
    object.save(body);
    writer.writeCounted(body.bytes());
}

void RomItem::readChunk(BinaryReader& reader, IChunk& object) {
    readChunkWith(reader, [&](BinaryReader& body) { object.load(body); });
}

void RomItem::readChunkWith(BinaryReader& reader, const std::function<void(BinaryReader& body)>& readBody) {
    const auto count = reader.read<int32_t>();
    if (count < 0)
        throw EndOfData("Negative chunk length.");
    // A count of 100 with 40 bytes left gives a body of 40.
    const size_t length = std::min<size_t>(count, reader.remaining());
    BinaryReaderWrapper body(reader.readBytes(length), length);
    try {
        readBody(body);
    } catch (const EndOfData& error) {
        BinaryReaderWrapper::reportError(error);
    }
}

void RomItem::copyFrom(const RomItem* source) {
    if (!source)
        return;
    BinaryWriter writer;
    source->save(writer);
    BinaryReader reader(writer.bytes());
    load(reader);
}

} // namespace Tavek::Common::Rom
