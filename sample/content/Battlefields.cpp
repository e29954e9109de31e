#include <algorithm>
#include <cstdlib>

#include "sample/content/Scenes.h"

namespace Tavek::Sample {

namespace {

/// The default battlefield is always fought around cell 14, 14, and the others around their middle.
constexpr int middle = 14, side = 2 * middle + 1;
/// The fighters stand within this many cells of the middle.
constexpr int reach = 4;

/// A level floor with a rim around it and higher ground behind.
struct Arena {
    Handle handle;
    Asset backdrop;
    Asset floor, patch, rim, bank;
    int bankHeight;
    std::vector<Asset> nearProps, farProps;
};

/// In the order of `Battlefield`.
const Arena arenas[] = {
    {{"battlefield", "Plains"},
     Backdrops::plains,
     Chips::grass,
     Chips::meadow,
     Chips::meadow,
     Chips::forest,
     1,
     {Props::flowers, Props::bush, Props::flowers, Props::boulder},
     {Props::oak, Props::pineTree, Props::blossomTree}},
    {{"battlefield", "Marsh"},
     Backdrops::marsh,
     Chips::forest,
     Chips::path,
     Chips::swamp,
     Chips::forest,
     1,
     {Props::reeds, Props::reeds, Props::tombstone},
     {Props::deadTree, Props::pineTree}},
    {{"battlefield", "Crypt"},
     Backdrops::dungeon,
     Chips::dungeonFloor,
     Chips::dungeonFloor,
     Chips::dungeonFloor,
     Chips::dungeonWall,
     4,
     {Props::tombstone, Props::brazier, Props::pillar},
     {}},
    {{"battlefield", "Lair"},
     Backdrops::lair,
     Chips::dungeonFloor,
     Chips::carpet,
     Chips::lava,
     Chips::dungeonWall,
     4,
     {Props::brazier, Props::pillar},
     {}},
};

Guid mapOf(Battlefield battlefield) {
    return battlefield == Battlefield::Plains ? Rom::Map::DEFAULT_3D_BATTLEBG : arenas[int(battlefield)].handle;
}

/// A number without a pattern that the eye would catch, but always the same for a cell.
size_t scatter(Point cell) {
    return (uint32_t(cell.x * 73 + cell.y * 151 + cell.x * cell.y * 29) * 2654435761u) >> 16;
}

void buildCell(MapBuilder& builder, const Arena& arena, Point cell) {
    // The camera looks in from the south, so the bank keeps further away on that side.
    const int ring = std::max({std::abs(cell.x - middle) - 1, middle - cell.y, (cell.y - middle) * 2 / 3});
    const auto sprinkle = [&](const std::vector<Asset>& props, size_t oneIn) {
        if (!props.empty() && scatter(cell) % oneIn == 0)
            builder.place(props[scatter(cell) / oneIn % props.size()], cell);
    };
    if (ring <= reach + 1) {
        builder.setGround(cell, scatter(cell) % 5 == 0 ? arena.patch : arena.floor, 1);
        if (ring > reach && cell.y < middle + reach)
            sprinkle(arena.nearProps, 2);
    } else if (ring <= reach + 3 || cell.y > middle + reach) {
        builder.setGround(cell, arena.rim, 1);
    } else {
        builder.setGround(cell, arena.bank, 1 + arena.bankHeight);
        sprinkle(arena.farProps, 3);
    }
}

} // namespace

Guid backgroundOf(Project& project, Battlefield battlefield) {
    return hasFlatBattles(project) ? arenas[int(battlefield)].backdrop : mapOf(battlefield);
}

void addBattlefields(Project& project) {
    using enum Battlefield;
    for (const Battlefield battlefield : {Plains, Marsh, Crypt, Lair}) {
        const Arena& arena = arenas[int(battlefield)];
        auto& map = project.add<Rom::Map>(mapOf(battlefield), arena.handle.name,
                                          battlefield == Plains ? Asset::Home::System : Asset::Home::Game);
        map.setSize(side, side);
        map.outsideType = Rom::Map::OutsideType::REPEAT;
        MapBuilder builder(project.catalog(), map);
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x)
                buildCell(builder, arena, {x, z});
    }
}

} // namespace Tavek::Sample
