#pragma once

#include <optional>
#include <vector>

#include "host/scene/AnimationClip.h"
#include "host/scene/Component.h"

namespace Tavek::Host {

/// Plays one clip at a time on its node's descendants, which the tracks find by name.
class Animator : public Component {
public:
    /// Starts the clip from its beginning. Nodes that only the previous clip moved return to where they stood.
    void play(AnimationClip clip);
    /// Returns the nodes to where they stood before the clip.
    void stop();
    /// Starts the current clip again, looping or not.
    void restart(bool loop);

    /// The clip that is playing or holding its last frame.
    const AnimationClip* clip() const { return mClip ? &*mClip : nullptr; }
    /// How often the clip has reached its end.
    int completedPasses() const;

    void advance(float seconds) override;

private:
    struct Binding {
        Ref<Node> node;
        const AnimationTrack* track;
        Transform rest;
    };

    void pose();

    std::optional<AnimationClip> mClip;
    std::vector<Binding> mBindings;
    double mTime = 0;
};

} // namespace Tavek::Host
