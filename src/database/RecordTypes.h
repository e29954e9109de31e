#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "database/Forward.h"

/// The table that ties each signature in a catalog file to its class. Only the exact class counts.
namespace Tavek::Common::RecordTypes {

struct Row {
    int16_t signature;
    std::type_index type;
    /// Gives null for a class that is no record.
    std::unique_ptr<Rom::RomItem> (*create)();
};

const Row* find(int16_t signature);
const Row* find(std::type_index type);

/// Such as "Tavek.Common.Rom.Hero".
std::string fullName(std::type_index type);
/// Such as "Hero".
std::string shortName(std::type_index type);

} // namespace Tavek::Common::RecordTypes
