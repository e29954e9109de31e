#pragma once

#include <optional>

#include "core/Geometry.h"
#include "host/scene/Component.h"

/// Scrolls the texture of its node's mesh, or steps it through a grid of frames. For pre-built scenes.
class AnimationUV : public Tavek::Host::Component {
public:
    Tavek::Vector2 SpeedUV;

    bool IsStopAnimation = false;
    int StopAnimationU = 0; ///< Frames across.
    int StopAnimationV = 0; ///< Frames down.
    int StopAnimationFrames = 0;
    float StopAnimationInterval = 0;

    void update() override;

private:
    /// Nothing for a grid without frames.
    std::optional<Tavek::Vector2> currentOffset() const;

    float mAnimationTime = 0;
};
