#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

namespace Tavek::Engine {

class TextDrawer;

/// A text with inline commands, as styled and timed runs on numbered lines: a message, one page of it, or a text
/// sprite. Times are in frames; lengths and positions count UTF-16 units.
class MessageEntry {
public:
    enum class WindowType : int32_t { NONE, MESSAGE, DIALOGUE };

    static constexpr int LINES_PER_PAGE = 3;
    /// How long a wait mark lasts on the clock.
    static constexpr float WAIT_MARK_TIME = 60;
    static constexpr int WHOLE_LINE = std::numeric_limits<int>::max();

    /// A run of text in one style, or a mark.
    struct MessageParts {
        /// When its last character has appeared.
        float endTime = 0;
        /// Frames a character; 0 shows the run at once.
        float speed = 0;
        std::string text;
        /// In percent.
        int size = 100;
        Color color = Colors::White;
        int line = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool wait = false;
        bool noWait = false;
        /// The small reading above the text; empty for none.
        std::string ruby;

        int length() const;
        float startTime() const;
    };

    /// Parses `text` into `parts`, once. There is always at least one run afterwards.
    void separateByCommands(float defaultSpeed, Color defaultColor);
    /// Breaks the lines that are wider than `width`.
    void wordWrap(const TextDrawer& textDrawer, int width);
    void splitByIndex(int line, int startIndex);
    /// The pages, numbered on from `id`, each with a clock that starts at its first character.
    std::vector<MessageEntry> splitByLines() const;

    bool isEmpty() const { return text.empty() || text == "\n"; }
    int lineCount() const { return parts.empty() ? 0 : parts.back().line + 1; }
    std::string getLine(int line) const;
    /// The first run that has not ended at `time`; null when all have.
    const MessageParts* getCurrentPart() const;
    /// At scale 1. A line is at least one font line high, also when it is blank.
    Vector2 measureString(const TextDrawer& textDrawer, int line, int startIndex = 0, int length = WHOLE_LINE) const;

    /// Draws what `time` has revealed of one line or, with a negative `drawLine`, of all.
    void drawStringWithCommands(const TextDrawer& textDrawer, Vector2 pos, int drawLine = -1, float scale = 1,
                                float alpha = 1) const;

    int id = 0;
    /// The whole source text, on every page.
    std::string text;
    /// 0 top, 1 middle, 2 bottom.
    int winVAligh = 0;
    WindowType winType = WindowType::NONE;
    /// In text order.
    std::vector<MessageParts> parts;
    float time = 0;
};

} // namespace Tavek::Engine
