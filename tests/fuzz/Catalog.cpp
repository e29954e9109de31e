// Catalog files: read one, write its records back and read that again.

#include "database/Catalog.h"

#include "core/BinaryWriter.h"
#include "host/Engine.h"

using namespace Tavek;
using Common::Catalog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host::Engine engine;
    Catalog catalog;
    if (catalog.load(ByteView(data, size), Catalog::OVERWRITE_RULES::NEVER) != Catalog::RESULT_NOERROR)
        return 0;
    catalog.getGameSettings();
    BinaryWriter writer;
    catalog.save(catalog.getFullList(), writer, true);
    Catalog copy;
    copy.load(writer.bytes(), Catalog::OVERWRITE_RULES::NEVER);
    return 0;
}
