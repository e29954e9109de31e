/*
 * Checks that the map lists its entries in the order of adding, not of their keys.
 */
#include "core/OrderedMap.h"

#include <gmock/gmock.h>

namespace Tavek {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfAddingThroughAnErase) {
    OrderedMap<int, char> map;
    map[9] = 'a';
    map[1] = 'b';
    map[5] = 'c';
    EXPECT_FALSE(map.add(5, 'x'));
    EXPECT_TRUE(map.erase(9));
    // The erased key lost its place, so it returns at the end.
    map[9] = 'd';

    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(1, 'b'), Pair(5, 'c'), Pair(9, 'd')));
    EXPECT_EQ(*map.find(5), 'c');
    EXPECT_EQ(map.find(2), nullptr);
}

} // namespace
} // namespace Tavek
