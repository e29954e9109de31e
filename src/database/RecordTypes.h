#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
/// Where a record stands, for a line that tells the author: such as `Hero.tvr, Hero "Alex" at byte 17`. The file, the
/// name and the offset are left out where there is none.
std::string describe(std::string_view file, const Rom::RomItem& record, std::optional<size_t> offset = std::nullopt);

} // namespace Tavek::Common::RecordTypes
