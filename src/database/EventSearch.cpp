/*
 * Finds the map that holds an event by asking the catalog's maps in turn and stopping at the first
 * hit.
 */
#include "database/EventSearch.h"

#include "database/Catalog.h"
#include "database/rom/Map.h"

namespace Tavek::Common::Util {

Rom::Map* searchEventContainsMap(const Catalog& catalog, const Guid& eventGuid) {
    for (Rom::Map* map : catalog.getFilteredItemList<Rom::Map>()) {
        if (map->getEvent(eventGuid))
            return map;
    }
    return nullptr;
}

} // namespace Tavek::Common::Util
