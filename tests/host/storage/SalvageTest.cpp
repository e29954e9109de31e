#include "host/storage/Salvage.h"

#include <gmock/gmock.h>

namespace Tavek::Host::Salvage {
namespace {

using Keys = std::map<std::int64_t, std::vector<std::string>>;

TEST(Salvage, EachRowKeepsTheKeysThatTheTwoListingsLeaveIt) {
    // Three rows whose keys sort as their numbers do, as they do where the game saves its slots in one flush.
    const std::vector<Row> sound{{1, "a"}, {2, "b"}, {3, "c"}};
    const struct Case {
        const char* what;
        std::vector<Row> table;
        std::vector<Row> index;
        Keys kept;
    } cases[] = {
        {"sound", sound, sound, {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        {"a key in the table made another row's",
         {{1, "b"}, {2, "b"}, {3, "c"}},
         sound,
         {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        {"a row number in the index made another row's",
         sound,
         {{1, "a"}, {3, "b"}, {3, "c"}},
         {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        {"a key in the table made one that sorts out of the row's place",
         {{1, "e"}, {2, "b"}, {3, "c"}},
         sound,
         {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        {"a key in the index made one that sorts out of the row's place",
         sound,
         {{1, "e"}, {2, "b"}, {3, "c"}},
         {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        // Either may be the sound one.
        {"a key made one that sorts in the row's place",
         {{1, "a"}, {2, "bb"}, {3, "c"}},
         sound,
         {{1, {"a"}}, {2, {"bb", "b"}}, {3, {"c"}}}},
        {"a row that only the index lists", {{1, "a"}}, sound, {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        {"a row that only the table lists", sound, {{1, "a"}, {3, "c"}}, {{1, {"a"}}, {2, {"b"}}, {3, {"c"}}}},
        // Neither is the row's own: the table's is kept.
        {"both keys of a row held by others",
         {{1, "a"}, {2, "c"}, {3, "c"}, {4, "a"}},
         {{1, "a"}, {2, "a"}, {3, "c"}},
         {{1, {"a"}}, {2, {"c"}}, {3, {"c"}}, {4, {"a"}}}},
    };
    for (const auto& [what, table, index, kept] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(chooseKeys({.table = table, .index = index}), kept);
    }
}

} // namespace
} // namespace Tavek::Host::Salvage
