/*
 * Keeps two tables of motions under lower-case names: clips held in memory, and motions that lie
 * in files of their own. The addMotion overloads fill them, and playMotion picks the table and
 * passes the work to the DynamicMotion component on the copy's root. findClips runs in the
 * constructor, so the model's own clips are there before a caller adds or replaces any.
 */
#include "core/Text.h"
#include "database/FileUtil.h"
#include "host/scene/Animator.h"
#include "host/scene/Model.h"
#include "platform/gfx/DynamicMotion.h"
#include "platform/gfx/ModelInstance.h"

namespace SharpQorGfx {

using namespace Tavek;

void ModelInstance::findClips() {
    if (const Host::Model* model = mTemplate->resource())
        for (const Host::AnimationClip& clip : model->clips)
            mClips.try_emplace(Text::toLower(clip.name), clip);
}

const Host::AnimationClip* ModelInstance::findClip(std::string_view name) const {
    const auto found = mClips.find(Text::toLower(name));
    return found == mClips.end() ? nullptr : &found->second;
}

void ModelInstance::setAnimatorComponent() {
    if (instance)
        instance->getOrAddComponent<Host::Animator>();
}

void ModelInstance::addMotion(std::string_view name, const ModelData& model, float start, float end, bool loop) {
    setAnimatorComponent();
    const std::string key = Text::toLower(name);
    if (const Host::Model* source = model.resource(); source && source->clips.size() == 1) {
        const Host::AnimationClip& take = source->clips.front();
        // The start frame must lie within the take. At 30 frames per second, frame 120 is 4
        // seconds in, so a take of 3 seconds is not cut and only the loop flag of an existing clip
        // can change.
        if (start / take.framesPerSecond <= take.length()) {
            mClips.insert_or_assign(key, take.cut(std::string(name), start, end, loop));
            return;
        }
    }
    if (const auto named = mClips.find(key); named != mClips.end())
        named->second.loops = loop;
}

void ModelInstance::addMotion(std::string name, const ModelData& model, bool isLooped) {
    setAnimatorComponent();
    if (!model.obj || !instance)
        return;
    if (name.ends_with(".fbx"))
        name = Text::replaceAll(name, ".fbx", "");
    // The first registration of a name wins. A repeated one changes neither file nor loop flag,
    // and returns before the node is moved again.
    const bool isNew =
        separatedMotions.try_emplace(Text::toLower(name), SeparatedMotion{model.name(), isLooped}).second;
    if (!isNew || model.obj->children().empty())
        return;
    // The motion's keys place its top node relative to the root.
    if (Host::Node* top = instance->find(model.obj->children().front()->name))
        top->setParent(instance.get());
}

bool ModelInstance::containsMotion(std::string_view motion) const {
    return separatedMotions.contains(Text::toLower(motion)) || findClip(motion);
}

void ModelInstance::playMotion(std::string_view name, float /*blendTime*/) {
    if (!instance)
        return;
    auto& player = instance->getOrAddComponent<DynamicMotion>();
    const std::string key = Text::toLower(name);
    const auto separate = separatedMotions.find(key);
    // A separate motion takes precedence over a clip of the same name.
    if (separate == separatedMotions.end()) {
        player.playClipMotion(*this, key);
        return;
    }
    const std::string model = Common::FileUtil::toResourceName(mTemplate->path, false);
    // For a model at "a/b/tree" and a motion file "walk" the result is "a/b/motion/walk".
    const std::string folder = model.substr(0, model.rfind('/') + 1);
    player.playMotion(folder + "motion/" + separate->second.fileName, separate->second.loop);
}

int ModelInstance::getMotionLoopCount() const {
    const auto* animator = instance ? instance->getComponent<Host::Animator>() : nullptr;
    // With nothing playing there is nothing to wait for, and a locked motion must not stay locked for ever.
    return animator && animator->clip() ? animator->completedPasses() : 1;
}

} // namespace SharpQorGfx
