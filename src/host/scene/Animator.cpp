/*
 * Binds a clip's tracks to nodes by name, then writes sampled poses to them as time advances. Each
 * binding also records the node's earlier transform, which `stop` puts back. Bindings point into
 * the tracks that `mClip` shares, so they must be cleared before the clip is replaced or reset.
 */
#include "host/scene/Animator.h"

#include <cmath>

#include "host/scene/Node.h"

namespace Tavek::Host {
namespace {

/// Frame times that add up to a clip's length fall a little short of it in single precision.
constexpr double ROUNDING_SLACK = 1e-5;

Node* findDescendant(const Node& root, std::string_view name) {
    for (const auto& child : root.children())
        if (Node* found = child->find(name))
            return found;
    return nullptr;
}

} // namespace

void Animator::play(AnimationClip clip) {
    // Restoring the nodes first means the transforms recorded below are true rest poses, not a
    // moment of the old clip.
    stop();
    mClip = std::move(clip);
    for (const AnimationTrack& track : *mClip->tracks)
        if (Node* target = findDescendant(node(), track.nodeName))
            mBindings.push_back({target, &track, target->local()});
    // Runs after the whole loop, so two tracks with the same node name record the same rest.
    pose();
}

void Animator::stop() {
    for (const Binding& binding : std::exchange(mBindings, {}))
        if (binding.node)
            binding.node->setLocal(binding.rest);
    mClip.reset();
    mTime = 0;
}

void Animator::restart(bool loop) {
    if (!mClip)
        return;
    mClip->loops = loop;
    mTime = 0;
    pose();
}

int Animator::completedPasses() const {
    if (!mClip || mTime == 0)
        return 0;
    // For a 0.3 s clip at 0.299995 s, the slack lifts the quotient to just above 1. A clip without
    // length counts as one pass once time has moved.
    const int passes = mClip->length() > 0 ? toInt((mTime + ROUNDING_SLACK) / mClip->length()) : 1;
    return mClip->loops ? passes : std::min(passes, 1);
}

void Animator::advance(float seconds) {
    if (!mClip)
        return;
    mTime += seconds;
    // Time runs on while the node is inactive, so the clip resumes further along, not where it was
    // hidden.
    if (node().activeInHierarchy())
        pose();
}

void Animator::pose() {
    const double length = mClip->length();
    // At 5 s a looping clip of 2 s is 1 s in, while one that does not loop holds at 2 s. A length
    // of 0 must avoid `fmod`, which would give NaN.
    const double intoClip = mClip->loops && length > 0 ? std::fmod(mTime, length) : std::min(mTime, length);
    const float time = mClip->start + static_cast<float>(intoClip);
    for (const Binding& binding : mBindings)
        if (Node* target = binding.node.get())
            target->setLocal(binding.track->sample(time));
}

} // namespace Tavek::Host
