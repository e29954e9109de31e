#pragma once

#include <cstdint>

namespace Tavek::Engine {

/// The shape of a stair and the directions in which it rises. A ridge is an outer corner, highest where the two
/// directions meet; a valley is an inner corner, high along both sides. Stored as an integer in a stair's placement.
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

/// A stair state taken apart.
struct StairForm {
    enum class Kind { None, Straight, Ridge, Valley };

    /// Any value that is not one of the twelve states has the kind None.
    static StairForm of(StairStat stat);
    /// NONE when no state has this form.
    StairStat stat() const;

    /// How far above the centre of the cell one stands at an offset from that centre.
    float ramp(float dx, float dz) const;
    /// Whether the stair is at full height along its whole side in the direction (dx, dz).
    bool fillsSide(int dx, int dz) const;

    bool operator==(const StairForm&) const = default;

    Kind kind = Kind::None;
    int riseX = 0, riseZ = 0; ///< Each -1, 0 or 1.
};

} // namespace Tavek::Engine
