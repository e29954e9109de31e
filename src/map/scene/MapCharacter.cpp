/*
 * Holds a character's place and facing and lets what is seen catch up with them frame by frame.
 * `Update` first works off the offsets in `slide`, then rotates `mCurDir` toward `mTgtDir` in
 * `turn`, advances the sheet and places the graphic last, so that it gets this frame's position.
 * Movement and turning are scaled by the frame's length in 60ths of a second.
 */
#include "map/scene/MapCharacter.h"

#include <algorithm>

#include "map/data/MapData.h"
#include "map/scene/MapBillboard.h"
#include "platform/gfx/Primitives.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

namespace {

constexpr int MIN_SPEED = -4, MAX_SPEED = 3;
constexpr float MOVE_STEPS[] = {0.0125f, 0.025f, 0.05f, 0.06666667f, 0.1f, 0.15f, 0.2f, 0.3f};
/// Radians per 60th of a second.
constexpr float MAX_TURN = 0.31415927f;
constexpr float TURN_TOLERANCE = 0.001f;
/// What a finished rise leaves of the offset, so that the slide after it keeps the new height.
constexpr float RISEN = 0.001f;

float towardZero(float value, float distance) {
    return value > 0 ? std::max(value - distance, 0.0f) : std::min(value + distance, 0.0f);
}

} // namespace

MapCharacter::MapCharacter(Rom::Event* ev) : rom(ev) {}

MapCharacter::~MapCharacter() {
    Reset();
}

void MapCharacter::setPosition(float cellX, float cellZ) {
    x = cellX + 0.5f;
    z = cellZ + 0.5f;
    offsetX = offsetZ = 0;
}

void MapCharacter::ChangeSpeed(int speed) {
    // Speed 0 picks entry 4, the default of 0.1; speeds out of range take the nearest end.
    mMoveStep = MOVE_STEPS[std::clamp(speed, MIN_SPEED, MAX_SPEED) - MIN_SPEED];
}

float MapCharacter::getAdjustedYPosition(const MapData* map, float atX, float atY, float atZ) const {
    const Vector3 at = atX < 0 ? getPosition() : Vector3(atX, atY, atZ);
    return map ? map->getRoofAdjustedHeight(at.x, at.z, at.y) : 0;
}

void MapCharacter::setDirection(int dir, bool immed, bool bForce) {
    if (fixDirection && !bForce)
        return;
    // An invalid value such as Facing::NONE keeps the target vector, but is still stored as the
    // direction, with an angle of 0.
    if (Facing::isValid(dir))
        mTgtDir = {Facing::step(dir).x, 0, Facing::step(dir).y};
    if (immed)
        mCurDir = mTgtDir;
    mDirection = dir;
    mDirectionRad = convertDirectionToRadian(dir);
}

void MapCharacter::setDirectionFromRadian(float rad, bool immed, bool bForce) {
    if (fixDirection && !bForce)
        return;
    mTgtDir = {std::sin(rad), 0, std::cos(rad)};
    if (immed)
        mCurDir = mTgtDir;
    mDirection = convertDirectionToDigital(rad);
    mDirectionRad = rad;
}

bool MapCharacter::IsRotating() const {
    // `turn` goes by the sine of the remaining angle, which is slightly less than the angle, so
    // the two vectors need not become exactly equal.
    return (mCurDir - mTgtDir).length() > TURN_TOLERANCE;
}

float MapCharacter::convertDirectionToRadian(int dir) {
    constexpr float angles[] = {PI, 0, -PI / 2, PI / 2};
    return Facing::isValid(dir) ? angles[dir] : 0;
}

int MapCharacter::convertDirectionToDigital(float rad) {
    // Expects -180 to 180 degrees, as atan2 gives them, and does not wrap: 100 gives +x, -100
    // gives -x and 170 gives -z.
    const float degrees = toDegrees(rad);
    if (std::abs(degrees) < 45)
        return Facing::POS_Z;
    if (std::abs(degrees) < 135)
        return degrees < 0 ? Facing::NEG_X : Facing::POS_X;
    return Facing::NEG_Z;
}

int MapCharacter::calcDirection(float dx, float dz) {
    if (std::abs(dx) > std::abs(dz))
        return dx > 0 ? Facing::POS_X : Facing::NEG_X;
    return dz > 0 ? Facing::POS_Z : Facing::NEG_Z;
}

void MapCharacter::Update(const MapData* map, float yangle, bool /*isLockDirection*/) {
    // A model stays in the host's scene, so it shows only in the frames that draw it again.
    temporarySetVisiblityForHost(false);
    const float frames = GameMain::getRelativeParam60FPS();
    slide(map, mMoveStep * frames);
    turn(frames);
    animateSheet(GameMain::getElapsedTime());
    updatePosAngle(yangle, GameMain::getElapsedTime());
}

// A character rises before it slides over, and falls after.
void MapCharacter::slide(const MapData* map, float distance) {
    // With offsetY at -1 the character is seen 1 below `y`. At 0.1 a frame it rises for about ten
    // frames, and only then do X and Z slide. RISEN keeps offsetY from being 0 meanwhile, as `y`
    // would otherwise be set to the ground under the character at once. The third branch removes
    // that rest.
    if (offsetY < 0) {
        offsetY += distance;
        if (offsetY >= 0)
            offsetY = RISEN;
    } else if (offsetX != 0 || offsetZ != 0) {
        offsetX = towardZero(offsetX, distance);
        offsetZ = towardZero(offsetZ, distance);
        if (offsetY == 0)
            y = getAdjustedYPosition(map);
    } else if (offsetY > 0) {
        offsetY = towardZero(offsetY, distance);
    } else if (!fixHeight) {
        y = getAdjustedYPosition(map);
    }
}

void MapCharacter::turn(float frames) {
    // For unit vectors this is the sine of the angle between them, with the sign of the shorter
    // way round.
    float angle = Vector3::crossProduct(mCurDir, mTgtDir).y;
    // Beyond a quarter turn the sine shrinks again, down to 0 for opposite facings, where the turn
    // would stall. The addition brings it to the limit of 18 degrees per 60th of a second; from
    // exactly 0 it goes the negative way.
    if (Vector3::dotProduct(mCurDir, mTgtDir) < 0)
        angle += frames * (angle > 0 ? PI / 2 : -PI / 2);
    angle = std::min(std::max(angle, -MAX_TURN * frames), MAX_TURN * frames);
    const float sine = std::sin(angle), cosine = std::cos(angle);
    mCurDir = {mCurDir.x * cosine + mCurDir.z * sine, 0, -mCurDir.x * sine + mCurDir.z * cosine};
}

} // namespace Tavek::Engine
