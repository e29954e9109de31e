#pragma once

#include <concepts>

#include "core/Guid.h"
#include "database/rom/RomItem.h"

namespace Tavek::Sample {

/// Names a record: by its GUID, by a handle that converts to one, or by the record itself.
struct Ref {
    Ref() = default;
    Ref(const std::convertible_to<Guid> auto& handle) : guid(handle) {}
    Ref(const Common::Rom::RomItem& record) : guid(record.guId) {}

    Guid guid;
};

} // namespace Tavek::Sample
