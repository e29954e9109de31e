/*
 * Moves a character across the map, by whole cells or by free distances. A grid step turns the
 * character, lets the checks judge the step, then moves the position at once and leaves the way
 * back in the offsets. A free walk is cut into short pieces, and each is clipped against ground
 * and characters from where the one before ended.
 */
#include <algorithm>

#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "platform/vr/Func.h"

namespace Tavek::Engine {

bool MapCharacter::Walk(int dx, int dz, bool changeDir, const MapData& map, const EventHeightMap& objMap,
                        bool ignoreHeight, bool hitEvent) {
    if (IsMoving() || (changeDir && !faceStep(dx, dz, map, objMap)))
        return false;

    bool isSlope = false;
    if (isMapObject())
        checkMapObjectWalkable(*this, dx, dz, map, objMap, ignoreHeight, hitEvent);
    else
        isSlope =
            checkWalkable(*this, dx, dz, map, objMap, ignoreHeight, hitEvent) == CheckResult::VALID_SLOPE_TO_SLOPE;
    // Both deltas at zero after the checks mean a refused step; an INVALID result is not looked at
    // here. A turn made by faceStep stays.
    if (dx == 0 && dz == 0)
        return false;
    startStep(dx, dz, map, isSlope);
    return true;
}

bool MapCharacter::faceStep(int dx, int dz, const MapData& map, const EventHeightMap& objMap) {
    const auto before = std::tuple(mTgtDir, mDirection, mDirectionRad);
    // The spin check takes the character itself, so the turn is made first and taken back if the
    // check fails.
    setDirection(calcDirection(static_cast<float>(dx), static_cast<float>(dz)));
    if (!isMapObject() || checkMapObjectSpinable(*this, map, objMap))
        return true;
    std::tie(mTgtDir, mDirection, mDirectionRad) = before;
    return false;
}

void MapCharacter::startStep(int dx, int dz, const MapData& map, bool isSlope) {
    offsetX = -static_cast<float>(dx);
    offsetZ = -static_cast<float>(dz);
    // Position and offset cancel out at first: from x 4.5 with dx 1, offsetX is -1 and x becomes
    // 5.5, which still adds up to 4.5.
    x -= offsetX;
    z -= offsetZ;
    // Over a smaller difference the height follows the ground during the slide.
    const float ground = getAdjustedYPosition(&map, x, y, z);
    if (!isSlope && std::abs(y - ground) >= 1) {
        offsetY = y - ground;
        y = ground;
    }
}

Vector2 MapCharacter::Walk(float moveX, float moveZ, bool changeDir, const MapData& map, const EventHeightMap& objMap,
                           bool ignoreHeight, bool hitEvent, const MapEngine* inMap) {
    if (!std::isfinite(moveX) || !std::isfinite(moveZ))
        return {};
    if (changeDir && SharpQorVr::Func::IsReady())
        setDirectionFromRadian(std::atan2(moveX, moveZ));
    else if (changeDir)
        setDirection(calcDirection(moveX, moveZ));

    // No piece may be longer than the probe, or it could pass a wall. What goes beyond any map is left out.
    constexpr int maxPieces = toInt(2 * Rom::Map::MAXMAPSIZE / BODY_SIZE);
    const float longest = std::max(std::abs(moveX), std::abs(moveZ));
    // A length of 2.5 times BODY_SIZE gives floor(3.5), so 3 pieces; exactly twice gives 3 as
    // well.
    const float pieces = longest > BODY_SIZE ? std::floor(longest / BODY_SIZE + 1) : 1;
    const Vector2 piece = Vector2(moveX, moveZ) / pieces;

    Vector2 total;
    for (int left = std::min(toInt(pieces), maxPieces); left > 0; --left) {
        const Vector2 move = clipMove(piece, map, objMap, ignoreHeight, hitEvent, inMap);
        x += move.x;
        z += move.y;
        adjustXZPosition(map);
        total += move;
    }
    return total;
}

Vector2 MapCharacter::clipMove(Vector2 move, const MapData& map, const EventHeightMap& objMap, bool ignoreHeight,
                               bool hitEvent, const MapEngine* inMap) const {
    const double angle = std::atan2(double{move.x}, double{move.y});
    const Point probe{toInt(x + move.x + BODY_SIZE * std::sin(angle)), toInt(z + move.y + BODY_SIZE * std::cos(angle))};
    const Point step = probe - getCell();

    const auto isBlocked = [&](int dx, int dz) {
        if (dx == 0 && dz == 0)
            return false;
        const MapCharacter* other = inMap ? inMap->checkCharCollision(*this, dx, dz) : nullptr;
        return (other && other->collidable) ||
               checkWalkable(*this, dx, dz, map, objMap, ignoreHeight, hitEvent) == CheckResult::INVALID;
    };
    // Each axis is tested alone, so a wall across one stops only that part and the character
    // slides along it.
    const bool blockedX = isBlocked(step.x, 0), blockedZ = isBlocked(0, step.y);
    if (blockedX || blockedZ)
        return {blockedX ? 0 : move.x, blockedZ ? 0 : move.y};
    // Only the diagonal cell is blocked here, so the longer part is kept: (0.3, 0.2) becomes (0.3,
    // 0).
    if (step.x != 0 && step.y != 0 && isBlocked(step.x, step.y))
        return std::abs(move.x) > std::abs(move.y) ? Vector2(move.x, 0) : Vector2(0, move.y);
    return move;
}

void MapCharacter::adjustXZPosition(const MapData& map) {
    const Vector2 limit = map.getSize() - BODY_SIZE;
    // The lower limit is applied last and wins on a map too small for both.
    x = std::max(BODY_SIZE, std::min(x, limit.x));
    z = std::max(BODY_SIZE, std::min(z, limit.y));
}

} // namespace Tavek::Engine
