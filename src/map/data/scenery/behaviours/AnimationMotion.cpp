/*
 * Restarts the node's Animator with the IsLoop setting, and leaves a node without one alone.
 */
#include "map/data/scenery/behaviours/AnimationMotion.h"

#include "host/scene/Animator.h"
#include "host/scene/Node.h"

void AnimationMotion::Run() {
    if (auto* animator = node().getComponent<Tavek::Host::Animator>())
        animator->restart(IsLoop);
}
