/*
 * Checks that a search by event guid returns the first map in the catalog that holds the event,
 * passing over a map marked read-only.
 */
#include "database/EventSearch.h"

#include <gtest/gtest.h>

#include "database/rom/Map.h"
#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;

TEST(EventSearch, FindsTheFirstOfTheGamesOwnMaps) {
    Catalog catalog;
    const auto addMap = [&](std::initializer_list<uint8_t> events) {
        Map* map = catalog.addItem(std::make_unique<Map>());
        for (const uint8_t event : events)
            map->addEvent(std::make_shared<Map::EventRef>(Map::EventRef{{}, testGuid(event)}));
        return map;
    };
    // This map comes first and holds both events, so a search blind to the mark would return it
    // for 1 and 2.
    addMap({1, 2})->setToReadOnly();
    const Map* first = addMap({3, 1});
    addMap({1});
    EXPECT_EQ(Util::searchEventContainsMap(catalog, testGuid(1)), first);
    EXPECT_EQ(Util::searchEventContainsMap(catalog, testGuid(2)), nullptr);
}

} // namespace
} // namespace Tavek::Common::Rom
