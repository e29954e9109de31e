/*
 * Builds a Model from a file's bytes: Assimp parses them, NodeTable flattens the hierarchy, and
 * each entry becomes a part with its surfaces; the clips follow. Damage found on the way is thrown
 * as FormatError, which importModel turns into a log line and a null result.
 */
#include "host/scene/import/ModelImporter.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "host/scene/import/ClipImport.h"
#include "host/scene/import/MaterialImport.h"
#include "host/scene/import/MeshImport.h"

namespace Tavek::Host {
namespace {

using namespace Import;

std::vector<Model::Part> importParts(const aiScene& scene, const NodeTable& nodes, const ModelSource& source) {
    const std::vector<Material> materials = importMaterials(scene, source);
    std::vector<Model::Part> parts;
    for (const NodeTable::Entry& entry : nodes.entries()) {
        Model::Part part{entry.name, entry.parent, entry.restPose().toHost()};
        for (const unsigned index : entry.meshes()) {
            if (index >= scene.mNumMeshes)
                throw FormatError("a node names a mesh that is not there");
            const aiMesh& mesh = *scene.mMeshes[index];
            // This part is not in the list yet, so parts.size() is its own index, the same as its
            // entry's in the table.
            Model::Surface& surface = part.surfaces.emplace_back(importMesh(mesh, nodes, parts.size()));
            if (mesh.mMaterialIndex < materials.size())
                surface.material = materials[mesh.mMaterialIndex];
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

Model readModel(const ModelSource& source) {
    // Assimp would say that it cannot open the file.
    if (source.bytes.empty())
        throw FormatError("it is empty");
    // The importer owns the scene and the table points into its nodes, so it is declared first and
    // destroyed last.
    Assimp::Importer importer;
    const aiScene& scene = readScene(importer, source);
    const NodeTable nodes(*scene.mRootNode);

    Model model{.parts = importParts(scene, nodes, source)};
    // A file that was cut short between its sections still parses.
    if (model.parts.size() == 1)
        throw FormatError("there is nothing in it");
    // "crate.v2.fbx" gives "crate.v2"; a name without a dot stays whole.
    model.parts.front().name = source.fileName.substr(0, source.fileName.rfind('.'));
    for (const aiAnimation* animation : std::span(scene.mAnimations, scene.mNumAnimations))
        model.clips.push_back(importClip(*animation, nodes));
    return model;
}

} // namespace

std::shared_ptr<const Model> importModel(const ModelSource& source) {
    // Exceptions other than FormatError pass on to the caller.
    try {
        return std::make_shared<const Model>(readModel(source));
    } catch (const FormatError& error) {
        Log::write("Model " + source.path + " is damaged: " + error.what());
        return nullptr;
    }
}

} // namespace Tavek::Host
