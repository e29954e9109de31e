#pragma once

#include "database/rom/StairStat.h"

namespace Tavek::Engine {

using Common::Rom::StairStat;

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
