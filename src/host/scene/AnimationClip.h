#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Transform.h"

namespace Tavek::Host {

/// The keys of one node.
struct AnimationTrack {
    std::string nodeName;
    /// In seconds, ascending; never empty.
    std::vector<float> times;
    /// One for each time.
    std::vector<Transform> poses;

    Transform sample(float time) const;
};

/// A named stretch of animation. Cheap to copy: clips cut from one take share its tracks.
struct AnimationClip {
    std::string name;
    std::shared_ptr<const std::vector<AnimationTrack>> tracks;
    /// In seconds of the tracks.
    float start = 0, end = 0;
    float framesPerSecond = 30;
    bool loops = false;

    float length() const { return end - start; }
    /// The frames from `firstFrame` to `lastFrame`, as far as this clip has them.
    AnimationClip cut(std::string clipName, float firstFrame, float lastFrame, bool looping) const;
    bool endsInFirstPose() const;
};

} // namespace Tavek::Host
