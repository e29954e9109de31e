/*
 * Moves a node tree either by giving its animator a clip or, when a motion file has none, by
 * copying the file's pose onto the nodes. Both play methods share the last name, so asking again
 * for the current motion does not restart it.
 */
#include "platform/gfx/DynamicMotion.h"

#include <algorithm>

#include "host/scene/Animator.h"
#include "host/scene/Model.h"
#include "platform/gfx/ModelInstance.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;

bool DynamicMotion::playMotion(const std::string& motionPath, bool loop) {
    // A repeated name returns here, even when `loop` differs.
    if (motionPath == lastMotionName)
        return true;
    const std::shared_ptr<const Host::Model> file = ModelData::loadResource(motionPath);
    if (!file)
        return false;
    // Stored only after a successful load, so a missing file leaves the current motion alone and
    // is looked for again next time.
    lastMotionName = motionPath;
    if (file->clips.empty()) {
        ChangeClip(nullptr);
        copyTransformValue(node(), *file, 0);
    } else {
        // The file is shared and const, so the loop flag is set on a copy.
        Host::AnimationClip clip = file->clips.front();
        clip.loops = loop;
        ChangeClip(&clip);
    }
    return true;
}

void DynamicMotion::playClipMotion(const ModelInstance& inst, const std::string& name) {
    if (name == lastMotionName)
        return;
    if (const Host::AnimationClip* clip = inst.findClip(name)) {
        lastMotionName = name;
        ChangeClip(clip);
    }
}

void DynamicMotion::ChangeClip(const Host::AnimationClip* clip) {
    auto& animator = node().getOrAddComponent<Host::Animator>();
    if (clip)
        animator.play(*clip);
    else
        animator.stop();
}

void DynamicMotion::copyTransformValue(Host::Node& node, const Host::Model& pose, size_t index) {
    for (const auto& child : node.children()) {
        // Part 0 is the root where the copy starts, so the search begins after it and needs at
        // least one part.
        const auto match = std::find_if(pose.parts.begin() + 1, pose.parts.end(), [&](const Host::Model::Part& part) {
            return part.parent == index && part.name == child->name;
        });
        // An unmatched child keeps its transform, and so does everything below it.
        if (match == pose.parts.end())
            continue;
        child->setLocal(match->local);
        copyTransformValue(*child, pose, match - pose.parts.begin());
    }
}

} // namespace SharpQorGfx
