/*
 * Covers independent helpers: formula parsing, date display, screen projection, flag and direction
 * arithmetic, and paths for authoring. Formulas pass through two steps, cutting into tokens and
 * then reordering, and are compared as one joined string. Dates depend on the language of the
 * engine that is alive at the time.
 */
#include "database/Util.h"

#include <gmock/gmock.h>

#include "core/Geometry.h"
#include "core/Text.h"
#include "database/resource/Character.h"
#include "database/resource/MapChipOld.h"
#include "database/resource/MapObject.h"
#include "host/Engine.h"

namespace Tavek::Common {
namespace {

TEST(Formula, IsCutIntoTokensAndPutIntoReversePolishOrder) {
    // Blanks vanish before cutting, so "a b" becomes ab. Operators of equal rank come out in
    // reverse, the comma is ranked like an operator, and a surplus closing bracket is dropped.
    // Lower-case max and min move behind their arguments, but MIN stays in front like an ordinary
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a b + c", "ab c +"},
        {"1.5 * a.atk + 2", "1.5 a.atk * 2 +"},
        {"2 * (3 + 4)", "2 3 4 + *"},
        {"10 - 2 - 3", "10 2 3 - -"},
        {"a / b * c % d", "a b c d % * /"},
        {"-a", "a -"},
        {"max(1,min(a,b))", "1 a b , min , max"},
        {"rand(1,2+3)*4", "1 2 3 + , rand 4 *"},
        {"MIN(a,b)", "MIN a b ,"},
        {"(a+b))*c", "a b c +"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(Text::join(Util::SortToRPN(Util::ParseFormula(formula)), " "), expected) << formula;
}

TEST(Util, SaveDatesFollowTheSystemLanguage) {
    const std::string stored = DateTime{2024, 3, 5, 14, 7, 9}.toString();
    {
        // The block ends this engine before one with another language is created.
        const Host::Engine engine({.language = "Japanese"});
        EXPECT_EQ(Util::getSaveDate(stored, false), "24/03/05 14:07:09");
    }
    const Host::Engine engine({.language = "French"});
    // French puts the month first and Japanese the year. The flag swaps the space before the time
    // for a line break, and text that is no date comes back unchanged.
    EXPECT_EQ(Util::getSaveDate(stored, true), "03/05/24\n14:07:09");
    EXPECT_EQ(Util::getSaveDate("", true), "");
    EXPECT_EQ(Util::getSaveDate("last week", true), "last week");
}

TEST(Util, ScreenPositionsAllowForTheShapeOfTheScreen) {
    int x = 0;
    int y = 0;
    // The result is the depth, 0.5. From the centre (480, 270) the point moves 240 right and 135
    // up. On the 1024 by 768 screen below, the sideways part is 135 * 4 / 3 = 180.
    EXPECT_EQ(Util::getScreenPos({1, 1, 0.5f, 1}, x, y, 960, 540, 1920, 1080), 0.5f);
    EXPECT_EQ(std::pair(x, y), std::pair(720, 135));
    Util::getScreenPos({1, -1, 0, 1}, x, y, 960, 540, 1024, 768);
    EXPECT_EQ(std::pair(x, y), std::pair(660, 405));
}

TEST(Util, FlagsAndDirections) {
    EXPECT_TRUE(Util::HasFlag(6, 4) && Util::HasFlag(6, 0));
    // All bits of the flag must be set: 6 lacks the lowest bit of 5. A negative value has no
    // flags, although -1 has every bit set.
    EXPECT_FALSE(Util::HasFlag(6, 5) || Util::HasFlag(-1, 1));
    // Directions pair up as 0 with 1 and 2 with 3; others have no opposite and give -1.
    const std::pair<int, int> opposites[] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, -1}, {-1, -1}};
    for (const auto& [dir, opposite] : opposites)
        EXPECT_EQ(Util::getReverseDir(dir), opposite);
}

TEST(Util, AuthoringPaths) {
    // Results use backslashes whatever the input used, and a percent sign is kept literally. A
    // file on another drive has no relative form and keeps its full path.
    EXPECT_EQ(Util::getRelativePath("C:\\game", "C:\\game\\res\\50%.png"), "res\\50%.png");
    EXPECT_EQ(Util::getRelativePath("/home/game", "/home/art/a.png"), "..\\art\\a.png");
    EXPECT_EQ(Util::getRelativePath("C:\\game", "D:\\a.png"), "D:\\a.png");
    EXPECT_EQ(Util::getRelativePath("C:\\game", ""), "");

    // The extension, compared without regard to case, chooses between 2D and 3D for characters,
    // while map objects share one folder. A name without an extension gives no folder here.
    EXPECT_EQ(Util::getDefaultResourceFolderName("a.Png", Resource::Character()), "res\\character\\2D");
    EXPECT_EQ(Util::getDefaultResourceFolderName("a.fbx", Resource::Character()), "res\\character\\3D");
    EXPECT_EQ(Util::getDefaultResourceFolderName("a.fbx", Resource::MapObject()), "res\\mapobject");
    EXPECT_EQ(Util::getDefaultResourceFolderName("a", Resource::MapChipOld()), "");
}

} // namespace
} // namespace Tavek::Common
