/*
 * Decides whether a character may step to a cell or turn on the spot. checkWalkable() tests map
 * bounds and walkability, checkHeights() picks the surfaces that could be stepped on, and
 * doCheckWalkable() compares heights and stair shapes. A refused move has its dx and dz set to 0,
 * which is how callers and the footprint check learn of it. Map objects covering several cells
 * repeat the test for each cell of their footprint. In a Point used as a cell or move, y holds the
 * map's z.
 */
#include <algorithm>

#include "map/data/MapData.h"
#include "map/scene/EventHeightMap.h"
#include "map/scene/MapCharacter.h"

namespace Tavek::Engine {

namespace {

using CheckResult = MapCharacter::CheckResult;
using Kind = StairForm::Kind;

CheckResult validIf(bool condition, CheckResult result = CheckResult::VALID) {
    return condition ? result : CheckResult::INVALID;
}

/// Whether any part of the move leads up the stair.
bool climbs(const StairForm& stair, Point move) {
    // Signs must agree and not be zero. On a stair rising along +x, moves (1, 0) and (1, 1) climb;
    // (0, 1) and (-1, 0) do not.
    const auto along = [](int rise, int step) { return (rise > 0 && step > 0) || (rise < 0 && step < 0); };
    return along(stair.riseX, move.x) || along(stair.riseZ, move.y);
}

// Takes the rise of b as a move on a, so one shared direction is enough and opposite rises do not
// count.
bool shareAxis(const StairForm& a, const StairForm& b) {
    return climbs(a, {b.riseX, b.riseZ});
}

// Stricter than shareAxis(): both rises must be equal.
bool sameAxes(const StairForm& a, const StairForm& b) {
    return a.riseX == b.riseX && a.riseZ == b.riseZ;
}

// Wrapping avoids the overflow of negating the lowest int.
Point reversed(Point move) {
    return {Wrapping::negate(move.x), Wrapping::negate(move.y)};
}

CheckResult checkLevelStep(const StairForm& from, const StairForm& to, Point move) {
    // Flat to flat and stair to stair at equal height need no further test.
    if ((from.kind == Kind::None) == (to.kind == Kind::None))
        return CheckResult::VALID;
    // A valley has no low side to enter by.
    if (from.kind == Kind::None)
        return validIf(to.kind != Kind::Valley && climbs(to, move));
    return validIf(from.kind != Kind::Valley && climbs(from, reversed(move)));
}

/// A step down is allowed where the same step the other way is.
CheckResult checkStepUp(const StairForm& low, const StairForm& high, Point move) {
    const auto joins = [&](Kind lowKind, Kind highKind) { return low.kind == lowKind && high.kind == highKind; };
    // From a stair to flat ground above, the move has to lead up the stair.
    if (joins(Kind::Straight, Kind::None) || joins(Kind::Valley, Kind::None))
        return validIf(climbs(low, move));
    // A flight goes on only through an identical stair one step higher, in the direction of the
    // climb.
    if (joins(Kind::Straight, Kind::Straight))
        return validIf(low == high && climbs(low, move), CheckResult::VALID_SLOPE_TO_SLOPE);
    // Where corners meet, the shapes of the two stairs decide, not the move.
    if (joins(Kind::Straight, Kind::Ridge) || joins(Kind::Valley, Kind::Straight))
        return validIf(shareAxis(low, high), CheckResult::VALID_SLOPE_TO_SLOPE);
    if (joins(Kind::Ridge, Kind::Valley) || joins(Kind::Valley, Kind::Ridge))
        return validIf(sameAxes(low, high), CheckResult::VALID_SLOPE_TO_SLOPE);
    return CheckResult::INVALID;
}

CheckResult checkHeights(const MapCharacter& self, Point from, Point move, const MapData& map,
                         const EventHeightMap& objMap, bool hitEvent) {
    const Point to = offsetCell(from, move);
    // A roofed cell has more than one level, so the character's own height tells which one it
    // stands on.
    const float fromHeight = map.getCellIsRoof(from.x, from.y) ? self.y : map.getCollisionHeight(from.x, from.y);
    const auto stepOnto = [&](float height) {
        return MapCharacter::doCheckWalkable(map.getStairStat(from.x, from.y), map.getStairStat(to.x, to.y), fromHeight,
                                             height, move.x, move.y);
    };

    const float top = MapCharacter::getCollisionHeight(self, map, objMap, to.x, to.y, hitEvent);
    const CheckResult onTop = stepOnto(top);
    // A roof counts as overhead only when more than 1 above the character. With the top at 5,
    // height 1 is under it, but height 4 is not and can only step onto the top.
    const bool isUnderRoof = map.getCellIsRoof(to.x, to.y) && self.y < top - 1;
    if (onTop != CheckResult::INVALID || !isUnderRoof)
        return onTop;
    // Under a roof the ground is tried next, and last any furniture exactly level with the
    // character.
    if (const CheckResult onGround = stepOnto(map.getTerrainHeight(to.x, to.y)); onGround != CheckResult::INVALID)
        return onGround;
    return validIf(map.getFurnitureHeight(to.x, to.y, toInt(self.y)) == self.y);
}

} // namespace

// Sorts the step by height difference, from ch to dh. Going from 1 to 2 gives drop -1 and is a
// step up; from 2 to 1 gives 1 and is checked as the same step taken backwards, with stairs
// swapped and move reversed. A difference of 2 or more is refused.
CheckResult MapCharacter::doCheckWalkable(StairStat css, StairStat dss, float ch, float dh, int dx, int dz) {
    const StairForm from = StairForm::of(css), to = StairForm::of(dss);
    const float drop = ch - dh;
    if (ch == dh)
        return checkLevelStep(from, to, {dx, dz});
    // Covers drops between -1.9 and 0.1, so a tiny drop is handled here and not by the next test.
    if (std::abs(drop + 0.9) < 1)
        return checkStepUp(from, to, {dx, dz});
    if (std::abs(drop - 1) < 1)
        return checkStepUp(to, from, reversed({dx, dz}));
    return CheckResult::INVALID;
}

CheckResult MapCharacter::checkWalkable(const MapCharacter& self, int& dx, int& dz, const MapData& map,
                                        const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent) {
    const Point cell = self.getCell();
    return checkWalkable(self, cell.x, cell.y, dx, dz, map, objMap, enableForcedMove, hitEvent);
}

// dx and dz are both input and output. A forced move skips walkability and heights, but still has
// to end on the map.
CheckResult MapCharacter::checkWalkable(const MapCharacter& self, int x, int z, int& dx, int& dz, const MapData& map,
                                        const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent) {
    const Point to = offsetCell({x, z}, {dx, dz}), size = truncated(map.getSize());
    CheckResult result = CheckResult::INVALID;
    if (Rectangle{0, 0, size.x, size.y}.contains(to)) {
        if (enableForcedMove)
            result = CheckResult::VALID;
        else if (map.isWalkable(to.x, to.y))
            result = checkHeights(self, {x, z}, {dx, dz}, map, objMap, hitEvent);
    }
    if (result == CheckResult::INVALID)
        dx = dz = 0;
    return result;
}

// With hitEvent, another collidable event counts if the character's height lies within its extent:
// one at y 1 with height 2 covers 1 up to, but not including, 3. The first match decides, and the
// ground remains the minimum.
float MapCharacter::getCollisionHeight(const MapCharacter& self, const MapData& map, const EventHeightMap& objMap,
                                       int x, int z, bool hitEvent) {
    const float ground = map.getCollisionHeight(x, z);
    if (!hitEvent)
        return ground;
    for (const auto& [h, collidable, other] : objMap.get(x, z)) {
        const auto height = static_cast<float>(h);
        if (other && collidable && other.get() != &self && other->y <= self.y && self.y < other->y + height)
            return std::max(ground, height);
    }
    return ground;
}

// Empty unless the character is a map object; otherwise turned to its current direction.
std::span<const FootprintCell> MapCharacter::getFootprint(const MapData& map) const {
    if (!mMapObject)
        return {};
    return map.getFootprint(*mMapObject, Facing::quarterTurns(mDirection));
}

// The own cell goes first, then the same move from each footprint cell. Return values are not
// needed, because a refusal zeroes dx and dz and ends the loop.
void MapCharacter::checkMapObjectWalkable(const MapCharacter& self, int& dx, int& dz, const MapData& map,
                                          const EventHeightMap& objMap, bool enableForcedMove, bool hitEvent) {
    checkWalkable(self, dx, dz, map, objMap, enableForcedMove, hitEvent);
    for (const FootprintCell& part : self.getFootprint(map)) {
        if (dx == 0 && dz == 0)
            return;
        const Point cell = offsetCell(self.getCell(), {part.dx, part.dz});
        checkWalkable(self, cell.x, cell.y, dx, dz, map, objMap, enableForcedMove, hitEvent);
    }
}

// Each part is tested as a step from the own cell by the part's offset, leaving out the own cell
// itself. The part is taken by value because checkWalkable() writes to the offsets it is given. An
// empty footprint passes.
bool MapCharacter::checkMapObjectSpinable(const MapCharacter& self, const MapData& map, const EventHeightMap& objMap) {
    return std::ranges::all_of(self.getFootprint(map), [&](FootprintCell part) {
        return (part.dx == 0 && part.dz == 0) ||
               checkWalkable(self, part.dx, part.dz, map, objMap, false, true) != CheckResult::INVALID;
    });
}

} // namespace Tavek::Engine
