/*
 * Lays out and draws a text that is held as timed, styled runs. Wrapping splits runs and renumbers
 * lines, paging then cuts the lines into groups of three with their own clocks, and drawing
 * compares each run's times with the entry's clock to reveal it bit by bit. All of it relies on
 * the runs staying in the order of both line and time. A run's start is not stored but derived
 * from its end, so whatever shortens a run must also move its end.
 */
#include "ui/event/MessageEntry.h"

#include <algorithm>

#include "core/Text.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/TextDrawer.h"
#include "ui/event/WordWrap.h"

namespace Tavek::Engine {
namespace {

using Run = MessageEntry::MessageParts;

constexpr float STYLED_RUN_GAP = 2;
constexpr int UNDERLINE_RISE = 4;
constexpr int UNDERLINE_HEIGHT = 2;
constexpr float RUBY_SCALE = 0.5f;

template <class Iterator>
struct Runs {
    Iterator first, last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
};

// The search compares a run with a number in both directions, hence the two overloads.
struct ByLine {
    bool operator()(const Run& run, int line) const { return run.line < line; }
    bool operator()(int line, const Run& run) const { return line < run.line; }
};

/// The parts are in the order of their lines.
auto runsOfLine(auto& parts, int line) {
    // A binary search, so a run out of line order could be missed. A line without runs gives an
    // empty range.
    const auto range = std::equal_range(parts.begin(), parts.end(), line, ByLine{});
    return Runs<decltype(range.first)>{range.first, range.second};
}

std::string_view prefix(std::string_view text, int64_t units) {
    // Negative counts give an empty prefix; measureString() relies on this for runs that begin
    // after its start index.
    return Text::utf16Prefix(text, std::max<int64_t>(units, 0));
}

float sizeFactor(const Run& run) {
    return static_cast<float>(run.size) / 100;
}

float fontLineHeight(const TextDrawer& textDrawer) {
    return textDrawer.MeasureString(" ").y;
}

Color faded(Color color, float alpha) {
    return alpha < 1 ? color.withAlpha(255) * alpha : color;
}

/// Centred over its run, and squeezed to the run's width.
void drawRuby(const TextDrawer& textDrawer, std::string_view ruby, Vector2 pos, float runWidth, Color color,
              float scale) {
    const Vector2 measured = textDrawer.MeasureString(ruby);
    // A reading 120 wide at scale 0.5 takes 60; over a run of 40 the scale falls to a third, and
    // the reading fits exactly.
    if (measured.x * scale > runWidth)
        scale *= runWidth / (measured.x * scale);
    const Vector2 size = measured * scale;
    // Centred on the run's top edge, so half of the reading's height stands above it.
    textDrawer.DrawString(ruby, pos - Vector2(size.x - runWidth, size.y) / 2, color, scale);
}

/// Gives the width that the run takes.
float drawRun(const TextDrawer& textDrawer, const Run& run, std::string_view visible, Vector2 pos, float scale,
              Color color) {
    const Vector2 row = textDrawer.MeasureString(visible) * scale;
    const Vector2 size = row * sizeFactor(run);
    // Smaller text is centred in the full row: at 50 percent in a row of 30 it moves down 7.5.
    pos.y += (row.y - size.y) / 2;

    textDrawer.DrawString(visible, pos, color, sizeFactor(run) * scale, run.bold, run.italic);
    if (run.underline)
        Graphics::DrawFillRect(toInt(pos.x), toInt(pos.y + size.y - UNDERLINE_RISE), toInt(size.x), UNDERLINE_HEIGHT,
                               color);
    if (!run.ruby.empty())
        drawRuby(textDrawer, run.ruby, pos, size.x, color, scale * RUBY_SCALE);
    return size.x + (run.bold || run.italic ? STYLED_RUN_GAP : 0);
}

} // namespace

int Run::length() const {
    return static_cast<int>(Text::utf16Length(text));
}

float Run::startTime() const {
    // With speed 2, five characters and an end at 30, the run starts at 20. A wait mark without
    // text that ends at 90 starts at 30.
    return endTime - speed * static_cast<float>(length()) - (wait ? WAIT_MARK_TIME : 0);
}

std::string MessageEntry::getLine(int line) const {
    std::string result;
    for (const Run& run : runsOfLine(parts, line))
        result += run.text;
    return result;
}

const Run* MessageEntry::getCurrentPart() const {
    const auto run = std::ranges::find_if(parts, [&](const Run& candidate) { return candidate.endTime > time; });
    return run == parts.end() ? nullptr : &*run;
}

Vector2 MessageEntry::measureString(const TextDrawer& textDrawer, int line, int startIndex, int length) const {
    Vector2 size(0, fontLineHeight(textDrawer));
    // 64 bits, because adding WHOLE_LINE to a positive start would overflow an int.
    int64_t from = startIndex;
    for (const Run& run : runsOfLine(parts, line)) {
        if (from + length <= 0)
            break;
        // `from` is relative to the current run. For "abc" and "defg" with start 2 and length 3,
        // the first run gives "c"; `from` is then -1, and the second gives "de".
        const std::string_view piece = prefix(run.text, from + length).substr(prefix(run.text, from).size());
        const Vector2 measured = textDrawer.MeasureString(piece);
        size = {size.x + measured.x * sizeFactor(run), std::max(size.y, measured.y)};
        from -= run.length();
    }
    return size;
}

void MessageEntry::wordWrap(const TextDrawer& textDrawer, int width) {
    // lineCount() is read anew on each pass: what a split moves down becomes the next line and is
    // measured in its turn.
    for (int line = 0; line < lineCount(); ++line) {
        const auto measure = [&](int start, int length) { return measureString(textDrawer, line, start, length).x; };
        if (const auto at = WordWrap::findBreak(Text::toUtf16(getLine(line)), width, measure))
            splitByIndex(line, *at);
    }
}

void MessageEntry::splitByIndex(int line, int startIndex) {
    auto [run, end] = runsOfLine(parts, line);
    // Passes the runs that stay whole. An index of 0 stops at once, and the entire line moves
    // down.
    for (; run != end && startIndex > 0 && startIndex >= run->length(); ++run)
        startIndex -= run->length();

    if (run != end && startIndex > 0) {
        Run rest = *run;
        // The text is cut before `rest` drops the same number of bytes. Splitting "Hello world" at
        // 6 with speed 2 and an end at 22 leaves "Hello " ending at 12, where "world" starts. The
        // reading stays with the first half.
        run->text.resize(prefix(run->text, startIndex).size());
        rest.text.erase(0, run->text.size());
        rest.ruby.clear();
        run->endTime -= static_cast<float>(rest.length()) * run->speed;
        run = parts.insert(run + 1, std::move(rest));
    }
    // Runs to the end of all parts, since later lines move down too, and insert() has made `end`
    // invalid.
    for (; run != parts.end(); ++run)
        ++run->line;
}

std::vector<MessageEntry> MessageEntry::splitByLines() const {
    std::vector<MessageEntry> pages;
    int page = -1;
    float pageStart = 0;
    for (Run run : parts) {
        if (run.line / LINES_PER_PAGE != page) {
            page = run.line / LINES_PER_PAGE;
            // The first page keeps its clock. On a later one, a first run from 120 to 150 becomes
            // 0 to 30.
            pageStart = page == 0 ? 0 : run.startTime();
            pages.push_back({.id = id + countOf(pages), .text = text, .winVAligh = winVAligh, .winType = winType});
        }
        run.line %= LINES_PER_PAGE;
        run.endTime -= pageStart;
        pages.back().parts.push_back(std::move(run));
    }
    return pages;
}

void MessageEntry::drawStringWithCommands(const TextDrawer& textDrawer, Vector2 pos, int drawLine, float scale,
                                          float alpha) const {
    const float rowHeight = fontLineHeight(textDrawer) * scale;
    Vector2 pen = pos;
    int line = std::max(drawLine, 0);
    for (const Run& run : parts) {
        if (drawLine >= 0 && run.line != drawLine)
            continue;
        // Later runs start later still, so nothing after this one can be visible.
        if (time < run.startTime())
            return;
        if (run.line != line)
            pen = {pos.x, pen.y + rowHeight * static_cast<float>(run.line - std::exchange(line, run.line))};

        // At speed 4, a run that starts at 20 shows two units at time 28. At speed 0 without a
        // wait, start and end coincide, so the run is taken whole and the division is not reached.
        const std::string_view visible = time >= run.endTime
                                             ? std::string_view(run.text)
                                             : prefix(run.text, toInt((time - run.startTime()) / run.speed));
        pen.x += drawRun(textDrawer, run, visible, pen, scale, faded(run.color, alpha));
    }
}

} // namespace Tavek::Engine
