/*
 * Checks how map characters move, without a running game. The first test puts the bare rule for a
 * step between two cells through a table, the next two look at the grid that records who occupies
 * which cell, and the rest walk a single character over a small map. There a step or a glide asks
 * for movement, and update() carries it on by one frame of a sixtieth of a second. The grid handed
 * to these walks stays empty, so nothing but terrain and the map's edge gets in the way.
 */
#include "map/scene/MapCharacter.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "map/scene/EventHeightMap.h"
#include "shell/GameMain.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Result = MapCharacter::CheckResult;

// A stair is named for the side toward which it rises: POS_Z is entered at its foot by moving to
// +z on the same level, and left at its head by moving to +z, one level up.
TEST(StepRule, JoinsLevelsOnlyAlongStairs) {
    using enum StairStat;
    constexpr Result no = Result::INVALID, yes = Result::VALID, slope = Result::VALID_SLOPE_TO_SLOPE;
    // The rise is the target's height less that of the start, which is always 3, and the y of a
    // move runs along z. So {NONE, POS_Z, -1, {0, -1}} goes from flat ground at 3 onto the head of
    // a stair at 2. Such a descent is allowed at 1.95, but not at 2 or at 0.05.
    const struct {
        StairStat from, to;
        float rise;
        Point move;
        Result expected;
    } cases[] = {
        {NONE, NONE, 0, {1, 0}, yes},
        {NONE, NONE, 1, {1, 0}, no},
        {NONE, NONE, -1, {1, 0}, no},
        // The foot of a stair.
        {NONE, POS_Z, 0, {0, 1}, yes},
        {NONE, POS_Z, 0, {-1, 1}, yes},
        {NONE, POS_Z, 0, {1, 0}, no},
        {NONE, POS_Z, 0, {0, -1}, no},
        {POS_Z, NONE, 0, {0, -1}, yes},
        {POS_Z, NONE, 0, {0, 1}, no},
        {POS_Z, NEG_X, 0, {1, 0}, yes},
        {NONE, RIDGE_POSZ_NEGX, 0, {-1, 0}, yes},
        {NONE, VALLEY_POSZ_NEGX, 0, {-1, 0}, no},
        {VALLEY_POSZ_NEGX, NONE, 0, {1, 0}, no},
        // Its head.
        {POS_Z, NONE, 1, {0, 1}, yes},
        {POS_Z, NONE, 1, {1, 0}, no},
        {VALLEY_NEGZ_POSX, NONE, 1, {1, 0}, yes},
        {RIDGE_NEGZ_POSX, NONE, 1, {1, 0}, no},
        {NONE, POS_Z, -1, {0, -1}, yes},
        {NONE, POS_Z, -1.95f, {0, -1}, yes},
        {NONE, POS_Z, -2, {0, -1}, no},
        {NONE, POS_Z, -0.05f, {0, -1}, no},
        {NONE, RIDGE_POSZ_POSX, -1, {0, -1}, no},
        // From one slope to the next.
        {POS_Z, POS_Z, 1, {0, 1}, slope},
        {POS_Z, POS_Z, -1, {0, -1}, slope},
        {POS_Z, POS_Z, 1, {0, -1}, no},
        {POS_Z, POS_X, 1, {0, 1}, no},
        {POS_Z, RIDGE_POSZ_NEGX, 1, {1, 0}, slope},
        {POS_X, RIDGE_POSZ_NEGX, 1, {1, 0}, no},
        {POS_Z, VALLEY_POSZ_NEGX, 1, {0, 1}, no},
        {POS_Z, VALLEY_POSZ_NEGX, -1, {0, 1}, slope},
        {RIDGE_POSZ_POSX, POS_X, -1, {0, 1}, slope},
        {RIDGE_POSZ_POSX, VALLEY_POSZ_POSX, 1, {0, 1}, slope},
        {VALLEY_POSZ_POSX, RIDGE_POSZ_NEGX, -1, {0, 1}, no},
    };
    // The distance from the array's beginning is the row number, which names the failing case.
    for (const auto& step : cases)
        EXPECT_EQ(MapCharacter::doCheckWalkable(step.from, step.to, 3, 3 + step.rise, step.move.x, step.move.y),
                  step.expected)
            << "case " << &step - cases;
}

TEST(OccupancyGrid, AnExpandedCharacterIsFoundAroundItButBlocksOnlyItsOwnCell) {
    EventHeightMap grid;
    grid.init(3, 2, 2);
    const auto wide = std::make_shared<MapCharacter>(), other = std::make_shared<MapCharacter>();
    // Expanded entries reach the neighbouring cells too. From (0, 0) and from (2, 0) the wide
    // character reaches (1, 0), which with the other one makes three entries there.
    grid.add(wide, true, 2, 0, 0, true);
    grid.add(wide, true, 2, 2, 0, true);
    grid.add(other, true, 2, 1, 0, false);
    ASSERT_EQ(grid.get(1, 0).size(), 3u);
    EXPECT_TRUE(grid.get(0, 0)[0].col);
    EXPECT_FALSE(grid.get(1, 0)[0].col);
    // This cell is only diagonal to the wide character's two places, and expansion does not go
    // that far.
    EXPECT_TRUE(grid.get(1, 1).empty());
    // A cell outside the grid is answered with an empty list.
    EXPECT_TRUE(grid.get(-1, 1).empty());

    // Takes out both entries the character has in this cell and leaves the other character's
    // alone.
    grid.remove(1, 0, *wide);
    EXPECT_EQ(std::ranges::count(grid.get(1, 0), wide, &EventHeight::chr), 0);
    EXPECT_EQ(std::ranges::count(grid.get(1, 0), other, &EventHeight::chr), 1);
    grid.clear();
    // The grid shares ownership of its characters. Once it is cleared, the two local pointers are
    // the last ones: 1 + 1.
    EXPECT_EQ(wide.use_count() + other.use_count(), 2);
}

TEST(OccupancyGrid, AComerTakesTheFirstPlaceThatWasLeft) {
    EventHeightMap grid;
    grid.init(2, 1, 2);
    const auto first = std::make_shared<MapCharacter>(), second = std::make_shared<MapCharacter>(),
               third = std::make_shared<MapCharacter>(), comer = std::make_shared<MapCharacter>();
    for (const auto& chr : {first, second, third})
        grid.add(chr, true, 2, 0, 0, false);
    // Places one and three become free, but their entries stay in the list without a character.
    // Removing the comer, who is not there yet, must change nothing.
    grid.remove(0, 0, *first);
    grid.remove(0, 0, *third);
    grid.remove(0, 0, *comer);
    grid.add(comer, false, 0, 0, 0, false);

    std::vector<const MapCharacter*> found;
    for (const EventHeight& entry : grid.get(0, 0))
        if (entry.chr)
            found.push_back(entry.chr.get());
    // The order matters: the comer has taken the first free place, ahead of the second character,
    // and was not put at the end.
    EXPECT_EQ(found, (std::vector<const MapCharacter*>{comer.get(), second.get()}));
    grid.clear();
    EXPECT_TRUE(std::ranges::none_of(grid.get(0, 0), [](const EventHeight& entry) { return entry.chr != nullptr; }));
}

class Walking : public testing::Test {
protected:
    // Loads the map as it is now, so terrain has to be set before this call. The fixed frame time
    // makes frame counts repeatable.
    void begin(Point cell) {
        world.load(map);
        GameMain::setElapsedTime(1 / 60.0f);
        chr.setPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
        update();
    }
    void update() { chr.Update(&world.data, 0); }
    bool step(int dx, int dz, bool forced = false) { return chr.Walk(dx, dz, true, world.data, grid, forced, true); }
    // Returns the part of the move that was really made, which is less than asked for along a
    // blocked axis.
    Vector2 glide(float dx, float dz) { return chr.Walk(dx, dz, false, world.data, grid, false, true, nullptr); }
    /// Where the character is seen in each frame until it stands still.
    std::vector<Vector3> settle() {
        std::vector<Vector3> path;
        // The limit lets a character that never comes to rest fail a check instead of hanging the
        // test.
        while (chr.IsMoving() && path.size() < 1000) {
            update();
            path.push_back(chr.getPosition());
        }
        return path;
    }

    MapWorld world;
    // Refers into the world, which must therefore be declared before it.
    MapWorld::Map& map = world.addMap(8, 8);
    EventHeightMap grid;
    MapCharacter chr;
};

TEST_F(Walking, AStepSlidesAtItsSpeedAndNoOtherStartsMeanwhile) {
    begin({1, 1});
    // Two levels of speed double or halve the time: 20, 10 and 5 frames for -2, 0 and 2. The outer
    // values lie beyond the range and are held at its ends.
    for (const auto& [speed, frames] : {std::pair{-99, 80}, {-2, 20}, {0, 10}, {2, 5}, {99, 4}}) {
        chr.ChangeSpeed(speed);
        ASSERT_TRUE(step(1, 0));
        EXPECT_FALSE(step(0, 1));
        EXPECT_NEAR(static_cast<double>(settle().size()), frames, 1) << speed;
    }
    // Five steps from 1.5 lead to 6.5. The refused steps along z have changed neither place nor
    // direction.
    EXPECT_EQ(chr.getPosition(), Vector3(6.5f, 1, 1.5f));
    EXPECT_EQ(chr.getDirection(), Facing::POS_X);
}

TEST_F(Walking, AForcedStepRisesBeforeItSlidesAndFallsAfterButStaysOnTheMap) {
    map.setTerrain(1, 0, MapWorld::BRICK, 3);
    begin({0, 0});
    EXPECT_FALSE(step(1, 0));
    // Force overcomes a height, but not the edge of the map.
    EXPECT_FALSE(step(-1, 0, true));

    // Its rise ends on exactly 0.
    chr.mMoveStep = 0.25f;
    // First up from the ground onto the block at 3, then down on its far side to the ground at 1.
    for (const float end : {3.0f, 1.0f}) {
        ASSERT_TRUE(step(1, 0, true));
        const std::vector<Vector3> path = settle();
        // In each frame the character is either in the middle of a cell or at the block's height,
        // so it never slides through the block's side.
        for (const Vector3 seen : path)
            EXPECT_TRUE(seen.x - std::floor(seen.x) == 0.5f || std::abs(seen.y - 3) < 0.01f) << seen.x << " " << seen.y;
        EXPECT_EQ(path.back().y, end);
    }
}

TEST_F(Walking, FreeMovementSlidesAlongWallsAndNeverPassesThem) {
    for (int z = 0; z < 8; ++z)
        map.setTerrain(5, z, MapWorld::BRICK, 1);
    map.setTerrain(2, 6, MapWorld::BRICK, 1);
    begin({1, 1});

    // The move would end far behind the wall, so it must be stopped on the way and not just
    // checked at its end.
    glide(50, 0);
    EXPECT_THAT(chr.x, testing::AllOf(testing::Gt(4.3f), testing::Le(4.7f)));
    // The character keeps 0.3 from what blocks it: 5 - 0.3 = 4.7 at the wall. From there the x
    // part is lost and the z part is kept.
    chr.x = 4.7f;
    EXPECT_EQ(glide(0.2f, 0.1f), Vector2(0, 0.1f));
    glide(0, -50);
    // The same distance holds at the edge of the map.
    EXPECT_EQ(chr.z, 0.3f);

    // Toward the corner of a lone block, the larger part of the move is kept.
    chr.x = 1.8f;
    chr.z = 5.8f;
    EXPECT_EQ(glide(0.1f, 0.12f), Vector2(0, 0.12f));

    // These return, and leave the character on the map.
    for (const float absurd : {3e38f, NAN}) {
        glide(absurd, -absurd);
        EXPECT_TRUE(map.InnerOfData(chr.getCell().x, chr.getCell().y));
    }
}

TEST_F(Walking, AnObjectNeedsRoomForItsWholeFootprintToStepAndToTurn) {
    map.setTerrain(4, 3, MapWorld::BRICK, 1);
    map.setTerrain(2, 0, MapWorld::BRICK, 1);
    begin({2, 2});
    // Facing +z on (2, 2), it covers (2, 2), (3, 2) and (4, 2). One step to +z would bring its end
    // onto (4, 3).
    chr.ChangeGraphic(&world.addObject("ell", {{0, 0}, {1, 0}, {2, 0}}), &world.data);

    // Its far end would hit the first block; facing +x, it would lie across the second.
    EXPECT_FALSE(step(0, 1));
    EXPECT_FALSE(step(1, 0));
    // A refused step must not leave the object turned either, since it would then lie in the
    // block.
    EXPECT_EQ(chr.getDirection(), Facing::POS_Z);
    // Facing -x, it extends toward +z instead, where the ground is free.
    EXPECT_TRUE(step(-1, 0));
    EXPECT_EQ(chr.getDirection(), Facing::NEG_X);
}

TEST_F(Walking, AnAboutTurnGoesThroughNegativeXAtALimitedRate) {
    begin({1, 1});
    chr.setDirection(Facing::NEG_Z);
    // From +z to -z both ways round are equally long. After five frames the direction is exactly
    // -x, which shows the side it took.
    for (int frame = 0; frame < 5; ++frame)
        update();
    EXPECT_NEAR(chr.getCurDir().x, -1, 1e-4);
    for (int frame = 0; frame < 7; ++frame)
        update();
    EXPECT_FALSE(chr.IsRotating());

    // While the direction is fixed, a request to turn is ignored.
    chr.fixDirection = true;
    chr.setDirection(Facing::POS_X);
    EXPECT_EQ(chr.getDirection(), Facing::NEG_Z);
}

} // namespace
} // namespace Tavek::Testing
