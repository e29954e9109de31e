#pragma once

#include "core/Geometry.h"

/// The four-way facing numbers of characters, event pages and script commands. They come from files, so they stay
/// plain integers and any value may turn up.
namespace Tavek::Engine::Facing {

inline constexpr int NONE = -1, NEG_Z = 0, POS_Z = 1, NEG_X = 2, POS_X = 3;

constexpr bool isValid(int facing) {
    return facing >= NEG_Z && facing <= POS_X;
}

/// The neighbouring cell in a facing, with z as the point's y; no step for an invalid facing.
constexpr Point step(int facing) {
    constexpr Point steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    return isValid(facing) ? steps[facing] : Point{};
}

constexpr int reverse(int facing) {
    return facing ^ 1;
}

/// By how many quarter turns an object with this facing is turned.
constexpr int quarterTurns(int facing) {
    constexpr int turns[] = {2, 0, 3, 1};
    return isValid(facing) ? turns[facing] : 0;
}

/// The facing that lies a number of left turns away from -z.
constexpr int afterLeftTurns(int turns) {
    constexpr int facings[] = {NEG_Z, NEG_X, POS_Z, POS_X};
    return facings[floorMod(turns, 4)];
}

} // namespace Tavek::Engine::Facing
