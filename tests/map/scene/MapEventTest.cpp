/*
 * Plays map events in a simulated game: which page of an event is valid, what starts its script,
 * and how events and the hero block or touch each other. Events are written into the authored data
 * before startOnMap(), and after it chr() gives the character that stands for an event on the map.
 * Nearly every script here counts in a numbered variable, so the tests read from the variables
 * what was started and how often. Page changes and scripts need frames to take effect, so the
 * steps between an action and its check are part of each test.
 */
#include <set>

#include <gtest/gtest.h>

#include "database/resource/Character.h"
#include "database/resource/MapObject.h"
#include "database/rom/Item.h"
#include "map/scene/MapEngine.h"
#include "script/ScriptRunner.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;

/// The hero starts on (4, 4).
class MapEvents : public testing::Test, public FieldGame {
protected:
    // Gives the authored script of the first page, so a change made through it belongs before the
    // start of the game.
    Rom::Script& scriptOf(const Rom::Event& event) {
        return *authored.getItemFromGuid<Rom::Script>(event.sheetList.front().script);
    }
    // An event that does not block its cell, so the hero or another event can stand on it.
    Rom::Event& addFloorEvent(Point cell, Trigger trigger, Lines lines) {
        Rom::Event& event = addEvent(cell, trigger, std::move(lines));
        event.sheetList.front().collidable = false;
        return event;
    }
    // The page follows a switch in the next frame, hence the step.
    void setSwitch(int index, bool on) {
        system().SetSwitch(index, on);
        step();
    }
    // Waits until an earlier step has ended, as one still under way would make the new one fail
    // for the wrong reason. The result tells whether the move was taken up.
    bool move(const Rom::Event& event, int facing) {
        stepUntil([&] { return !chr(event).IsMoving(); });
        return mapScene().mapEngine->MoveCharacter(chr(event), facing, *mapScene().mapDrawer, true, false);
    }
    size_t runnerCount() const { return mapScene().runnerDic.getList().size(); }
};

TEST_F(MapEvents, ASwitchChangesThePageItsGraphicAndItsCollision) {
    Rom::Event& door = addEvent({5, 4}, Trigger::TALK, {});
    door.sheetList.front().graphic = addCharacter("shut", Colors::Blue).guId;
    // This page becomes valid with switch 1 and then takes the place of the first. The door
    // changes colour and no longer blocks.
    Rom::Event::Sheet& open = addPage(door, 1, Trigger::TALK, {});
    open.graphic = addCharacter("open", Colors::White).guId;
    open.collidable = false;
    startOnMap();

    // The closed door is on the next cell, so both steps fail and the hero stays where it is.
    walk(Key::RightArrow, 2);
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    setSwitch(1, true);
    EXPECT_EQ(countPixels(picture(), near(Colors::Blue)), 0);
    EXPECT_GT(countPixels(picture(), near(Colors::White)), 500);
    // The same two steps now lead through the door's cell to the one behind it.
    walk(Key::RightArrow, 2);
    EXPECT_EQ(heroChr().getCell(), (Point{6, 4}));
    setSwitch(1, false);
    EXPECT_GT(countPixels(picture(), near(Colors::Blue)), 500);
}

TEST_F(MapEvents, EachKindOfConditionReadsTheGame) {
    using Condition = Rom::Event::Condition;
    using enum Condition::Type;
    using enum Line::Command::ConditionType;
    const Guid sword = add<Rom::Item>("Sword").guId;
    const Rom::Event& event = addEvent({0, 0}, Trigger::TALK, {});
    startOnMap();
    system().SetVariable(2, 7);
    party().SetMoney(50);
    party().AddItem(sword, 1);
    // One sword is carried and one worn. So the plain item condition counts 1 and the one that
    // includes equipment counts 2.
    party().members.front()->equipments[0] = main().catalog->getItemFromGuid<Rom::Item>(sword);

    // In conditions that ask for yes or no, the last number is 0 for yes and 1 for no: switch 1 is
    // off, so the row with 1 holds, and the hero is in the party, so its row fails. An operator
    // outside the known ones makes a condition fail.
    const std::pair<Condition, bool> cases[] = {
        {{COND_TYPE_SWITCH, EQUAL, 1, 0}, false},
        {{COND_TYPE_SWITCH, EQUAL, 1, 1}, true},
        {{COND_TYPE_VARIABLE, GREATER, 2, 7}, false},
        {{COND_TYPE_VARIABLE, EQUAL_GREATER, 2, 7}, true},
        {{COND_TYPE_VARIABLE, Line::Command::ConditionType{6}, 2, 7}, false},
        {{COND_TYPE_MONEY, LOWER, 0, 51}, true},
        {{COND_TYPE_ITEM, NOT_EQUAL, 0, 1, sword}, false},
        {{COND_TYPE_ITEM_WITH_EQUIPMENT, EQUAL, 0, 2, sword}, true},
        {{COND_TYPE_HERO, EQUAL, 0, 1, hero.guId}, false},
        {{COND_TYPE_BATTLE, LOWER, 0, 0}, true},
    };
    for (const auto& entry : cases) {
        // Changes the event in the running game, whose pages are judged anew in the next frame.
        live(event).sheetList.front().condList = {entry.first};
        step();
        // When its single page is not valid, the event has page -1 and blocks nothing.
        EXPECT_EQ(chr(event).currentPage, entry.second ? 0 : -1) << "case " << &entry - cases;
        EXPECT_EQ(chr(event).collidable, entry.second);
    }
}

TEST_F(MapEvents, LeavingAPageCutsItsParallelScriptShortAndLeavesNoRunner) {
    Rom::Event& event = addEvent({0, 0}, Trigger::PARALLEL, {Line::countUp(1), Line::wait(20), Line::countUp(2)});
    event.sheetList.front().moveType = Rom::Event::MoveType::RANDOM;
    const Guid sharedScript = event.sheetList.front().script;
    // Switch 1 leads to a page with the same script, switch 2 to a page whose own script is empty.
    addPage(event, 1, Trigger::TALK, {}).script = sharedScript;
    addPage(event, 2, Trigger::TALK, {});
    startOnMap();
    EXPECT_EQ(runnerCount(), 2u);

    // The second page runs the same script, beside the first page's runner while that ends its line.
    setSwitch(1, true);
    step();
    // One count from the runner of the first page and one from that of the second.
    EXPECT_EQ(variable(1), 2);
    setSwitch(2, true);
    // Longer than the wait of 20, so a script that had survived the change would have reached
    // variable 2.
    step(30);
    EXPECT_EQ(variable(1), 2);
    EXPECT_EQ(variable(2), 0);
    EXPECT_EQ(runnerCount(), 0u);
}

TEST_F(MapEvents, AWandererKeepsWithinItsLimits) {
    Rom::Event& event = addEvent({7, 7}, Trigger::TALK, {});
    Rom::Event::Sheet& page = event.sheetList.front();
    page.moveType = Rom::Event::MoveType::RANDOM;
    page.moveTiming = page.moveSpeed = 3;
    // The limits are counted from the first cell, (7, 7): one to the right and two up allow x from
    // 7 to 8 and y from 5 to 7.
    std::tie(page.movingLimitRight, page.movingLimitLeft) = std::pair(1, 0);
    std::tie(page.movingLimitUp, page.movingLimitDown) = std::pair(2, 0);
    startOnMap();

    std::set<std::pair<int, int>> visited;
    for (int frame = 0; frame < 600; ++frame, step())
        visited.emplace(chr(event).getCell().x, chr(event).getCell().y);
    // The sets must be equal, so the wanderer has to reach all six cells as well as stay within
    // them.
    EXPECT_EQ(visited, (std::set<std::pair<int, int>>{{7, 5}, {7, 6}, {7, 7}, {8, 5}, {8, 6}, {8, 7}}));
}

TEST_F(MapEvents, DecideStartsOnlyTheEventFacedWhichHoldsTheHeroUntilItEnds) {
    addEvent({4, 3}, Trigger::TALK, {Line::countUp(1), Line::wait(30)});
    addEvent({5, 4}, Trigger::TALK, {Line::countUp(2)});
    addEvent({0, 0}, Trigger::PARALLEL, {Line::countUp(3)});
    startOnMap();
    // The event above blocks its cell, so this turns the hero toward it without a step.
    walk(Key::UpArrow);
    press(Key::Return);

    const int ticks = variable(3);
    // Nineteen frames with the key down and one for its release make the twenty that the parallel
    // script counts. The talk's wait of 30 is not over, so the hero must not move.
    press(Key::DownArrow, 19);
    EXPECT_EQ(std::pair(variable(1), variable(2)), std::pair(1, 0));
    EXPECT_EQ(heroChr().getCell(), START_CELL);
    EXPECT_EQ(variable(3), ticks + 20);
    // Now the wait is over and the hero is free again.
    step(20);
    walk(Key::DownArrow);
    EXPECT_EQ(heroChr().getCell(), (Point{4, 5}));
}

TEST_F(MapEvents, AnEventUnderfootComesFirstAndOneOnAnotherLevelMustIgnoreHeight) {
    addFloorEvent({4, 4}, Trigger::TALK, {Line::countUp(1)});
    addEvent({4, 3}, Trigger::TALK, {Line::countUp(2)});
    // Raises the cell to 2, one above the ground on which the hero walks.
    map.setTerrain(5, 3, 0, 2);
    addEvent({5, 3}, Trigger::TALK, {Line::countUp(3)});
    map.setTerrain(6, 3, 0, 2);
    scriptOf(addEvent({6, 3}, Trigger::TALK, {Line::countUp(4)})).ignoreHeight = true;
    startOnMap();

    // Each round looks up, decides and goes one cell right. On (4, 4) the event underfoot wins
    // over the one above, on (5, 4) the raised event does not answer, and on (6, 4) the one that
    // ignores height does.
    for (int i = 0; i < 3; ++i) {
        walk(Key::UpArrow);
        press(Key::Return);
        walk(Key::RightArrow);
    }
    EXPECT_THAT((std::array{variable(1), variable(2), variable(3), variable(4)}), testing::ElementsAre(1, 0, 0, 1));
}

TEST_F(MapEvents, WalkingOntoIntoOrPastAnEventTouchesItButBeingPutThereDoesNot) {
    addFloorEvent({5, 4}, Trigger::HIT, {Line::countUp(1)});
    // With the expanded area the hero touches this event by passing on (6, 4), without entering
    // its cell.
    scriptOf(addEvent({6, 5}, Trigger::HIT, {Line::countUp(2)})).expandArea = true;
    addEvent({8, 4}, Trigger::HIT, {Line::countUp(3)});
    startOnMap();

    // Onto the first event, past the second, and on the fourth step into the third, which blocks
    // (8, 4). So the hero ends on (7, 4).
    walk(Key::RightArrow, 4);
    EXPECT_EQ(heroChr().getCell(), (Point{7, 4}));
    // Being set on the first event's cell is no step, so its count stays at 1.
    heroChr().setPosition(5, 4);
    step(2);
    EXPECT_THAT((std::array{variable(1), variable(2), variable(3)}), testing::ElementsAre(1, 1, 1));
}

TEST_F(MapEvents, AMovingEventTouchesTheHeroAndTakesItsCellAtOnce) {
    const Rom::Event& guard = addEvent({6, 4}, Trigger::HIT_FROM_EV, {Line::countUp(1)});
    const Rom::Event& second = addEvent({7, 4}, Trigger::HIT_FROM_EV, {Line::countUp(2)});
    const Rom::Event& third = addEvent({5, 5}, Trigger::HIT_FROM_EV, {Line::countUp(2)});
    const Rom::Event& ghost = addFloorEvent({4, 3}, Trigger::HIT_FROM_EV, {Line::countUp(3)});
    startOnMap();

    // All within one frame.
    EXPECT_TRUE(move(guard, Facing::NEG_X));
    // The guard has left (6, 4) and holds (5, 4) from the moment its step begins. So this event
    // may follow into the first cell, while the third finds the second cell taken.
    EXPECT_TRUE(move(second, Facing::NEG_X));
    EXPECT_FALSE(move(third, Facing::NEG_Z));

    // The hero blocks the guard, but the attempt counts as a touch. The ghost blocks nothing, so
    // it does enter the hero's cell and touches it as well.
    EXPECT_FALSE(move(guard, Facing::NEG_X));
    EXPECT_TRUE(move(ghost, Facing::POS_Z));
    EXPECT_THAT((std::array{variable(1), variable(2), variable(3)}), testing::ElementsAre(1, 0, 1));
}

TEST_F(MapEvents, TheHeroTakesItsNextCellBeforeAnyScriptMoves) {
    const Rom::Event& rival = addEvent({6, 4}, Trigger::TALK, {});
    startOnMap();
    // The key is held down by hand, so that the test can stop in the very frame in which the
    // hero's cell becomes (5, 4). The rival must already find it taken.
    loop().setKey(Key::RightArrow, true);
    stepUntil([&] { return heroChr().getCell() == Point{5, 4}; });
    EXPECT_FALSE(move(rival, Facing::NEG_X));
}

TEST_F(MapEvents, ATouchScriptThatWalksIntoTheHeroDoesNotEnterItself) {
    using Command = Line::Command;
    const Command bump(Command::FuncType::ROUTE_MOVE, Command::MoveType::FOLLOW, true, 9, 0, 0, 9, "");
    // The second line walks the event into the hero while its own touch script is running. If that
    // started the script again, variable 1 would be counted more than once.
    addEvent({5, 4}, Trigger::HIT_FROM_EV, {Line::countUp(1), bump, Line::countUp(2)});
    startOnMap();
    walk(Key::RightArrow);
    // The script holds the hero as long as it runs, so an open lock means it has come to its end.
    stepUntil([&] { return mapScene().playerLocked == 0; });
    EXPECT_EQ(std::pair(variable(1), variable(2)), std::pair(1, 1));
}

TEST_F(MapEvents, AnObjectBlocksItsTurnedFootprintOrElseItsOwnCell) {
    auto& bench = addResource<Resource::MapObject>("res/bench.fbx");
    // Index 32 is the object's own cell, so the bench covers the two cells beside it. Facing +x on
    // (6, 6), these become (6, 5) and (6, 4).
    bench.collisionMap[{33, 32}] = bench.collisionMap[{34, 32}] = {1, false};
    bench.updateMinMax();
    Rom::Event::Sheet& page = addEvent({6, 6}, Trigger::TALK, {}).sheetList.front();
    page.graphic = bench.guId;
    page.direction = Facing::POS_X;
    // This object has no collision cells, so it blocks the cell it stands on, (5, 7).
    addEvent({5, 7}, Trigger::TALK, {}).sheetList.front().graphic =
        addResource<Resource::MapObject>("res/rug.fbx").guId;
    startOnMap();

    // The turned bench stops the hero on (5, 4) on the way right, and the rug stops it on (5, 6)
    // on the way down.
    walk(Key::RightArrow, 3);
    walk(Key::DownArrow, 4);
    EXPECT_EQ(heroChr().getCell(), (Point{5, 6}));
}

TEST_F(MapEvents, ACommonEventIsNotInTheFirstCell) {
    // A common event has no place on the map. If it were taken to stand on (0, 0), the step onto
    // that cell would touch it and raise the variable.
    addCommonEvent(Trigger::HIT, {Line::countUp(1)});
    settings.startX = 1;
    settings.startY = 0;
    startOnMap();
    walk(Key::LeftArrow);
    EXPECT_EQ(heroChr().getCell(), (Point{0, 0}));
    EXPECT_EQ(variable(1), 0);
}

} // namespace
} // namespace Tavek::Testing
