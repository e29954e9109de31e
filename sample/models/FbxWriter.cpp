/*
 * Turns a model into FBX text held in two growing strings, one for objects and one for the
 * connections between them, which are joined behind a fixed header at the end. `Mesh` collects the
 * arrays for the parts of one material, and `Document` writes numbered objects and links them by
 * those numbers. The order of calls matters: the meshes leave behind skin clusters, the skeleton
 * makes the joint nodes and links the clusters to them, and the animation hangs its curves on
 * those same nodes.
 */
#include "sample/models/FbxWriter.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Tavek::Sample::Fbx {

namespace {

// Goes into the output as a format argument, not as a format string, so its braces are not doubled
// like those elsewhere.
constexpr const char* header = R"(; FBX 7.4.0 project file
FBXHeaderExtension: {
  FBXHeaderVersion: 1003
  FBXVersion: 7400
  Creator: "tavek-sample"
}
GlobalSettings: {
  Version: 1000
  Properties70: {
    P: "UpAxis", "int", "Integer", "",1
    P: "UnitScaleFactor", "double", "Number", "",1
    P: "TimeMode", "enum", "", "",6
  }
}
)";

// FBX key times count 46,186,158,000 ticks to a second. That is already past 32 bits, so the type
// has to stay 64 bits wide for the products in `addAnimation`.
constexpr int64_t ticksPerFrame = 46'186'158'000 / Clip::framesPerSecond;
// A clip's last frame gets a key just when its length is a multiple of this: 120 frames give 61
// keys, from 0 to 120.
constexpr int framesPerKey = 2;

const char* nodeName(Joint joint) {
    // Picked by the joint's number, so the names have to keep the order of the enum.
    constexpr const char* names[] = {"root",  "body",  "head", "R_arm",  "L_arm",  "R_itemhook", "L_itemhook",
                                     "R_leg", "L_leg", "tail", "R_wing", "L_wing", "mover"};
    return names[int(joint)];
}

/// One of the three things about a node that can be animated.
struct Channel {
    const char* curveName;
    const char* property;
    // A pointer to a member lets `addCurves` read the same part of a pose for whichever channel it
    // is given.
    Vec3 JointPose::*value;
};

constexpr Channel channels[] = {
    {"T", "Lcl Translation", &JointPose::shift},
    {"R", "Lcl Rotation", &JointPose::turn},
    {"S", "Lcl Scaling", &JointPose::scale},
};

/// An array property being filled.
class Array {
public:
    void addWhole(int64_t value) { append(value); }
    // Rounds to three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0001 rounds
    // to -0 and is written as 0.
    void add(double value) { append(std::round(value * 1000) / 1000 + 0.0); }
    void add(Vec3 value) {
        add(value.x);
        add(value.y);
        add(value.z);
    }

    std::string text(std::string_view name) const {
        // The number after the star counts single numbers, not vectors, so three positions give 9.
        return fmt::format("  {}: *{} {{ a: {} }}\n", name, mCount, mText);
    }

private:
    void append(auto value) {
        // The comma waits in front of the digits. The first value starts one character later and
        // so skips it, which leaves no comma at either end of the list.
        char digits[32] = ",";
        mText.append(digits + (mCount++ == 0), std::to_chars(digits + 1, std::end(digits), value).ptr);
    }

    std::string mText;
    int mCount = 0;
};

// Sixteen numbers with the shift in the last four: 1,0,0,0, 0,1,0,0, 0,0,1,0, x,y,z,1.
std::string shiftMatrix(std::string_view name, Vec3 shift) {
    Array matrix;
    for (const Vec3 column : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        matrix.add(column);
        matrix.add(0);
    }
    matrix.add(shift);
    matrix.add(1);
    return matrix.text(name);
}

std::string vectorProperty(std::string_view name, std::string_view type, Vec3 value) {
    // Keeps four significant digits, not decimals: 12.3456 becomes 12.35.
    return fmt::format("  Properties70: {{\n    P: \"{}\", \"{}\", \"\", \"A\",{:.4g},{:.4g},{:.4g}\n  }}\n", name,
                       type, value.x, value.y, value.z);
}

std::string perVertex(std::string_view kind, const std::string& array) {
    return fmt::format("  LayerElement{}: 0 {{\n  MappingInformationType: \"ByVertice\"\n"
                       "  ReferenceInformationType: \"Direct\"\n{}  }}\n",
                       kind, array);
}

/// The parts of one material, as the arrays of one mesh.
struct Mesh {
    Array positions, normals, colors, uvs, corners;
    // For each joint, the numbers of the vertices that follow it and their weights, in step with
    // each other.
    std::map<Joint, std::pair<Array, Array>> verticesAndWeights;
    // Also the number the next vertex will get, across all parts added so far.
    int vertexCount = 0;

    void add(const Model::Part& part, const Material& material) {
        const bool textured = material.texture.has_value();
        // Has to run before the vertices are added, while `vertexCount` is still the number of the
        // part's first vertex. FBX marks the last corner of a polygon by flipping its bits: with
        // 10 vertices before it, the triangle 0, 1, 2 becomes 10, 11, -13.
        for (const auto& [a, b, c] : part.solid.triangles)
            for (const int corner : {vertexCount + a, vertexCount + b, ~(vertexCount + c)})
                corners.addWhole(corner);
        const Color color = textured ? Palette::white : part.color;
        auto& [vertices, weights] = verticesAndWeights[part.joint];
        for (const Solid::Vertex& vertex : part.solid.vertices) {
            positions.add(vertex.position);
            // The player lights every model, so what should shine is made to face the sky.
            normals.add(material.lit ? vertex.normal : Vec3{0, 1, 0});
            colors.add(Vec3{color.r / 255.0, color.g / 255.0, color.b / 255.0});
            // The fourth number of each color is its alpha.
            colors.addWhole(1);
            if (textured) {
                uvs.add(vertex.uv.x);
                uvs.add(vertex.uv.y);
            }
            vertices.addWhole(vertexCount++);
            // A vertex follows one joint alone, so it carries the full weight.
            weights.addWhole(1);
        }
    }

    // `textured` has to agree with the material given to `add`, as the UV array is filled for
    // textured materials only.
    std::string geometry(bool textured) const {
        std::string text =
            positions.text("Vertices") + corners.text("PolygonVertexIndex") +
            perVertex("Normal", normals.text("Normals")) + perVertex("Color", colors.text("Colors")) +
            (textured ? perVertex("UV", uvs.text("UV")) : "") +
            "  LayerElementMaterial: 0 {\n  MappingInformationType: \"AllSame\"\n"
            "  ReferenceInformationType: \"IndexToDirect\"\n  Materials: *1 { a: 0 }\n  }\n  Layer: 0 {\n";
        for (const std::string_view kind : {"Normal", "Color", "UV", "Material"})
            if (textured || kind != "UV")
                text += fmt::format("  LayerElement: {{\n  Type: \"LayerElement{}\"\n  TypedIndex: 0\n  }}\n", kind);
        return text + "  }\n";
    }
};

/// The objects of a file and the connections between them.
class Document {
public:
    using Id = int;

    // Keeps a reference, so the model has to outlive the document.
    explicit Document(const Model& model) : mModel(model) {}

    void addMesh(size_t materialIndex, const std::string& modelName) {
        const Material& material = mModel.materials()[materialIndex];
        Mesh mesh;
        for (const Model::Part& part : mModel.parts())
            if (part.material == materialIndex)
                mesh.add(part, material);

        // The node hangs from the scene, geometry and material hang from the node, and a texture
        // is linked to one property of the material.
        const Id node = add("Model", material.name, "Mesh", "  Version: 232\n", sceneRoot);
        const Id geometry = add("Geometry", material.name, "Mesh", mesh.geometry(material.texture.has_value()), node);
        const Id surface =
            add("Material", materialName(material), "",
                "  ShadingModel: \"lambert\"\n" + vectorProperty("DiffuseColor", "Color", {1, 1, 1}), node);
        if (material.texture)
            add("Texture", material.name, "",
                fmt::format("  FileName: \"{0}\"\n  RelativeFilename: \"{0}\"\n", texturePath(modelName, material)),
                surface, "DiffuseColor");
        if (isJointed())
            addSkin(mesh, geometry);
    }

    /// Comes after the meshes, because the game looks for a model's meshes in its first nodes.
    void addSkeleton() {
        // A parent's node is looked up while the loop runs, so the parent has to come before its
        // children among the bones. Otherwise `at` throws.
        for (const auto& [joint, bone] : mModel.bones()) {
            const Id parent = joint == Joint::Root ? sceneRoot : mNodes.at(bone.parent);
            mNodes[joint] = add("Model", nodeName(joint), "LimbNode",
                                vectorProperty("Lcl Translation", "Lcl Translation", restOffset(joint)), parent);
        }
        // The clusters were written with the meshes, before there were nodes to link them to.
        for (const auto& [joint, cluster] : mClusters)
            connect(mNodes.at(joint), cluster);
    }

    void addAnimation(std::string_view name, std::span<const Clip> clips) {
        Array times;
        std::vector<Pose> poses;
        int start = 0;
        for (const Clip& clip : clips) {
            // Times and poses grow in step, so the nth key time belongs to the nth pose. `poseAt`
            // gets the share of the clip that has passed, from 0 to 1, so `frames` must not be
            // zero.
            for (int frame = 0; frame <= clip.frames; frame += framesPerKey) {
                times.addWhole((start + frame) * ticksPerFrame);
                poses.push_back(clip.poseAt(double(frame) / clip.frames));
            }
            // The clips share one timeline: after a clip of 40 frames, the next starts at frame
            // 42.
            start += clip.frames + framesBetweenClips;
        }
        const Id stack = add("AnimationStack", name, "", "");
        const Id layer = add("AnimationLayer", "base", "", "", stack);
        // Without a skeleton there are no nodes here, and the stack and layer stay without curves.
        for (const auto& [joint, node] : mNodes)
            for (const Channel& channel : channels)
                addCurves(layer, joint, channel, times, poses);
    }

    // A single bone does not count as a skeleton.
    bool isJointed() const { return mModel.bones().size() > 1; }

    std::string text() const {
        return fmt::format("{}Objects: {{\n{}}}\nConnections: {{\n{}}}\n", header, mObjects, mConnections);
    }

private:
    // Connecting to object 0 puts a node at the top of the scene. This differs from giving no
    // owner, which writes no connection.
    static constexpr Id sceneRoot = 0;

    Id add(std::string_view type, std::string_view name, std::string_view subtype, std::string_view body,
           std::optional<Id> owner = {}, std::string_view property = {}) {
        // FBX shortens this one type in front of the object's name.
        const std::string_view prefix = type == "AnimationStack" ? "AnimStack" : type;
        mObjects +=
            fmt::format(" {}: {}, \"{}::{}\", \"{}\" {{\n{} }}\n", type, ++mLastId, prefix, name, subtype, body);
        if (owner)
            connect(mLastId, *owner, property);
        return mLastId;
    }

    void connect(Id object, Id owner, std::string_view property = {}) {
        // "OO" links an object to an object, "OP" an object to a named property of its owner.
        mConnections += property.empty() ? fmt::format(" C: \"OO\",{},{}\n", object, owner)
                                         : fmt::format(" C: \"OP\",{},{}, \"{}\"\n", object, owner, property);
    }

    // Bones keep their pivots in model space, but a node needs its place relative to its parent: a
    // pivot at height 1 under one at 0.3 gives 0.7.
    Vec3 restOffset(Joint joint) const {
        const Model::Bone& bone = mModel.bones().at(joint);
        return joint == Joint::Root ? bone.pivot : bone.pivot - mModel.bones().at(bone.parent).pivot;
    }

    void addSkin(const Mesh& mesh, Id geometry) {
        const Id skin = add("Deformer", "skin", "Skin", "", geometry);
        for (const auto& [joint, arrays] : mesh.verticesAndWeights) {
            const Vec3 pivot = mModel.bones().at(joint).pivot;
            // Joints rest without any turn, so both matrices are plain shifts. A pivot at height
            // 0.85 gives a `Transform` of -0.85 and a `TransformLink` of 0.85, which cancel out at
            // rest.
            const std::string body = arrays.first.text("Indexes") + arrays.second.text("Weights") +
                                     shiftMatrix("Transform", pivot * -1) + shiftMatrix("TransformLink", pivot);
            mClusters.emplace_back(joint, add("Deformer", nodeName(joint), "Cluster", body, skin));
        }
    }

    void addCurves(Id layer, Joint joint, const Channel& channel, const Array& times, std::vector<Pose>& poses) {
        // A curve replaces the node's translation instead of adding to it, so the rest offset has
        // to be part of each key: an offset of 0.74 with a shift of 0.06 is written as 0.8.
        const Vec3 rest = channel.value == &JointPose::shift ? restOffset(joint) : Vec3{};
        const Id curves = add("AnimationCurveNode", channel.curveName, "", "", layer);
        connect(curves, mNodes.at(joint), channel.property);
        for (const auto& [axis, property] : {std::pair{&Vec3::x, "d|X"}, {&Vec3::y, "d|Y"}, {&Vec3::z, "d|Z"}}) {
            Array values;
            for (Pose& pose : poses)
                values.add(rest.*axis + pose[joint].*channel.value.*axis);
            add("AnimationCurve", "", "", times.text("KeyTime") + values.text("KeyValueFloat"), curves, property);
        }
    }

    const Model& mModel;
    std::string mObjects, mConnections;
    Id mLastId = 1000;
    std::map<Joint, Id> mNodes;
    std::vector<std::pair<Joint, Id>> mClusters;
};

} // namespace

std::string modelText(const Model& model, const std::string& name, std::span<const Clip> clips) {
    Document document(model);
    // One mesh for each material, whatever number of parts share it.
    for (size_t material = 0; material < model.materials().size(); ++material)
        document.addMesh(material, name);
    if (document.isJointed())
        document.addSkeleton();
    if (!clips.empty())
        document.addAnimation("Take 001", clips);
    return document.text();
}

std::string motionText(const Model& model, const Clip& clip) {
    Document document(model);
    document.addSkeleton();
    // Views the one clip as a span of length 1, without a copy.
    document.addAnimation(clip.name, {&clip, 1});
    return document.text();
}

// The game ignores the last four letters when it looks a material up.
std::string materialName(const Material& material) {
    // The suffix has to stay four letters long: "glow" becomes "glow_mat".
    return material.name + "_mat";
}

std::string texturePath(const std::string& modelName, const Material& material) {
    return fmt::format("texture/{}_{}.png", modelName, material.name);
}

} // namespace Tavek::Sample::Fbx
