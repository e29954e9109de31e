/*
 * Runs a started game through the expansion of placeholders in message text and compares the
 * results with literals. Variable names go into the settings before the start, values are set
 * afterwards, and the same state serves the whole table as well as the two evaluators called
 * directly at the end.
 */
#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;

TEST(TextVariables, AreFilledIn) {
    TestGame game;
    const Guid ben = game.add<Rom::Hero>("Ben").guId;
    game.settings.variableNames[7] = "gold";
    game.settings.strVariableNames[2] = "town";
    game.start();
    game.system().SetVariable(0, 100);
    game.system().SetVariable(3, -12);
    game.system().SetVariable(7, 55);
    game.system().SetStrVariable(2, "Ashby");
    game.system().SetStrVariable(4, R"(\v[3])");
    game.party().setHeroName(ben, "Bo");

    // The first closing bracket ends an index, so the nested case reads variable 0 and leaves one
    // bracket over. Inserted text is not expanded again.
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\v[3]b\Variable[ +3 ]é)", "a-12b-12é"},
        {R"(\V[3] \x[1] \v[3)", R"(\V[3] \x[1] \v[3)"},
        {"\\v[3\n]", "\\v[3\n]"},
        {R"(\\v[3] \\\v[3])", R"(\\v[3] \\-12)"},
        {R"(\v[\v[3]])", "100]"},
        {R"(\v[1000]\v[65536])", "00"},
        {R"(\s[2]|\s[5]|\s[256]|\s[-1])", "Ashby|||"},
        {R"(\s[4])", R"(\v[3])"},
        {R"(\h[0] \h[99] \h[-1])", "Ada Bo "},
        {R"(\#[gold] \#[Gold] \#[])", "55 0 0"},
        {R"(\$[town]|\$[city])", "Ashby|"},
        {R"(\H[Ben]|\H[Bo])", "Bo|"},
        {"a\tb", R"(a\\b)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(game.main().replaceForFormat(text), expected);
    EXPECT_EQ(game.main().multiEvaluator("x[1][3]") + game.main().heroEvaluator("[1]"), "-12Bo");
}

} // namespace
} // namespace Tavek::Testing
