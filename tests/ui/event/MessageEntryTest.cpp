/*
 * Checks how a message's markup becomes timed and styled runs, how these are split into pages and
 * wrapped into lines, and what is drawn at a given time. Most expectations are compact outlines of
 * the runs, so a change in timing shows up as a changed number. The wrapping cases also go through
 * the plain text wrapper, which must break at the same places. Only the wrapping and drawing tests
 * need a host.
 */
#include "ui/event/MessageEntry.h"

#include <gmock/gmock.h>

#include "platform/gfx/TextDrawer.h"
#include "support/Pictures.h"
#include "support/TestHost.h"
#include "ui/event/WordWrap.h"

namespace Tavek::Engine {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// At speed 1 a character takes one unit of time, or two if it needs a surrogate pair in UTF-16, so
// expected end times can be counted off the text.
MessageEntry parsed(std::string text, float speed = 1) {
    MessageEntry entry{.text = std::move(text)};
    entry.separateByCommands(speed, Colors::White);
    return entry;
}

/// Each run as "text@endTime", with "!" or "^" for a mark and its reading in brackets.
std::string outline(const MessageEntry& entry) {
    std::string result;
    for (const auto& run : entry.parts) {
        result += run.text + (run.wait ? "!" : "") + (run.noWait ? "^" : "");
        result += (run.ruby.empty() ? "" : "(" + run.ruby + ")") + fmt::format("@{} ", run.endTime);
    }
    return result;
}

// In the first case "abc" ends at 3, the wait mark adds 60 and "def" ends at 66. A bare \w adds
// 15, so b ends at 1 + 15 + 1 = 17; \w[0.5] adds 30, and empty brackets add nothing. Text between
// \> and \< takes no time. Unknown commands vanish with their brackets, while a bracket that is
// never closed stays as text.
TEST(MessageEntry, TimesItsRuns) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(abc\!def)", "abc@3 !@63 def@66 "},
        {R"(a\wb\w[0.5]c\w[]d)", "a@1 b@17 c@48 d@49 "},
        {R"(a\>bc\<d)", "a@1 bc@1 d@2 "},
        {R"(a\\b)", R"(a@1 \b@3 )"},
        {R"(abcd\r[漢字,かんじ]e\r[x]😀)", "abcd@4 漢字(かんじ)@6 e@7 😀(x)@9 @9 "},
        {R"(a\^)", "a@1 ^@1 "},
        {R"(a\^bc)", "a@1 ^@1 bc@3 ^@3 "},
        {R"(\q[gone]a\b[open\)", "a@1 [open@6 @6 "},
        {R"(\][x]a)", "a@1 "},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outline(parsed(text)), expected) << text;
}

TEST(MessageEntry, StylesItsRuns) {
    // Digits that are not hexadecimal count as zero, so FF80zz gives 255, 128, 0. A colour of the
    // wrong length falls back to the default, a bare \z to 100, and a second \b switches bold off
    // again.
    const auto runs = parsed(R"(\c[FF80zz]\z[150]\ba\c[F00]\z\b\ib\z[x]c)").parts;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(std::tuple(runs[0].color, runs[0].size, runs[0].bold), std::tuple(Color(255, 128, 0), 150, true));
    EXPECT_EQ(std::tuple(runs[1].color, runs[1].size, runs[1].bold), std::tuple(Colors::White, 100, false));
    EXPECT_TRUE(runs[2].italic);
    EXPECT_EQ(runs[2].size, 0);
}

TEST(MessageEntry, PagesHaveThreeLinesAndTheirOwnClock) {
    // Split in threes, the lines are a b c, then de f and a blank, then three blanks, then g. The
    // blank group is dropped without using up an id, so the pages are numbered 7, 8 and 9.
    MessageEntry message = parsed("a\nb\nc\nde\nf\n\n\n\n\ng");
    message.id = 7;
    const auto pages = message.splitByLines();
    ASSERT_EQ(pages.size(), 3u) << "three blank lines make no page";
    EXPECT_EQ(outline(pages[1]), "de@2 f@3 ");
    EXPECT_EQ(pages[1].getLine(1), "f");
    EXPECT_EQ(pages[2].id, 9);
}

TEST(MessageEntry, WrapsAtWordsAsPlainTextDoes) {
    Testing::TestHost host;
    const TextDrawer drawer;
    const struct {
        const char* text;
        const char* asWideAs;
        Lines lines;
    } cases[] = {
        {"nnn nnn nnn", "nnn nnn n", {"nnn nnn ", "nnn"}},
        {"n nnnnnnn", "n nnn", {"n nnn", "nnnn"}},
        {"漢漢漢。漢", "漢漢漢", {"漢漢", "漢。漢"}},
        {"漢😀n", "", {"漢", "😀", "n"}},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        // The spare pixel lets the measured text itself fit. An empty measure leaves a width of 1,
        // which forces one character per line and shows that a surrogate pair is not cut.
        const int width = toInt(drawer.MeasureString(asWideAs).x) + 1;
        EXPECT_EQ(WordWrap::SplitStringInnerWidth(text, width, drawer), lines);

        MessageEntry entry = parsed(text);
        entry.wordWrap(drawer, width);
        Lines wrapped;
        for (int line = 0; line < entry.lineCount(); ++line)
            wrapped.push_back(entry.getLine(line));
        EXPECT_EQ(wrapped, lines);
        // Wrapping must not shift the clock: the first run still starts at 0.
        EXPECT_EQ(entry.parts.front().startTime(), 0);
    }
}

TEST(MessageEntry, DrawsWhatTheClockHasRevealedRowByRow) {
    Testing::TestHost host;
    MessageEntry entry = parsed("\\c[FF0000]Red \\c[00FF00]\\r[漢字,かんじ]\n\n\\c[0000FF]\\z[150]\\uBlue");
    const auto draw = [&] { entry.drawStringWithCommands(TextDrawer(), {100, 100}); };

    // Two and a half characters are due, and only whole ones are drawn.
    entry.time = 2.5f;
    host.frame(draw);
    EXPECT_THAT(Testing::drawnTexts(), ElementsAre("Re"));

    entry.time = 100;
    const Host::Bitmap picture = host.picture(draw);
    Testing::keepPicture(picture, "message-text");
    const Rectangle red = Testing::boundsOf(picture, Testing::near(Colors::Red));
    const Rectangle green = Testing::boundsOf(picture, Testing::near({0, 255, 0}, 100));
    const Rectangle blue = Testing::boundsOf(picture, Testing::near(Colors::Blue));
    EXPECT_GT(green.x, red.right());
    EXPECT_LT(green.y, 100) << "the ruby stands above its run";
    EXPECT_GT(blue.y, red.bottom() + 24) << "the blank line keeps its room";
    EXPECT_GT(blue.height, red.height * 3 / 2);
}

} // namespace
} // namespace Tavek::Engine
