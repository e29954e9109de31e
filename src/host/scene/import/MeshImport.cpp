/*
 * Turns one Assimp mesh into the host's Mesh, with the list of nodes that move it. importMesh
 * copies the vertices first, as the triangles are checked against their number and the skin gets
 * one entry for each. Faces and bone weights name vertices by their place in the file, so both are
 * read before weld().
 */
#include "host/scene/import/MeshImport.h"

#include <algorithm>
#include <numeric>

#include "core/Errors.h"

namespace Tavek::Host::Import {
namespace {

Vertex readVertex(const aiMesh& source, unsigned index) {
    Vertex vertex{.position = toHostPoint(source.mVertices[index])};
    if (source.HasNormals())
        vertex.normal = toHostDirection(source.mNormals[index]);
    if (source.HasTextureCoords(0))
        vertex.texCoord = {source.mTextureCoords[0][index].x, source.mTextureCoords[0][index].y};
    // Without this channel the vertex keeps its default colour. The file's alpha is not passed on.
    if (source.HasVertexColors(0)) {
        const aiColor4D& color = source.mColors[0][index];
        vertex.color = Color::fromFloats(color.r, color.g, color.b);
    }
    return vertex;
}

void readTriangles(const aiMesh& source, Mesh& mesh) {
    for (const aiFace& face : std::span(source.mFaces, source.mNumFaces)) {
        // Points, lines and larger polygons are dropped, not split.
        if (face.mNumIndices != 3)
            continue;
        // The mirror would turn the faces inside out.
        for (const unsigned index : {face.mIndices[0], face.mIndices[2], face.mIndices[1]}) {
            // A mesh without positions has no vertices, so its first triangle ends here.
            if (index >= mesh.vertices.size())
                throw FormatError("a face names a vertex that is not there");
            mesh.indices.push_back(index);
        }
    }
}

/// Keeps the strongest weights.
void addWeight(SkinWeights& skin, size_t joint, float weight) {
    // The smallest weight gives way: where that is 0.1, a new 0.15 takes its slot and a new 0.05
    // is dropped.
    const size_t weakest = std::ranges::min_element(skin.weights) - skin.weights.begin();
    if (weight > skin.weights[weakest]) {
        skin.weights[weakest] = weight;
        skin.joints[weakest] = static_cast<uint8_t>(joint);
    }
}

// Weights of 0.6 and 0.2 become 0.75 and 0.25, which makes up for those that addWeight dropped.
void normalise(SkinWeights& skin) {
    const float total = std::accumulate(skin.weights.begin(), skin.weights.end(), 0.0f);
    if (total > 0)
        for (float& weight : skin.weights)
            weight /= total;
    else
        skin.weights[0] = 1;
}

std::vector<size_t> readSkin(const aiMesh& source, const NodeTable& nodes, size_t owner, Mesh& mesh) {
    // Joint 0 is the mesh's own node, which carries the vertices that no bone moves.
    std::vector<size_t> parts{owner};
    mesh.joints.emplace_back();
    mesh.skin.resize(mesh.vertices.size());

    for (const aiBone* bone : std::span(source.mBones, source.mNumBones)) {
        const std::optional<size_t> part = nodes.indexOf(bone->mName);
        if (!part || !bone->mWeights)
            continue;
        // The count includes joint 0, so at most MAX_JOINTS - 1 bones fit.
        if (parts.size() == Mesh::MAX_JOINTS)
            throw FormatError("a mesh has too many bones");
        for (const aiVertexWeight& weight : std::span(bone->mWeights, bone->mNumWeights))
            if (weight.mVertexId < mesh.skin.size())
                addWeight(mesh.skin[weight.mVertexId], parts.size(), weight.mWeight);
        parts.push_back(*part);
        // Joints and parts grow together, so that joint i belongs to node parts[i]. A skipped bone
        // takes no number.
        mesh.joints.push_back({.inverseBind = toHostMatrix(bone->mOffsetMatrix)});
    }
    std::ranges::for_each(mesh.skin, normalise);
    return parts;
}

} // namespace

Model::Surface importMesh(const aiMesh& source, const NodeTable& nodes, size_t owner) {
    auto mesh = std::make_shared<Mesh>();
    for (unsigned i = 0; source.HasPositions() && i < source.mNumVertices; ++i)
        mesh->vertices.push_back(readVertex(source, i));
    readTriangles(source, *mesh);

    Model::Surface surface{.mesh = mesh};
    if (source.HasBones())
        surface.joints = readSkin(source, nodes, owner, *mesh);
    mesh->weld();
    mesh->recalculateBounds();
    return surface;
}

} // namespace Tavek::Host::Import
