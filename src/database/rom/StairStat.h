#pragma once

#include <cstdint>

namespace Tavek::Common::Rom {

/// The shape of a stair and the directions in which it rises, as a stair's placement stores it (`Map::StairRef::stat`).
/// A ridge is an outer corner, highest where the two directions meet; a valley is an inner corner, high along both
/// sides.
enum class StairStat : int32_t {
    NONE = -1,
    POS_Z,
    NEG_Z,
    POS_X,
    NEG_X,
    RIDGE_POSZ_POSX,
    RIDGE_NEGZ_NEGX,
    RIDGE_NEGZ_POSX,
    RIDGE_POSZ_NEGX,
    VALLEY_POSZ_POSX,
    VALLEY_NEGZ_NEGX,
    VALLEY_NEGZ_POSX,
    VALLEY_POSZ_NEGX,
};

} // namespace Tavek::Common::Rom
