#pragma once

#include <string>

#include "host/scene/AnimationClip.h"
#include "host/scene/Component.h"

namespace Tavek::Host {
struct Model;
}

namespace SharpQorGfx {

class ModelInstance;

/// Feeds motions to the animator of a model instance, on whose root it sits, and remembers which one is playing.
class DynamicMotion : public Tavek::Host::Component {
public:
    /// Plays the motion file of that resource name, or takes its pose when it has no animation. False when there is
    /// no such file.
    bool playMotion(const std::string& motionPath, bool loop);
    /// Plays a clip of the model's own animation.
    void playClipMotion(const ModelInstance& inst, const std::string& name);
    /// Null stops the animator.
    void ChangeClip(const Tavek::Host::AnimationClip* clip);

private:
    /// Poses the children of `node` as the like-named children of part `index` stand, and so on down.
    static void copyTransformValue(Tavek::Host::Node& node, const Tavek::Host::Model& pose, size_t index);

    std::string lastMotionName;
};

} // namespace SharpQorGfx
