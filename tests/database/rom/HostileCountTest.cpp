/*
 * Checks that a huge list count in a damaged record can't make loading run on. Each case stores
 * one list entry behind such a count; loading must throw once the stored bytes are used up and
 * leave just that entry in the list.
 */
#include <gtest/gtest.h>

#include "database/rom/Effect.h"
#include "database/rom/Event.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Map.h"
#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;

constexpr int32_t HUGE_COUNT = 0x7FFFFFFF;

/// Loads a record that claims to be far longer than it is, so that its missing bytes read as zeros without end.
template <class Record>
std::unique_ptr<Record> loadCutOff(const ByteBuilder& stored) {
    // The record outlives the exception, so the tests can look at what was read before it.
    auto record = std::make_unique<Record>();
    BinaryReader reader(stored.bytes, HUGE_COUNT);
    EXPECT_THROW(record->load(reader), EndOfData);
    return record;
}

TEST(HostileCounts, ListsEndWithTheStoredBytes) {
    const auto start = [] { return recordHead(""); };
    EXPECT_EQ(loadCutOff<GameSettings>(start().i32(HUGE_COUNT).id(1))->party.size(), 1u);
    EXPECT_EQ(
        loadCutOff<GameSettings>(start().ints({0, 0, 0, 0, 0}).id(1).ints({HUGE_COUNT, 3}).text("a"))->switchNames[3],
        "a");
    // The 56 zero bytes are the level (4), four stats of 12 bytes each (48) and an empty skill
    // list's count (4), which leads up to the item count.
    EXPECT_EQ(
        loadCutOff<Hero>(start().id(1).raw(Bytes(56)).i32(HUGE_COUNT).id(2).flag(true))->availableItemsList.size(), 1u);
    EXPECT_EQ(loadCutOff<Map>(start().ints({1, HUGE_COUNT, 0, 0}).id(1))->events.size(), 1u);
    EXPECT_EQ(loadCutOff<Event>(start().i32(HUGE_COUNT).chunk({}))->sheetList.size(), 1u);
    EXPECT_EQ(loadCutOff<Script>(start().ints({0, HUGE_COUNT, 8, 0, 0}))->commands.size(), 1u);
    EXPECT_EQ(loadCutOff<Effect::Frame>(ByteBuilder().ints({0, 0x0FFFFFFF}).u8(1).u8(0))->nodes.size(), 1u);
}

} // namespace
} // namespace Tavek::Common::Rom
