/*
 * Collects colored solids into a model, each tied to a joint and a material, and works out where
 * the joints are in a pose. The building methods return the model for chaining and share a current
 * joint, which new parts are given until another is chosen.
 */
#include "sample/models/Model.h"

#include <algorithm>
#include <stdexcept>

namespace Tavek::Sample {

Pose Clip::poseAt(double time) const {
    Pose pose;
    move(pose, time);
    return pose;
}

Model& Model::joint(Joint joint, Joint parent, Vec3 pivot) {
    // The pivot is in model space, not relative to the parent. Naming a joint again replaces its
    // bone.
    mBones[joint] = {parent, pivot};
    return on(joint);
}

Model& Model::on(Joint joint) {
    mJoint = joint;
    return *this;
}

Model& Model::add(Solid solid, Color color) {
    return add(std::move(solid), color, {});
}

Model& Model::addGlowing(Solid solid, Color color) {
    return add(std::move(solid), color, {.name = "glow", .lit = false});
}

Model& Model::add(Solid solid, Color color, const Material& material) {
    // Materials are told apart by name alone, so the first one with a name is kept and used for
    // later ones too.
    const size_t index = std::ranges::find(mMaterials, material.name, &Material::name) - mMaterials.begin();
    if (index == mMaterials.size())
        mMaterials.push_back(material);
    mParts.push_back({std::move(solid), color, mJoint, index});
    return *this;
}

Model& Model::limbs(Joint left, Joint right, Joint parent, Vec3 leftPivot, const std::function<void()>& build) {
    joint(right, parent, {-leftPivot.x, leftPivot.y, leftPivot.z});
    // Comes second, so that `build` starts on the left joint.
    joint(left, parent, leftPivot);
    const size_t first = mParts.size();
    build();
    // The end is fixed beforehand, as the loop itself adds parts.
    for (size_t i = first, end = mParts.size(); i < end; ++i)
        mParts.push_back({mParts[i].solid.mirrored(), mParts[i].color, right, mParts[i].material});
    return on(parent);
}

Model& Model::animate(std::vector<Clip> clips) {
    mClips = std::move(clips);
    return *this;
}

Model& Model::transform(const Transform& transform) {
    for (Part& part : mParts)
        part.solid = part.solid.transformed(transform);
    // The pivots move along with the solids, or joints would turn around their old places. Shifts
    // inside the clips stay as they are.
    for (auto& [joint, bone] : mBones)
        bone.pivot = transform.point(bone.pivot);
    return *this;
}

const Clip& Model::clip(std::string_view name) const {
    const auto found = std::ranges::find(mClips, name, &Clip::name);
    if (found == mClips.end())
        throw std::invalid_argument("a model lacks the clip " + std::string(name));
    return *found;
}

std::map<Joint, Transform> Model::placements(Pose pose) const {
    std::map<Joint, Transform> placed{{Joint::Root, {}}};
    for (const auto& [joint, bone] : mBones) {
        const JointPose& move = pose[joint];
        // Read from the right: the pivot goes to the origin, the part is scaled and turned there,
        // then it moves back with the pose's shift and follows its parent. The parent must already
        // be placed, or `at` throws.
        placed[joint] = placed.at(bone.parent) * Transform::shift(bone.pivot + move.shift) *
                        Transform::turn(move.turn) * Transform::scale(move.scale) * Transform::shift(bone.pivot * -1);
    }
    return placed;
}

} // namespace Tavek::Sample
