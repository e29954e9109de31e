#pragma once

#include "core/Guid.h"
#include "database/Forward.h"

namespace Tavek::Common::Util {

/// The first of the game's own maps that places the event, or null.
Rom::Map* searchEventContainsMap(const Catalog& catalog, const Guid& eventGuid);

} // namespace Tavek::Common::Util
