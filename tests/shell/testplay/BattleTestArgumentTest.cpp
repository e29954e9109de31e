/*
 * Feeds command lines to BattleTestArgument::parse and checks both the parts it reads and the
 * messages it throws. A helper puts GUIDs into a pattern first, so the cases stay readable and the
 * expectations can name the same GUIDs by number.
 */
#include "shell/testplay/BattleTestArgument.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "support/ByteBuilder.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

/// "{n}" stands for the GUID testGuid(n + 1).
std::optional<BattleTestArgument> parse(std::string_view pattern) {
    const auto guid = [](uint8_t number) { return testGuid(number).toString(); };
    return BattleTestArgument::parse(Text::formatAuthored(pattern, guid(1), guid(2), guid(3), guid(4)));
}

TEST(BattleTestArgument, ReadsEveryPart) {
    // Without anything after the switch there is no battle test at all, which is an empty result
    // and not an error. A map and one hero are enough for a valid one, even with no monsters.
    EXPECT_FALSE(parse("/BattleTest"));
    EXPECT_FALSE(parse("/BattleTest "));
    EXPECT_TRUE(parse("/BattleTest {0},GUID:{1}").value().monsters.empty());

    // Commas part the fields and semicolons the entries within one. The unknown Mood, the empty
    // entry after the second hero, the earlier POS:9 9 and the closing POS:x leave no trace in the
    // result.
    const BattleTestArgument test =
        parse("/BattleTest \"{0},GUID:{1} Level:7 Head:{2} Acc2:{3} Mood:fine;GUID:{2};,"
              "GUID:{3};GUID:{1} AREA-GUID:{2},POS:9 9,BG:{3} 8 -9,POS:1 -2;POS:3 4;POS:x\"")
            .value();
    EXPECT_EQ(test.map, testGuid(1));
    ASSERT_EQ(test.party.size(), 2u);
    EXPECT_EQ(test.party[0].level, 7);
    // Head fills equipment slot 2 and Acc2 slot 5.
    EXPECT_THAT(test.party[0].equipment, ElementsAre(Pair(2, testGuid(3)), Pair(5, testGuid(4))));
    EXPECT_EQ(test.party[1].hero, testGuid(3));
    EXPECT_FALSE(test.party[1].level);
    EXPECT_THAT(test.monsters, ElementsAre(testGuid(4), testGuid(2)));
    EXPECT_EQ(test.area, testGuid(3));
    EXPECT_THAT(test.layout, ElementsAre(Point{1, -2}, Point{3, 4}));
    EXPECT_EQ(test.background.value().record, testGuid(4));
    EXPECT_EQ(test.background->center, (Point{8, -9}));
}

TEST(BattleTestArgument, SaysWhatIsMalformed) {
    const std::pair<const char*, std::string> cases[] = {
        {"/BattleTest town,GUID:{1}", "\"town\" is not a GUID"},
        {"/BattleTest {0}", "the party has no hero"},
        {"/BattleTest {0},Level:3", "\"Level\" comes before any hero's GUID"},
        {"/BattleTest {0},GUID:{1} Level:high", "\"high\" is not a whole number"},
        {"/BattleTest {0},GUID:{1},GUID", "\"\" is not a GUID"},
        {"/BattleTest {0},GUID:{1},GUID:{2},POS:1", "\"POS:1\" needs 2 values"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { parse(bad.first); }, testing::ThrowsMessage<FormatError>("/BattleTest: " + bad.second));
}

} // namespace
} // namespace Tavek::Testing
