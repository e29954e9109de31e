/*
 * Runs the commands that walk, turn, place and hide the villager and the hero, then compares cells
 * and facings on the map. Raised terrain and an event of equal priority serve as obstacles. Where
 * timing matters, a script is launched and stepped by hand; elsewhere play runs it to its end.
 */
#include "../ScriptTest.h"

namespace Tavek::Engine {
namespace {

using Movement = ScriptTest;
using Move = Command::MoveType;

TEST_F(Movement, AWalkTakesItsStepsOrEndsAtAWall) {
    // The raised cell acts as a wall three cells above (6, 6), where the walks begin.
    map.setTerrainHeight(6, 3, 5);
    startOnMap();
    MapCharacter& walker = villagerChr();
    const auto walkFromHome = [&](const Command& line) {
        // The direction argument is the facing plus one. Returning to the same cell and facing
        // makes the walks independent of each other.
        play({Command(MOVE, 6, 6, Guid(), 1 + Facing::POS_X), line});
        EXPECT_FALSE(walker.IsMoving());
        return walker.getCell();
    };
    EXPECT_EQ(walkFromHome(Command(WALK, Move::DOWN, 3, 0, 1, 0)), (Point{6, 9}));
    EXPECT_EQ(walker.getDirection(), Facing::POS_Z);
    // The wall at (6, 3) ends the five steps at (6, 4). The third argument fixes the facing for
    // the walk, so POS_X remains, and the fix must be lifted afterwards.
    EXPECT_EQ(walkFromHome(Command(WALK, Move::UP, 5, 1, 1, 0)), (Point{6, 4}));
    EXPECT_EQ(walker.getDirection(), Facing::POS_X);
    EXPECT_FALSE(walker.fixDirection);
    // The added last argument lets the walk pass through the wall, so all four steps are taken.
    EXPECT_EQ(walkFromHome(Command(WALK, Move::UP, 4, 0, 1, 0, 1)), (Point{6, 2}));
    EXPECT_EQ(walkFromHome(Command(WALK, Move::FOLLOW, 2, 0, 1, 0)), (Point{5, 5}));
    EXPECT_EQ(walkFromHome(Command(WALK, Move::ESCAPE)), (Point{6, 7}));
    // 9 is no known direction, so the villager stays where it is.
    EXPECT_EQ(walkFromHome(Command(WALK, 9, 2, 0, 0, 0)), (Point{6, 6}));

    play({Command(PLWALK, Move::FOLLOW)});
    EXPECT_EQ(heroChr().getCell(), (Point{4, 5}));
}

TEST_F(Movement, APatientWalkWaitsForItsWayButNotForAReleasedCharacter) {
    // Equal priority makes the villager stand in the hero's way.
    villager.sheetList[0].priority = Rom::Event::Priority::EQUAL;
    startOnMap();
    // With a fourth argument of 0 the walk waits for a blocked cell, where the 1 used in the test
    // above ends it.
    const Runner blocked = launch({Command(MOVE, 5, 4), Command(PLWALK, Move::RIGHT, 1, 0, 0, 0)}, Trigger::NONE);
    step(60);
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    villagerChr().setPosition(8, 8);
    finish(blocked);
    EXPECT_EQ(heroChr().getCell(), (Point{5, 4}));

    const Runner walking = launch({Command(PLWALK, Move::LEFT, 4, 0, 0, 0)}, Trigger::NONE);
    step(3);
    // Refreshing the hero's character in the middle of the walk releases the walk, so the script
    // ends in one frame instead of finishing four steps.
    mapScene().RefreshHeroMapChr();
    EXPECT_EQ(finish(walking), 1);
}

TEST_F(Movement, ARouteKeepsToItsRectangleAndFollowsRoundAnObstacle) {
    map.setTerrainHeight(7, 5, 5);
    startOnMap();
    // The 7 is the right edge of the rectangle, and steps beyond it are not taken.
    const Command right(ROUTE_MOVE, Move::RIGHT, 7, 0, 0, 9, "walk");
    play({right, right, right});
    EXPECT_EQ(villagerChr().getCell(), (Point{7, 6}));

    // The hero is mostly above the villager, but (7, 5) is raised, so the step goes sideways to
    // (6, 6).
    heroChr().setPosition(6, 1);
    play({Command(ROUTE_MOVE, Move::FOLLOW, 1, 9, 0, 0, 9, "run")});
    EXPECT_EQ(villagerChr().getCell(), (Point{6, 6}));
}

TEST_F(Movement, ASpinPassesEveryFacingClockwise) {
    startOnMap();
    villagerChr().setDirection(Facing::NEG_Z, true);
    const Runner runner = launch({Command(ROTATE, Move::SPIN)});
    std::vector<int> facings;
    while (runner->state == State::Running) {
        step();
        // Only changes are recorded, so the number of frames spent on a facing does not matter.
        if (facings.empty() || facings.back() != villagerChr().getDirection())
            facings.push_back(villagerChr().getDirection());
    }
    EXPECT_THAT(facings, testing::ElementsAre(Facing::POS_X, Facing::POS_Z, Facing::NEG_X, Facing::NEG_Z));
}

TEST_F(Movement, TheFirstPersonViewTurnsWithTheHero) {
    map.cameraMode = map.origCameraMode = Rom::Map::CameraControlMode::VIEW;
    startOnMap();
    play({Command(PLMOVE, map.guId, 4, 4, 1 + Facing::NEG_Z)});
    // The view's angle grows anticlockwise: from facing up, a turn to the left gives 90 and one to
    // the right 270.
    for (const auto& [line, heading] :
         {std::pair{Command(PLROTATE, Move::LEFT), 90}, {Command(PLWALK, Move::RIGHT), 270}}) {
        play({line});
        EXPECT_NEAR(mapScene().yangle, heading, 0.01);
    }
}

TEST_F(Movement, CharactersArePlacedHiddenAndLetThrough) {
    const auto& other = addEvent({1, 1}, Trigger::NONE, {});
    startOnMap();
    // The second MOVE names a hero, which is no event of the map, so it falls to the villager.
    // PLHIDE 1 followed by 2 leaves the hero visible.
    EXPECT_EQ(play({Command(MOVE, 2, 3, other.guId, 1 + Facing::NEG_X), Command(MOVE, 7, 8, hero.guId, 0),
                    Command(PLMOVE, Guid(), 1, 2), Command(EVHIDE, 1), Command(PLHIDE, 1), Command(PLHIDE, 2),
                    Command(PLPRIORITY, 1), Command(GRAPHIC, hero.graphic)}),
              1);
    EXPECT_EQ(chr(other).getCell(), (Point{2, 3}));
    EXPECT_EQ(chr(other).getDirection(), Facing::NEG_X);
    EXPECT_EQ(villagerChr().getCell(), (Point{7, 8}));
    EXPECT_EQ(villagerChr().getGraphic(), heroChr().getGraphic());
    EXPECT_EQ(heroChr().getCell(), (Point{1, 2}));
    EXPECT_TRUE(villagerChr().isHidden());
    EXPECT_FALSE(heroChr().isHidden() || heroChr().collidable);
}

} // namespace
} // namespace Tavek::Engine
