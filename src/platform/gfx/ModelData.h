#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/HostUtil.h"
#include "platform/math/Vector.h"

namespace Tavek::Host {
class MeshRenderer;
struct Model;
} // namespace Tavek::Host

namespace SharpQorGfx {

class ModelInstance;

/// A model loaded once, as an inactive template in the host scene. The model cache and its instances share it.
///
/// Mesh index i is the i-th descendant of the root, depth first; it names no mesh when that node has none, or a
/// skinned one.
class ModelData {
public:
    /// Undoes the import scale, so that one unit of the file is one cell.
    static constexpr float SCALE_FOR_HOST = 100;
    static constexpr std::string_view MODELNAME_PREFIX_TEMPLATE = "(Template)";
    static constexpr std::string_view MODELNAME_PREFIX_CLONED = "(Cloned)";

    /// As it was given to `load`.
    std::string path;
    /// The instances made from it and not yet released.
    int refcount = 0;
    /// The template; absent once released.
    Tavek::Host::OwnedNode obj;

    /// Never null: a missing or damaged file gives an empty model, which is not `isFound`.
    static std::shared_ptr<ModelData> load(const std::string& path);
    /// The host's model of a resource name; null when the file is missing or damaged.
    static std::shared_ptr<const Tavek::Host::Model> loadResource(const std::string& resourceName);

    bool isFound() const { return mResource != nullptr; }
    const Tavek::Host::Model* resource() const { return mResource.get(); }
    /// The file's name without its folder and extension.
    const std::string& name() const { return mName; }
    /// A copy of the template, which the caller owns.
    Tavek::Host::Node& instantiate(HostUtil::ParentType parent) const;
    /// Places a copy by a matrix in map space, whose scale is not used, on top of the template's own placement.
    void place(Tavek::Host::Node& copy, const SharpQorMath::Matrix4& m) const;
    void Release();

    /// 0 when no material matches.
    int getMaterialIndex(std::string_view mtlname, int startIndex) const;
    /// Finds the first mesh from `startIndex` on whose material is named `mtlname` less its last four characters;
    /// failing that, at `strictLevel` 0, the first whose material's name contains it. `count` is its index.
    bool getMaterialIndexStrict(std::string_view mtlname, int strictLevel, int startIndex, int& count) const;
    Tavek::Host::MeshRenderer* getMesh(int idx) const;
    Tavek::Host::MeshRenderer* getMesh(const ModelInstance& inst, int idx) const;
    std::vector<Tavek::Host::MeshRenderer*> getMesh(std::string_view mtlname) const;
    int getMeshClusterMaterialIndex(int /*didx*/) const { return 0; }
    /// The model's own materials decide how it blends.
    void setBlendType(std::string_view /*mtlname*/, int /*blendtype*/) {}

    SharpQorMath::Vector3 getCenter() const { return {0, 1, 0}; }
    SharpQorMath::Vector3 getSize() const { return {1, 1, 1}; }

    /// The meshes of a model's node tree by mesh index, with null where there is none.
    static std::vector<Tavek::Host::MeshRenderer*> meshList(const Tavek::Host::Node* root);

private:
    Tavek::Host::Node& build(HostUtil::ParentType parent, std::string_view prefix) const;

    std::shared_ptr<const Tavek::Host::Model> mResource;
    std::string mName;
};

} // namespace SharpQorGfx
