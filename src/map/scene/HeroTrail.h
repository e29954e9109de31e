#pragma once

#include <deque>

#include "core/Geometry.h"

namespace Tavek::Engine {

class MapCharacter;

/// The way that the hero came, as closely spaced samples from the newest to the oldest. The map engine owns it.
class HeroTrail {
public:
    struct PosLog {
        Vector3 dirVec;
        float dirRad = 0;
        float x = 0, z = 0;
        /// The distance to the next older sample.
        float diff = 0;
    };

    /// How many samples are kept when nobody needs more.
    static constexpr int MAX_POSLOG = 1024;
    static constexpr int CLEAR_LOG_MARGIN = 2;

    /// Extends the trail to where the hero is seen.
    void record(const MapCharacter& hero);
    /// Forgets the old samples well behind the one at index `needed`.
    void trim(int needed);
    void clear() { posLogList.clear(); }

    int size() const { return countOf(posLogList); }
    const PosLog& operator[](int index) const { return posLogList[static_cast<size_t>(index)]; }
    /// The sample that one reaches from `prev` by going `moveStep` at most toward the point `step` behind the hero.
    int getIndexByTotalStep(float step, int prev, float moveStep) const;

private:
    int indexAtDistance(float distance) const;

    std::deque<PosLog> posLogList;
};

} // namespace Tavek::Engine
