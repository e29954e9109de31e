/*
 * Starts the sample in each of its places, floods outward from the hero's cell to find where it
 * can walk, and then checks that each chest on the map can be stepped towards from one of those
 * cells. The flood and the final check share the same step rule and the same row-by-row numbering
 * of cells, so a change to either must suit both. Chests that fail are gathered and reported
 * together, by name and cell.
 */
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "database/Catalog.h"
#include "database/rom/Event.h"
#include "database/rom/Map.h"
#include "map/data/MapData.h"
#include "map/scene/EventHeightMap.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "sample/Assets.h"
#include "shell/GameMain.h"
#include "support/SampleRun.h"

// A chest that the hero cannot walk up to is a prize that the map shows and never gives.
namespace Tavek::Testing {
namespace {

using Engine::MapCharacter;
namespace Rom = Common::Rom;

// The four straight neighbours, no diagonals. Each step's opposite is here too, so the same list
// serves for walking out from a cell and for looking back from a chest.
constexpr Point STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// By the terrain, stairs and props alone: people step aside or join, and doors open, as the game goes on.
bool canStep(const MapCharacter& hero, const Engine::MapData& map, Point from, Point step) {
    // An empty height map stands in for the events', so a chest does not block its own cell, and a
    // step onto it is judged like any other.
    static const Engine::EventHeightMap nobody;
    // A Point's y is the map's z.
    int dx = step.x, dz = step.y;
    return MapCharacter::checkWalkable(hero, from.x, from.y, dx, dz, map, nobody, false, false) !=
           MapCharacter::CheckResult::INVALID;
}

/// The cells that the hero can walk to from where it stands, row by row.
std::vector<bool> reachableCells(const Engine::MapScene& scene) {
    const int width = scene.map->Width(), depth = scene.map->Height();
    const MapCharacter& hero = *scene.GetHero();
    // Row by row: on a map 20 cells wide, the cell (3, 2) has index 2 * 20 + 3 = 43.
    const auto index = [&](Point cell) { return static_cast<size_t>(cell.y * width + cell.x); };
    std::vector<bool> reached(static_cast<size_t>(width * depth));
    std::deque<Point> open{hero.getCell()};
    reached[index(open.front())] = true;
    while (!open.empty()) {
        const Point cell = open.front();
        open.pop_front();
        for (const Point step : STEPS) {
            const Point next{cell.x + step.x, cell.y + step.y};
            // The bounds come before the lookup, as x = width would otherwise read the first cell
            // of the next row.
            if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= depth || reached[index(next)] ||
                !canStep(hero, *scene.mapDrawer, cell, step))
                continue;
            // Marked when queued, not when taken out, so a cell that several neighbours lead to
            // enters the queue once and the loop ends.
            reached[index(next)] = true;
            open.push_back(next);
        }
    }
    return reached;
}

// One sheet with the chest's picture is enough, whatever the event's other sheets show.
bool isChest(const Rom::Event& event) {
    const Guid chest = Sample::Models::chest;
    return std::ranges::any_of(event.sheetList, [&](const Rom::Event::Sheet& sheet) { return sheet.graphic == chest; });
}

class Reach : public testing::TestWithParam<size_t> {};

TEST_P(Reach, EveryChestHasACellBesideItThatTheHeroCanWalkToAndOpenItFrom) {
    SampleRun run(SampleCopy::of({}), 1);
    run.startFromSlot(static_cast<int>(GetParam()));
    const Engine::MapScene& scene = run.mapScene();
    // The parameter picks both the save slot and the place, and this makes sure that the two lists
    // agree.
    ASSERT_EQ(scene.map->guId, SampleCopy::places()[GetParam()].map);
    const MapCharacter& hero = *scene.GetHero();
    const std::vector<bool> reached = reachableCells(scene);

    std::vector<std::string> chests, shut;
    for (const auto& placement : scene.map->events) {
        const auto* event = run.main().catalog->getItemFromGuid<Rom::Event>(placement->guId);
        if (!event || !isChest(*event))
            continue;
        const Point chest{placement->x, placement->y};
        chests.push_back(event->name);
        const bool opens = std::ranges::any_of(STEPS, [&](Point step) {
            // Going back by the step gives the cell from which that step leads to the chest: for a
            // chest at (5, 4) and the step (1, 0), it is (4, 4).
            const Point from{chest.x - step.x, chest.y - step.y};
            return from.x >= 0 && from.y >= 0 && from.x < scene.map->Width() && from.y < scene.map->Height() &&
                   reached[static_cast<size_t>(from.y * scene.map->Width() + from.x)] &&
                   canStep(hero, *scene.mapDrawer, from, step);
        });
        if (!opens)
            shut.push_back(fmt::format("{} at ({}, {})", event->name, chest.x, chest.y));
    }
    // Without this, a map where no chest was recognised would pass with nothing checked. Each
    // place must therefore have at least one chest.
    EXPECT_THAT(chests, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(shut, testing::IsEmpty());
}

// The range leaves out its end, so the parameters are exactly the indices of the places.
INSTANTIATE_TEST_SUITE_P(Sample, Reach, testing::Range<size_t>(0, SampleCopy::places().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return std::string(SampleCopy::places()[info.param].name);
                         });

} // namespace
} // namespace Tavek::Testing
