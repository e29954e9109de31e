/*
 * Moves the texture offset of the node's mesh as time passes, either evenly by SpeedUV or in steps
 * through a grid of frames.
 */
#include "map/data/scenery/behaviours/AnimationUV.h"

#include "host/Engine.h"
#include "host/scene/MeshRenderer.h"
#include "host/scene/Node.h"

using Tavek::Vector2;

void AnimationUV::update() {
    if (auto* renderer = node().getComponent<Tavek::Host::MeshRenderer>()) {
        Vector2& offset = renderer->material().textureOffset;
        offset = currentOffset().value_or(offset);
    }
    mAnimationTime += Tavek::Host::engine().clock().frameTime();
}

std::optional<Vector2> AnimationUV::currentOffset() const {
    if (!IsStopAnimation)
        return SpeedUV * mAnimationTime;
    // Each of these is a divisor below. Without a value the caller keeps the present offset.
    if (StopAnimationU <= 0 || StopAnimationV <= 0 || StopAnimationFrames <= 0 || StopAnimationInterval <= 0)
        return std::nullopt;
    const int frame = Tavek::toInt(mAnimationTime / StopAnimationInterval) % StopAnimationFrames;
    // In a grid of 4 by 4, frame 5 lies in cell (1, 1), which gives the offset (0.25, 0.75) once v
    // is flipped.
    const Vector2 cell(frame % StopAnimationU, frame / StopAnimationU % StopAnimationV);
    const Vector2 fromTopLeft = cell / Vector2(StopAnimationU, StopAnimationV);
    return Vector2(fromTopLeft.x, 1 - fromTopLeft.y);
}
