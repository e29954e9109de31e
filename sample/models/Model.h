#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sample/art/Canvas.h"
#include "sample/models/Solid.h"

namespace Tavek::Sample {

/// The joints that a model may have, parents before children. Clips move joints by these names, so one clip suits
/// every model, whichever of them it has. A model's right side is at -x.
enum class Joint { Root, Body, Head, ArmR, ArmL, HookR, HookL, LegR, LegL, Tail, WingR, WingL, Mover };

/// How far a joint is from its rest, about its own pivot.
struct JointPose {
    Vec3 turn, shift, scale{1, 1, 1};

    bool operator==(const JointPose&) const = default;
};

using Pose = std::map<Joint, JointPose>;

/// A named motion, as a function of the time from 0 to 1.
struct Clip {
    static constexpr int framesPerSecond = 30;
    enum class End { Loop, Hold };

    std::string name;
    int frames;
    End end;
    std::function<void(Pose&, double)> move;

    Pose poseAt(double time) const;
};

/// How parts are shaded. Without a texture each part shows its own colour.
struct Material {
    std::string name = "paint";
    bool lit = true;
    std::optional<Canvas> texture;
    /// In texture sizes a second.
    Vec2 scroll;
};

/// A low-poly model being put together from coloured solids, each fixed to one joint. It is written as a model file
/// (ModelFiles.h) and drawn as a sprite (Portrayal.h), so the two always look alike.
class Model {
public:
    struct Bone {
        Joint parent;
        Vec3 pivot;
    };
    struct Part {
        Solid solid;
        Color color;
        Joint joint;
        size_t material;
    };

    /// Adds a joint, to which the following parts are fixed.
    Model& joint(Joint joint, Joint parent, Vec3 pivot);
    /// Fixes the following parts to an earlier joint.
    Model& on(Joint joint);
    Model& add(Solid solid, Color color);
    /// Adds a part that shines by itself.
    Model& addGlowing(Solid solid, Color color);
    Model& add(Solid solid, Color color, const Material& material);
    /// Adds a left limb, whose parts `build` adds, and its mirror image as the right one.
    Model& limbs(Joint left, Joint right, Joint parent, Vec3 leftPivot, const std::function<void()>& build);
    Model& animate(std::vector<Clip> clips);
    /// Moves the parts and joints added so far.
    Model& transform(const Transform& transform);

    const std::map<Joint, Bone>& bones() const { return mBones; }
    const std::vector<Part>& parts() const { return mParts; }
    const std::vector<Material>& materials() const { return mMaterials; }
    const std::vector<Clip>& clips() const { return mClips; }
    const Clip& clip(std::string_view name) const;

    /// For each joint, where a pose takes the parts fixed to it.
    std::map<Joint, Transform> placements(Pose pose) const;

private:
    std::map<Joint, Bone> mBones{{Joint::Root, {Joint::Root, {}}}};
    std::vector<Part> mParts;
    std::vector<Material> mMaterials;
    std::vector<Clip> mClips;
    Joint mJoint = Joint::Root;
};

} // namespace Tavek::Sample
