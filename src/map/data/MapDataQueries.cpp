#include <algorithm>
#include <cmath>

#include "map/data/MapData.h"

namespace Tavek::Engine {

namespace {

// A ramp runs a little above the steps: from 0.1 at the low edge to 1.1 at the high one.
constexpr float STAIR_CENTER_HEIGHT = 0.6f;

constexpr Point SIDES[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Point CORNERS[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

/// NaN for a size of 0 and for a coordinate that is not finite.
float wrap(float coordinate, int size) {
    const float period = static_cast<float>(size);
    float rest = std::fmod(coordinate, period);
    if (rest < 0)
        rest += period;
    // Adding the period to a tiny negative rest rounds to the period itself.
    return rest == period ? 0 : rest;
}

/// The directions that pass a test.
struct Directions {
    int count = 0;
    Point first;
    Point sum;
};

template <class Test>
Directions select(std::span<const Point> directions, Test test) {
    Directions found;
    for (const Point direction : directions) {
        if (!test(direction))
            continue;
        if (found.count++ == 0)
            found.first = direction;
        found.sum = found.sum + direction;
    }
    return found;
}

int stairState(StairForm::Kind kind, Point rise) {
    return numberOf(StairForm{kind, rise.x, rise.y}.stat());
}

} // namespace

Vector2 MapData::getSize() const {
    return mapRom ? Vector2(mapRom->Width(), mapRom->Height()) : Vector2();
}

bool MapData::repeats() const {
    return mapRom && mapRom->outsideType == Rom::Map::OutsideType::REPEAT;
}

bool MapData::getAdjustedPosition(float x, float z, float& ax, float& az) const {
    ax = repeats() ? wrap(x, mapRom->Width()) : x;
    az = repeats() ? wrap(z, mapRom->Height()) : z;
    const Vector2 size = getSize();
    return ax >= 0 && ax < size.x && az >= 0 && az < size.y;
}

std::optional<Point> MapData::wrapped(int x, int z) const {
    if (repeats()) {
        x = floorMod(x, mapRom->Width());
        z = floorMod(z, mapRom->Height());
    }
    if (!mapRom || mapRom->outOfData(x, z))
        return std::nullopt;
    return Point{x, z};
}

const MapData::Cell* MapData::cellAt(std::optional<Point> position) const {
    if (!position || !Rectangle{0, 0, tableSize.x, tableSize.y}.contains(*position))
        return nullptr;
    return &cells[position->y * tableSize.x + position->x];
}

float MapData::getTerrainHeight(int x, int z) const {
    const std::optional<Point> cell = wrapped(x, z);
    return cell ? static_cast<float>(mapRom->getTerrainHeight(cell->x, cell->y)) : 0;
}

float MapData::getFurnitureHeight(int x, int z, int height) const {
    if (height >= 0)
        for (const auto& placement : mapObjectList.getMapObjects({x, z}))
            if (toInt(getTerrainHeight(placement->x, placement->y)) == height - 1)
                return static_cast<float>(height);
    const Cell* cell = cellAt(wrapped(x, z));
    return cell ? static_cast<float>(cell->furnitureHeight) : 1;
}

float MapData::getCollisionHeight(int x, int z) const {
    const Cell* cell = cellAt(wrapped(x, z));
    return cell ? static_cast<float>(cell->collisionHeight) : 0;
}

bool MapData::getCellIsRoof(int x, int z) const {
    const Cell* cell = cellAt(wrapped(x, z));
    return cell && cell->roof;
}

bool MapData::isWalkable(int x, int z) const {
    const Cell* cell = cellAt(Point{x, z});
    return cell && cell->walkable;
}

float MapData::getCharacterHeight(int x, int z) const {
    const std::optional<Point> cell = wrapped(x, z);
    return cell ? getAdjustedHeight(static_cast<float>(cell->x), static_cast<float>(cell->y)) : 0;
}

float MapData::getAdjustedHeight(float x, float z) const {
    Vector2 point;
    if (!getAdjustedPosition(x, z, point.x, point.y))
        return OUT_OF_REACH;
    const Point cell = truncated(point);
    const float height = getCollisionHeight(cell.x, cell.y);
    const StairForm stair = StairForm::of(getStairStat(cell.x, cell.y));
    if (stair.kind == StairForm::Kind::None)
        return height;
    const Vector2 offset = point - (Vector2(cell.x, cell.y) + 0.5f);
    return height + STAIR_CENTER_HEIGHT + stair.ramp(offset.x, offset.y);
}

float MapData::getRoofAdjustedHeight(float x, float z, float y) const {
    const Point cell = truncated({x, z});
    if (getCellIsRoof(cell.x, cell.y)) {
        const float furniture = getFurnitureHeight(cell.x, cell.y, toInt(y));
        const float terrain = getTerrainHeight(cell.x, cell.y);
        if (y >= 1 || furniture == terrain)
            return std::abs(y - furniture) <= std::abs(y - terrain) ? furniture : terrain;
    }
    return getAdjustedHeight(x, z);
}

Vector3 MapData::GetEnvironmentEffectPos() const {
    return {shadowcenter.x, getAdjustedHeight(shadowcenter.x, shadowcenter.z), shadowcenter.z};
}

Rom::Map::StairRef* MapData::getStair(int x, int z) const {
    const auto found = stairsByCell.find({x, z});
    return found == stairsByCell.end() ? nullptr : found->second.get();
}

int MapData::getStairDir(int x, int z) const {
    const Rom::Map::StairRef* stair = getStair(x, z);
    return stair ? stair->stat : numberOf(STAIR_STAT::NONE);
}

MapData::STAIR_STAT MapData::getStairStat(int x, int z, Rom::Map::StairRef*& sr) const {
    if (Rom::Map::StairRef* stair = getStair(x, z))
        sr = stair;
    return getStairStat(x, z);
}

int MapData::getStairDirAuto(int x, int z) const {
    using enum StairForm::Kind;
    // Footholds do not count, and the outside stands at height 1.
    const auto isStepUp = [&](Point direction) {
        const Point cell = offsetCell({x, z}, direction);
        return (wrapped(cell.x, cell.y) ? getTerrainHeight(cell.x, cell.y) : 1) == getTerrainHeight(x, z) + 1;
    };
    const auto hasStair = [&](Point direction) {
        const Point cell = offsetCell({x, z}, direction);
        return getStair(cell.x, cell.y) != nullptr;
    };

    const Directions up = select(SIDES, isStepUp);
    // Of three sides two cancel out, leaving the one that faces the free side.
    if (up.count == 1 || up.count == 3)
        return stairState(Straight, up.sum);
    if (const Directions corners = select(CORNERS, isStepUp); up.count == 0 && corners.count == 1)
        return stairState(Ridge, corners.first);
    if (const Directions stairs = select(SIDES, hasStair); stairs.count == 2 && stairs.sum != Point{})
        return stairState(Valley, Point{} - stairs.sum);
    return stairState(Straight, up.count > 0 ? up.first : SIDES[0]);
}

MapClusterBuilder* MapData::getClusterByPosition(int x, int z) const {
    const std::optional<Point> cell = wrapped(x, z);
    return cell ? getClusterByClusterIndex(cell->x / TIPS_IN_CLUSTER, cell->y / TIPS_IN_CLUSTER) : nullptr;
}

MapClusterBuilder* MapData::getClusterByClusterIndex(int ix, int iz) const {
    if (!Rectangle{0, 0, mHcount, mDcount}.contains({ix, iz}) || !isIndexOf(ix * mDcount + iz, mClusters))
        return nullptr;
    return mClusters[ix * mDcount + iz].get();
}

} // namespace Tavek::Engine
