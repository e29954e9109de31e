/*
 * Moves the battle camera through a queue of timed moves. The push overloads turn a preset, an
 * actor or a point into a target and append it. Each update advances the front move, which takes
 * its start from the camera's settings only when it begins, and blends towards its target. A
 * finished move is removed, and the next one begins on the following update.
 */
#include "battle/view/BattleCameraController.h"

#include <cmath>

#include "battle/view/BattleActor.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

using Settings = BattleCameraController::Settings;
using TweenType = BattleCameraController::TweenType;

constexpr float HALF_TURN = 180, FULL_TURN = 360;

// Maps 0..1 to 0..1. At t = 0.5, EASE_IN gives 0.25, EASE_OUT 0.75 and the others 0.5.
float ease(TweenType type, float t) {
    const float rest = 1 - t;
    switch (type) {
    case TweenType::EASE_IN: return t * t;
    case TweenType::EASE_OUT: return 1 - rest * rest;
    case TweenType::EASE_IN_OUT: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    default: return t;
    }
}

// A setting that is not listed here would not glide, but jump to its target when the move ends.
void blend(Settings& result, const Settings& from, const Settings& to, float share) {
    for (const auto field : {&Settings::xAngle, &Settings::yAngle, &Settings::fov, &Settings::distance, &Settings::x,
                             &Settings::y, &Settings::height})
        result.*field = (1 - share) * from.*field + share * to.*field;
}

} // namespace

// Only presets count from the default height; the other overloads take theirs from the target.
void BattleCameraController::push(Settings param, float time, TweenType type, std::string_view newTag) {
    param.height += defaultHeight;
    append(param, time, type, newTag);
}

void BattleCameraController::push(Settings param, float time, const BattleActor& actor, TweenType type,
                                  std::string_view newTag) {
    const Vector3 middle = actor.getPos() + Vector3(0, actor.Height() / 2, 0);
    // For a monster, 270 becomes 450 and wraps to 90.
    const float yAngle = actor.isFriend() ? param.yAngle : std::fmod(param.yAngle + HALF_TURN, FULL_TURN);
    push(param, time, middle, yAngle, type, newTag);
}

void BattleCameraController::push(Settings param, float time, Vector3 target, float yAngle, TweenType type,
                                  std::string_view newTag) {
    param.x = target.x;
    // In the settings, x and y are the ground plane, so the z of the world goes into y and its y
    // into the height.
    param.y = target.z;
    param.height += target.y;
    param.yAngle = yAngle;
    append(param, time, type, newTag);
}

void BattleCameraController::append(const Settings& target, float time, TweenType type, std::string_view tag) {
    cameraQueue.push_back({{}, target, time, type, std::string(tag)});
}

void BattleCameraController::clearQueue() {
    cameraQueue.clear();
    // Without this, the next move would take over the old count and never get its start.
    nowCount = IDLE;
}

// The view points into the front entry, so it must not be kept past an update or a clearQueue.
std::string_view BattleCameraController::CurrentTag() const {
    return cameraQueue.empty() ? std::string_view() : cameraQueue.front().tag;
}

void BattleCameraController::update() {
    if (cameraQueue.empty())
        return;
    CameraControlEntry& move = cameraQueue.front();
    if (nowCount == IDLE)
        begin(move);

    nowCount += GameMain::getRelativeParam60FPS();
    // A time of 0 never gets to the division: the count is already past it, and the camera jumps
    // to its target.
    if (nowCount < move.endTime)
        return blend(nowParam, move.startParam, move.endParam, ease(move.tweenType, nowCount / move.endTime));
    nowParam = move.endParam;
    nowCount = IDLE;
    cameraQueue.pop_front();
}

// From 350 to 10 the turn is 340, so the target becomes 370 and the camera turns 20 forward
// instead of 340 back.
void BattleCameraController::begin(CameraControlEntry& move) {
    move.startParam = nowParam;
    nowCount = 0;
    // The camera turns the short way round.
    if (const float turn = nowParam.yAngle - move.endParam.yAngle; std::abs(turn) > HALF_TURN)
        move.endParam.yAngle += std::copysign(FULL_TURN, turn);
}

} // namespace Tavek::Engine
