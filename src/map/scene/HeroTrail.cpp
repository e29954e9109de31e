/*
 * Records the hero's path as closely spaced samples and finds places on it by the distance walked.
 * `record` adds at the front, so index 0 is the newest and the index of a given place grows as the
 * hero moves on. `getIndexByTotalStep` then moves a follower's index toward its distance behind
 * the hero, by a limited way per call.
 */
#include "map/scene/HeroTrail.h"

#include <algorithm>
#include <numbers>

#include "database/rom/Map.h"
#include "map/scene/MapCharacter.h"

namespace Tavek::Engine {

namespace {

constexpr float SAMPLES_PER_CELL = 200;
/// The diagonal of the largest map.
constexpr float MAX_LEAP = Rom::Map::MAXMAPSIZE * std::numbers::sqrt2_v<float>;

} // namespace

void HeroTrail::record(const MapCharacter& hero) {
    const Vector2 to{hero.getPosition().x, hero.getPosition().z};
    const auto add = [&](Vector2 at, float diff) {
        posLogList.push_front({hero.getCurDir(), hero.getDirectionRadian(), at.x, at.y, diff});
    };
    if (posLogList.empty())
        return add(to, 0);

    const Vector2 from{posLogList.front().x, posLogList.front().z};
    if (from == to)
        return;
    const float distance = (to - from).length();
    if (std::isnan(distance) || distance > MAX_LEAP) {
        clear();
        return add(to, 0);
    }
    // A move of 0.5 gives 100 samples with a `diff` of 0.005; a move too short for one full sample
    // still gives one.
    const int count = std::max(1, toInt(distance * SAMPLES_PER_CELL));
    const float diff = distance / static_cast<float>(count);
    for (int i = 1; i < count; ++i)
        add(Vector2::lerp(from, to, static_cast<float>(i) / static_cast<float>(count)), diff);
    // The exact position goes in last, without interpolation, so a hero at rest equals the front
    // sample on the next call.
    add(to, diff);
}

void HeroTrail::trim(int needed) {
    // The min keeps `resize` from adding blank samples. With `needed` at 1500, at most 1502 stay.
    posLogList.resize(static_cast<size_t>(std::min(size(), std::max(MAX_POSLOG, needed + CLEAR_LOG_MARGIN))));
}

int HeroTrail::indexAtDistance(float distance) const {
    float total = 0;
    int index = 0;
    for (const PosLog& sample : posLogList) {
        total += sample.diff;
        if (total >= distance)
            return index;
        ++index;
    }
    return size() - 1;
}

int HeroTrail::getIndexByTotalStep(float step, int prev, float moveStep) const {
    // The oldest sample stands in for one that is no longer there; an empty trail gives -1.
    if (prev >= size())
        return size() - 1;
    const int target = indexAtDistance(step);
    int index = prev;
    // It goes by whole samples until their sum reaches `moveStep`: with samples 0.005 apart,
    // 0.0125 takes three, from index 50 to 47 if the target is 40.
    for (float total = 0; index != target && total < moveStep; total += (*this)[index].diff)
        index += target > index ? 1 : -1;
    return index;
}

} // namespace Tavek::Engine
