/*
 * Checks how a world map's spots and routes are loaded, saved, looked up and hit by a point.
 * Routes refer to spots by id, so the tests cover duplicate ids as well as routes whose spot
 * doesn't exist.
 */
#include "database/rom/Field.h"

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;

// The 3 and 4 are the position, 5 is the switch index, and 6 and 7 are the entry position. Every
// spot built here shares that position.
ByteBuilder spotBytes(int id, std::string_view name) {
    return ByteBuilder().i32(id).text(name).id(2).u8(1).u8(2).ints({3, 4, 5}).id(3).ints({6, 7});
}

TEST(FieldRecord, KeepsTheFirstSpotOfAnIdAndTheStoredOrder) {
    const auto start = recordHead("World").id(1).i32(8);
    const auto spots = spotBytes(5, "Town").raw(spotBytes(2, "Cave").bytes);
    const auto routes = ByteBuilder().ints({1, 2, 5, 9});

    Field field;
    // Three spots are stored, but the second one with id 5 is dropped, so the saved count is 2.
    // Order stays 5, 2 and isn't sorted by id.
    ASSERT_TRUE(loadPayload(
        field, ByteBuilder(start).i32(3).raw(spots.bytes).raw(spotBytes(5, "Twin").bytes).raw(routes.bytes)));
    EXPECT_EQ(savedPayload(field), ByteBuilder(start).i32(2).raw(spots.bytes).raw(routes.bytes).bytes);
    // Town and Cave both lie at 3, 4; the one stored first is found.
    const Field::Spot* spot = field.findSpot(3, 4);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->name, "Town");
    EXPECT_EQ((Ints{spot->switchIndex, spot->entX, spot->entY}), (Ints{5, 6, 7}));
    // Stored as 2 to 5, the route is found from either end.
    ASSERT_TRUE(field.findRoute(5, 2));
    EXPECT_EQ(field.findRoute(5, 2)->switchIndex, 9);
    // Ids are handed out from the stored 8 upwards, not from the lowest free one.
    EXPECT_EQ((Ints{field.getEmptyID(), field.getEmptyID()}), (Ints{8, 9}));
}

TEST(FieldRecord, RoutesAreHitNearTheirLineAndDroppedWithTheirSpots) {
    Field field;
    field.spots.add(1, {.id = 1, .x = 1, .y = 1});
    field.spots.add(2, {.id = 2, .x = 4, .y = 1});
    field.spots.add(3, {.id = 3, .x = 4, .y = 4});
    // The first route leads to a spot 9 that doesn't exist, so hit tests must pass over it.
    field.routes = {{{2, 9}}, {{1, 2}}, {{1, 3}}};

    EXPECT_EQ(field.checkHitRoute(60, 30), &field.routes[1]);
    // Points use a finer scale than spot positions. This one has nearly equal coordinates, so it
    // is close to the diagonal from spot 1 to spot 3.
    EXPECT_EQ(field.checkHitRoute(62, 58), &field.routes[2]);
    EXPECT_EQ(field.checkHitRoute(8, 24), nullptr);
    EXPECT_EQ(field.checkHitRoute(80, 40), nullptr);
    // A line of no length, with the point on it, still counts as a hit.
    EXPECT_TRUE(Field::checkHitRouteImpl(5, 5, 5, 5, 5, 5));

    field.consistency();
    ASSERT_EQ(field.routes.size(), 2u);
    EXPECT_EQ((Ints{field.routes[0].spotId[1], field.routes[1].spotId[1]}), (Ints{2, 3}));
}

} // namespace
} // namespace Tavek::Common::Rom
