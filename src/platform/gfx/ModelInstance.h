#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/AnimationClip.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Drawable.h"
#include "platform/gfx/ModelData.h"

namespace SharpQorGfx {

/// One copy of a model in the host scene. It stands there, drawn or not, until it is hidden, released or destroyed.
class ModelInstance : public Drawable {
public:
    /// The copy's root; absent once released.
    Tavek::Host::OwnedNode instance;

    explicit ModelInstance(std::shared_ptr<ModelData> model);
    ModelInstance(const ModelInstance&) = delete;
    ModelInstance& operator=(const ModelInstance&) = delete;
    ~ModelInstance() override { Release(); }
    void Release();

    ModelData& getModel() const { return *mTemplate; }
    /// The record of a mesh index. Callers walk up from 0, which always has one, until null.
    DrawInfo* getDrawInfo(int i);
    /// The index of the first mesh whose material matches this mesh's.
    int getMeshMaterialIndex(int didx) const;
    Tavek::Host::MeshRenderer* getMesh(int idx) const;

    /// Places the copy by a matrix in map space, whose scale is not used.
    void setL2W(const SharpQorMath::Matrix4& m);
    /// The placement of a named node, as `setL2W` takes it; the identity when there is no such node.
    SharpQorMath::Matrix4 getNodeMatrix(std::string_view name) const;
    void setVisibility(bool visible);
    /// Draws the copy before everything else, as a sky.
    void setBackground(bool background);
    /// Takes the tint off. Motions run on the host's clock, not on `elapsed`.
    void update(float elapsed);
    /// Tints the skinned meshes by the first record's colour, if that record blends by alpha.
    void draw(Render& render) override;

    /// Names a range of frames of the model's only take. For a model of several takes it only says whether the take
    /// of that name loops.
    void addMotion(std::string_view name, const ModelData& model, float start, float end, bool loop);
    /// Names the motion of a separate file, which lies in the folder "motion" beside this model's file.
    void addMotion(std::string name, const ModelData& model, bool isLooped);
    /// Letter case does not count in the names of motions.
    bool containsMotion(std::string_view motion) const;
    /// Asking for the motion that is playing, or for one that the model lacks, changes nothing. Motions do not blend.
    void playMotion(std::string_view name, float blendTime);
    /// How often the current motion has reached its end; 1 for a still pose.
    int getMotionLoopCount() const;
    void setAnimatorComponent();
    /// The clip of the model's own animation with that name; null when there is none.
    const Tavek::Host::AnimationClip* findClip(std::string_view name) const;

private:
    struct SeparatedMotion {
        std::string fileName;
        bool loop = false;
    };

    void findRenderers();
    void findClips();
    void setBiasColor(Tavek::Host::Rgba color);

    std::shared_ptr<ModelData> mTemplate;
    bool mReleased = false;
    /// By lower-case name.
    std::map<std::string, SeparatedMotion, std::less<>> separatedMotions;
    std::map<std::string, Tavek::Host::AnimationClip, std::less<>> mClips;
    std::map<int, DrawInfo> drawInfos;
    std::vector<int> materialIndexes;
    /// By mesh index.
    std::vector<Tavek::Host::Ref<Tavek::Host::MeshRenderer>> mMeshes;
    /// Every renderer, skinned ones included, but those that are hidden for good.
    std::vector<Tavek::Host::Ref<Tavek::Host::MeshRenderer>> mRenderers;
};

} // namespace SharpQorGfx
