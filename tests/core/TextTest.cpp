/*
 * Checks the text, number and date helpers with short literal inputs, many of them malformed or
 * extreme.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/Numbers.h"

namespace Tavek {
namespace {

using Strings = std::vector<std::string>;

TEST(Text, FillsPlaceholdersAndShowsMalformedOnesAsTheyStand) {
    // {0} is Mia and {1} is 7. A positive width pads on the left, a negative one on the right. An
    // index without an argument, or an excessive width, leaves the placeholder as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{0} took {1}!", "Mia took 7!"}, {"{1:D2} {1:000}", "07 007"},
        {"[{0,5}|{1,-2}]", "[  Mia|7 ]"}, {"{{0}}", "{0}"},
        {"{2} {x} {}", "{2} {x} {}"},     {"a { {0} }", "a { Mia }"},
        {"{0,999999}{", "{0,999999}{"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Text::formatAuthored(pattern, "Mia", 7), expected);
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsAPair) {
    const std::string text = "aあ😀b";
    // The emoji takes two units, so 1 + 1 + 2 + 1 = 5, and a prefix of 3 has to stop before it.
    // Cutting there by substr() leaves half a pair, which turns into U+FFFD.
    EXPECT_EQ(Text::utf16Length(text), 5u);
    EXPECT_EQ(Text::utf16Prefix(text, 3), "aあ");
    EXPECT_EQ(Text::utf16Prefix(text, 4), "aあ😀");
    EXPECT_EQ(Text::toUtf8(Text::toUtf16(text)), text);
    EXPECT_EQ(Text::toUtf8(Text::toUtf16(text).substr(0, 3)), "aあ\uFFFD");
    EXPECT_EQ(Text::toValidUtf8("a\xFFz"), "a\uFFFDz");
}

TEST(Text, Splits) {
    EXPECT_EQ(Text::split(",a,,b", ','), (Strings{"", "a", "", "b"}));
    EXPECT_EQ(Text::splitWords(" a\t b "), (Strings{"a", "b"}));
    // The byte order mark is dropped, CR LF is one break, each lone CR another, and the last break
    // opens no empty line.
    EXPECT_EQ(Text::splitLines("\uFEFFa\r\nb\r\rc\n"), (Strings{"a", "b", "", "c"}));
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseFloat("-.5e1"), -5.0f);
    for (const char* bad : {"", "1x", "+-1", "2147483648", "1.5"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf"})
        EXPECT_FALSE(parseFloat(bad)) << bad;
}

TEST(Numbers, CastsSaturateAndScriptArithmeticWraps) {
    EXPECT_EQ(toInt(-2.9f), -2);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(1e20f), INT32_MAX);
    EXPECT_EQ(toInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(Wrapping::add(INT32_MAX, 1), INT32_MIN);
    // The true quotient, 2147483648, does not fit, and the plain C++ operators are undefined for
    // this pair.
    EXPECT_EQ(Wrapping::divide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Wrapping::remainder(INT32_MIN, -1), 0);
}

TEST(DateTime, ReadsItsOwnText) {
    const DateTime time{2024, 3, 9, 18, 5, 0};
    EXPECT_EQ(time.toString(), "2024-03-09 18:05:00");
    EXPECT_EQ(DateTime::tryParse("2024-03-09 18:05:00"), time);
    // A Saturday gives 6, so the count starts with Sunday as 0.
    EXPECT_EQ(time.dayOfWeek(), 6);
    EXPECT_FALSE(DateTime::tryParse("2024-13-09 18:05:00"));
}

} // namespace
} // namespace Tavek
