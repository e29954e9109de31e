/*
 * Tests the on-screen keyboard, first its layout grids by themselves and then the whole entry with
 * keys and pointer. A layout string becomes a page of cells in which a command such as \d or \e
 * covers two, and the cursor may rest only on the left one. The window tests type, delete, turn
 * pages and finish, and read the text back. They rely on the grid's position on screen, which
 * `open` fixes.
 */
#include "WindowStage.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::Contains;

class NameEntry : public EventWindowTest {
protected:
    void SetUp() override { start(); }

    /// The keyboard's cells begin at (235, 155), in rows of 30.
    void open(std::vector<std::string> pages, int limit = 10, std::string_view preset = {}) {
        // The limit is set before the preset, so a preset that is too long for it is dropped.
        InputStringWindow& entry = stage->nameEntry;
        entry.LoadStrings(pages);
        entry.SetStringLength(limit);
        entry.SetInputString(preset);
        entry.Move(480, 70);
        entry.Show();
        step(9);
    }
    std::string text() const { return stage->nameEntry.GetInputString(); }
    /// Whether the key under the cursor ends the entry.
    bool finishes() {
        // The finished flag is up for a single frame, so it is read between pressing and releasing
        // the key. The check after the release expects it to be gone.
        stage->loop.setKey(DECIDE, true);
        step();
        const bool finished = stage->nameEntry.haveFinisedInputing();
        stage->loop.setKey(DECIDE, false);
        step();
        EXPECT_FALSE(stage->nameEntry.haveFinisedInputing());
        return finished;
    }
};

/// Each row as its characters, with '.' for a gap and '_' for the right half of a command key.
std::string sketch(const KeyboardPage& page) {
    // Only the first byte of a key is taken, so layouts drawn this way have to use ASCII keys.
    std::string text;
    for (int y = 0; y < page.rowCount(); ++y, text += '|') {
        for (int x = 0; x < page.columnCount(); ++x) {
            const InputObject& cell = page.at({x, y});
            text += cell.isBlank() ? '.' : cell.isRightHalf() ? '_' : static_cast<char>(cell.GetCharacter().front());
        }
    }
    return text;
}

// A layout without a command that ends the entry gets \c added. Both the narrow and the wide space
// make gaps, short rows are padded to the longest, and a final line break adds an empty row. A
// doubled backslash is a key of its own, so the c and e after it are letters and \c is still
// added.
TEST_F(NameEntry, LayoutsBecomeGridsThatAlwaysHaveAWayOut) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ABC", "ABCc_|"},
        {"A B　C\r\n\\d\\e\n", "A.B.C|d_e_.|.....|"},
        {"\\s\\xA\\t\\c", " ..At_c_|"},
        {"\\\\c\\\\e", "\\c\\ec_|"},
        {"A\\", "A.c_|"},
    };
    for (const auto& [layout, expected] : cases)
        EXPECT_EQ(sketch({layout, 0}), expected);
}

TEST_F(NameEntry, TheCursorSkipsGapsWrapsAndRestsOnLeftHalves) {
    const KeyboardPage page("AB D\n"
                            " F H\n"
                            "\\e L\n"
                            "M\\dP",
                            0);
    const std::tuple<Point, Host::Key, Point> cases[] = {
        {{1, 0}, RIGHT, {3, 0}}, {{3, 1}, RIGHT, {1, 1}}, {{3, 2}, LEFT, {0, 2}}, {{0, 0}, LEFT, {3, 0}},
        {{0, 0}, DOWN, {0, 2}},  {{1, 1}, DOWN, {0, 2}},  {{3, 3}, DOWN, {3, 0}}, {{0, 0}, UP, {0, 3}},
        {{0, 2}, UP, {1, 1}},    {{0, 2}, DOWN, {0, 3}},  {{1, 3}, DOWN, {1, 0}}, {{1, 3}, UP, {0, 2}},
    };
    // Going down from F meets the right half of \e and settles on its left half. Going up from \e
    // finds a gap above its left half but F above its right, so it lands on F instead of passing
    // on to A.
    for (const auto& [from, key, to] : cases) {
        const bool sideways = key == LEFT || key == RIGHT;
        EXPECT_EQ(sideways ? page.SearchNextColumn(from, key == LEFT) : page.SearchNextRow(from, key == UP), to)
            << "from " << from.x << ", " << from.y;
    }
    EXPECT_EQ(KeyboardPage("\n A\\e", 0).SearchNextRow({0, 0}, false), (Point{1, 1})) << "from a blank column";

    // The place on \e is kept, moved to its left half. A gap, the ordinary keys D and M and a
    // point off the grid all lead back to the first cell.
    EXPECT_EQ(page.entryFrom({1, 2}), (Point{0, 2}));
    for (const Point lost : {Point{2, 0}, Point{3, 0}, Point{0, 3}, Point{9, 9}})
        EXPECT_EQ(page.entryFrom(lost), (Point{0, 0}));
}

TEST_F(NameEntry, TypesOverTwoPages) {
    open({"ABZ\n\\t\\e", "", "oë\\s\n\\t\\d\\e"}, 10, "Q");
    // CANCEL deletes the preset "Q", LEFT wraps round to Z, and the way down ends on \t. Turning
    // the page passes over the empty one and puts the cursor on its first key, the o.
    press({CANCEL, LEFT, DECIDE, LEFT, DOWN, DECIDE});
    EXPECT_THAT(drawnTexts(), Contains("ë"));
    press({DECIDE, RIGHT, DECIDE, RIGHT, DECIDE});
    EXPECT_EQ(text(), "Zoë ");
    keepPicture(game.picture(), "name_entry");

    press({DOWN});
    // The cursor is on \d, which removes the trailing space and ends nothing.
    EXPECT_FALSE(finishes());
    press({RIGHT});
    silence();
    EXPECT_TRUE(finishes());
    EXPECT_TRUE(heard(game.main().se.decide));
    EXPECT_EQ(text(), "Zoë");
}

TEST_F(NameEntry, KeepsToItsLimitWithoutSplittingACharacter) {
    open({"A𠮷"}, 3, "too long");
    EXPECT_EQ(text(), "");
    // 𠮷 counts as two towards the limit: after "AA" it would make 4 of 3 and is refused with the
    // delete sound, after a single A it just fits. Deleting takes both halves at once.
    press({DECIDE, DECIDE, RIGHT});
    silence();
    press({DECIDE});
    EXPECT_EQ(text(), "AA");
    EXPECT_TRUE(heard(game.main().se.textDelete));
    press({CANCEL, DECIDE});
    EXPECT_EQ(text(), "A𠮷");
    press({CANCEL});
    EXPECT_EQ(text(), "A");

    // The largest limit must not overflow when the new length is checked.
    open({"A"}, std::numeric_limits<int>::max());
    press({DECIDE});
    EXPECT_EQ(text(), "A");
}

TEST_F(NameEntry, TheCancelKeyRestoresThePreset) {
    open({"A"}, 10, "Ada");
    press({DECIDE, RIGHT});
    EXPECT_TRUE(finishes());
    EXPECT_EQ(text(), "Ada");

    // The first page is blank, so the cursor starts on the added \c and the first press ends the
    // entry.
    open({"", "A"}, 10, "Bo");
    EXPECT_TRUE(finishes());
    EXPECT_EQ(text(), "Bo");
}

TEST_F(NameEntry, ThePointerPressesTheKeyOverWhichItIsReleased) {
    open({"ABC\nD \\d\\e"});
    // Six columns, 88 apart.
    click({335, 170});
    holdPointer({245, 170});
    // Pressed on A and released on D, the pointer types D.
    holdPointer({245, 200});
    releasePointer();
    EXPECT_EQ(text(), "BD");

    // In turn a gap, the empty part of A's column beside its key, and points left of, above and
    // below the grid.
    for (const Point nothing : {Point{335, 200}, Point{300, 170}, Point{230, 170}, Point{245, 150}, Point{245, 220}}) {
        holdPointer({245, 170});
        holdPointer(nothing);
        releasePointer();
    }
    EXPECT_EQ(text(), "BD");
    // This is the right half of \d, which works like the left one and deletes the D.
    click({560, 200});
    EXPECT_EQ(text(), "B");
}

} // namespace
} // namespace Tavek::Testing
