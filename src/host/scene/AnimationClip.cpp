/*
 * Samples tracks of keyed poses, cuts shorter clips out of longer ones and tells whether a clip
 * ends as it began. Times stay on the tracks' own clock throughout: a cut clip shares the tracks
 * and differs in its `start` and `end`, so samplers must add `start` themselves.
 */
#include "host/scene/AnimationClip.h"

#include <algorithm>

namespace Tavek::Host {
namespace {

bool isNear(Vector3 a, Vector3 b, float tolerance) {
    return (a - b).length() <= tolerance;
}

bool isSamePose(const Transform& a, const Transform& b) {
    // Positions carry the import scale, so this is a hundredth of a cell.
    constexpr float positionTolerance = 1e-4f, tolerance = 0.01f;
    // The vector part of the turn between two unit rotations has the length of the sine of half
    // its angle, so 0.01 allows about 1.1 degrees. Leaving out w makes q and -q, which are the
    // same rotation, compare as equal.
    const Quaternion turn = a.rotation.inverse() * b.rotation;
    return isNear(a.position, b.position, positionTolerance) && isNear(a.scale, b.scale, tolerance) &&
           isNear({turn.x, turn.y, turn.z}, {}, tolerance);
}

} // namespace

Transform AnimationTrack::sample(float time) const {
    // Finds the first key later than `time`. With keys at 0, 1 and 2, time 1 gives `next` = 2 and
    // an amount of 0. The two keys used always differ in time, so duplicates cannot cause a
    // division by zero.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0)
        return poses.front();
    if (next == times.size())
        return poses.back();
    const Transform &from = poses[next - 1], &to = poses[next];
    const float amount = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return {Vector3::lerp(from.position, to.position, amount), Quaternion::blend(from.rotation, to.rotation, amount),
            Vector3::lerp(from.scale, to.scale, amount)};
}

AnimationClip AnimationClip::cut(std::string clipName, float firstFrame, float lastFrame, bool looping) const {
    const float from = std::clamp(start + firstFrame / framesPerSecond, start, end);
    // The lower limit is `from`, so a reversed range gives a clip of length 0, not a negative one.
    const float to = std::clamp(start + lastFrame / framesPerSecond, from, end);
    return {std::move(clipName), tracks, from, to, framesPerSecond, looping};
}

bool AnimationClip::endsInFirstPose() const {
    return std::ranges::all_of(
        *tracks, [&](const AnimationTrack& track) { return isSamePose(track.sample(start), track.sample(end)); });
}

} // namespace Tavek::Host
