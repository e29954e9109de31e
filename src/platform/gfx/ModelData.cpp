/*
 * Loads model files through the host's asset store and keeps each as a hidden template node, from
 * which instantiate builds further copies. Decoding hands the importer two callbacks, one for side
 * files and one for textures, both relative to the model's folder. Material searches walk the
 * template's mesh list, so an index found there also fits a copy with the same node tree. Once
 * Release has run, the template and the resource are gone and searches find nothing.
 */
#include "platform/gfx/ModelData.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"
#include "host/scene/MeshRenderer.h"
#include "host/scene/import/ModelImporter.h"
#include "platform/gfx/ModelInstance.h"
#include "platform/gfx/Texture.h"

namespace SharpQorGfx {

using namespace Tavek;
using Common::FileUtil;
using Host::AssetKind;

namespace {

/// A model file names its textures by where they lay on its author's machine, so often only the last name helps.
std::shared_ptr<Host::Texture> findModelTexture(const std::string& folder, const std::string& reference) {
    const std::string path = FileUtil::toResourceName(reference, true);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    // "art/stone" gives "stone".
    const std::string name = path.substr(path.rfind('/') + 1);
    // The order is the priority: the first candidate that loads wins, and the resource server is
    // asked only after all four fail.
    const std::string candidates[] = {path, "texture/" + name, "textures/" + name, name};
    for (const std::string& candidate : candidates)
        if (auto texture = Texture::findHostTexture(folder + candidate))
            return texture;
    if (const auto shared = Texture::loadFromResourceServer(name + ".png"))
        return shared->obj();
    // A damaged image has had its line from the decoder.
    if (std::ranges::none_of(candidates,
                             [&](const std::string& candidate) { return Texture::hasHostTexture(folder + candidate); }))
        Log::write("Texture data " + folder + name + " is not found.");
    return nullptr;
}

std::shared_ptr<const Host::Model> decodeModel(const Host::Asset& asset) {
    // The folder keeps its slash: "a/b/tree.x" splits into "a/b/" and "tree.x". Without a slash
    // the folder is empty and the name stays whole.
    const std::string folder = asset.fileName.substr(0, asset.fileName.rfind('/') + 1);
    const auto readFile = [&](const std::string& name) {
        // The importer sees a file that cannot be read as empty bytes, not as an error.
        return Host::engine().assets().bytes(AssetKind::Data, folder + name).value_or(Bytes{});
    };
    const auto loadTexture = [&](const std::string& name) { return findModelTexture(folder, name); };
    return Host::importModel({asset.fileName.substr(folder.size()), asset.bytes, readFile, loadTexture, asset.path});
}

/// Definition files name a material with an extension, as "stone.png". Authored files rely on whatever is left.
std::string_view withoutExtension(std::string_view materialName) {
    // "stone.png" has 9 units and keeps 5, "stone". "abc" is too short to cut and stays as it is.
    constexpr size_t extensionLength = 4;
    const size_t length = Text::utf16Length(materialName);
    return length < extensionLength ? materialName : Text::utf16Prefix(materialName, length - extensionLength);
}

} // namespace

std::shared_ptr<const Host::Model> ModelData::loadResource(const std::string& resourceName) {
    return Host::engine().assets().load<const Host::Model>(AssetKind::Model, resourceName, decodeModel);
}

std::shared_ptr<ModelData> ModelData::load(const std::string& path) {
    constexpr std::string_view meta = ".meta";
    // The ".meta" ending goes first, so "a/tree.x.meta" and "a/tree.x" lead to the same resource.
    // The path member still keeps the ending.
    const std::string name =
        FileUtil::toResourceName(path.ends_with(meta) ? path.substr(0, path.size() - meta.size()) : path, true);

    auto model = std::make_shared<ModelData>();
    model->path = path;
    model->mResource = loadResource(name);
    // A damaged model has had its line from the importer.
    if (!model->mResource && !Host::engine().assets().contains(AssetKind::Model, name))
        Log::write("Model data " + name + " is not found.");
    // front() needs at least one part in a model that has loaded. Without a model the resource
    // name stands in.
    model->mName = model->mResource ? model->mResource->parts.front().name : name;
    model->obj = Host::OwnedNode(model->build(HostUtil::ParentType::TEMPLATE, MODELNAME_PREFIX_TEMPLATE));
    model->obj->setActive(false);
    return model;
}

Host::Node& ModelData::instantiate(HostUtil::ParentType parent) const {
    return build(parent, MODELNAME_PREFIX_CLONED);
}

Host::Node& ModelData::build(HostUtil::ParentType parent, std::string_view prefix) const {
    Host::Node& root = HostUtil::createObject(parent, std::string(prefix) + mName);
    if (mResource)
        mResource->instantiate(root);
    // Template and copies both pass through here, so the node has the same name in either tree.
    if (Host::Node* body = root.find("body 1"))
        body->name = "body";
    return root;
}

// Applies the template's own transform inside the placement: its offset is scaled, turned by the
// matrix's rotation and added to the position. An offset of 0.02 becomes 2 units along the turned
// axis, and a scale of 0.01 becomes 1. The placement must be set first, because the last step
// reads it back from the copy.
void ModelData::place(Host::Node& copy, const SharpQorMath::Matrix4& m) const {
    const Host::Transform own = obj ? obj->local() : Host::Transform{};
    HostUtil::placeInMapSpace(copy, m);
    const Host::Quaternion turn = copy.localRotation();
    copy.setLocal({copy.localPosition() + turn * (own.position * SCALE_FOR_HOST), turn * own.rotation,
                   own.scale * SCALE_FOR_HOST});
}

void ModelData::Release() {
    obj.reset();
    mResource.reset();
}

std::vector<Host::MeshRenderer*> ModelData::meshList(const Host::Node* root) {
    if (!root)
        return {};
    const auto staticMesh = [](const Host::Node* node) {
        auto* renderer = node->getComponent<Host::MeshRenderer>();
        return renderer && !renderer->isSkinned() ? renderer : nullptr;
    };
    std::vector<Host::MeshRenderer*> meshes;
    // Nulls are kept so that a position in the list stays equal to the node's index.
    for (const Host::Node* node : HostUtil::getChildren(*root, false))
        meshes.push_back(staticMesh(node));
    // Only a root without descendants stands for itself, as index 0. The entry may still be null.
    if (meshes.empty())
        meshes.push_back(staticMesh(root));
    return meshes;
}

int ModelData::getMaterialIndex(std::string_view mtlname, int startIndex) const {
    int index = 0;
    return getMaterialIndexStrict(mtlname, 0, startIndex, index) ? index : 0;
}

// Runs up to two passes from the same start, and an exact match anywhere beats an earlier partial
// one. With materials "stonewall" and "stone", asking for "stone.png" from 0 gives 1. When both
// passes fail, `count` is set back to `startIndex`.
bool ModelData::getMaterialIndexStrict(std::string_view mtlname, int strictLevel, int startIndex, int& count) const {
    const std::string_view wanted = withoutExtension(mtlname);
    const std::vector<Host::MeshRenderer*> meshes = meshList(obj.get());
    const auto search = [&](auto matches) {
        for (count = std::max(startIndex, 0); count < countOf(meshes); ++count)
            if (meshes[count] && matches(meshes[count]->material().name, wanted))
                return true;
        count = startIndex;
        return false;
    };
    return search(std::equal_to<std::string_view>()) || (strictLevel <= 0 && search(Text::contains));
}

Host::MeshRenderer* ModelData::getMesh(int idx) const {
    const std::vector<Host::MeshRenderer*> meshes = meshList(obj.get());
    return isIndexOf(idx, meshes) ? meshes[idx] : nullptr;
}

Host::MeshRenderer* ModelData::getMesh(const ModelInstance& inst, int idx) const {
    return inst.getMesh(idx);
}

std::vector<Host::MeshRenderer*> ModelData::getMesh(std::string_view mtlname) const {
    // A template without children is not searched by name: its renderers are returned whatever was
    // asked for.
    if (obj && obj->children().empty())
        return obj->getComponentsInChildren<Host::MeshRenderer>();
    std::vector<Host::MeshRenderer*> found;
    // The index goes in by value as the start and comes back as the hit, so the increment resumes
    // just past it. This relies on `startIndex` not being a reference.
    for (int index = 0; getMaterialIndexStrict(mtlname, 0, index, index); ++index)
        found.push_back(getMesh(index));
    return found;
}

} // namespace SharpQorGfx
