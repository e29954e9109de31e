#pragma once

#include "database/Forward.h"

namespace Tavek {
class BinaryReader;
class BinaryWriter;
} // namespace Tavek

namespace Tavek::Common::GameData {

/// A record of a saved game. It is stored as a chunk: see GameDataManager::saveChunk and readChunk.
class IGameDataItem {
public:
    virtual ~IGameDataItem() = default;

    virtual void save(BinaryWriter& writer) const = 0;
    /// Reads into a new record. The fields after an early end keep their defaults, which lets older saves load.
    virtual void load(Catalog& catalog, BinaryReader& reader) = 0;
};

} // namespace Tavek::Common::GameData
