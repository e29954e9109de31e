/*
 * Builds flat-shaded meshes from loose triangles, merges equal vertices and measures bounds. The
 * vertex, index and skin lists refer to each other by position, so whatever reorders one must
 * carry the others along.
 */
#include "host/scene/Mesh.h"

#include <bit>
#include <numeric>
#include <optional>

namespace Tavek::Host {
namespace {

constexpr int WELD_SLOT_BITS = 12;

size_t weldSlot(const Vertex& vertex) {
    constexpr uint32_t scramble = 0x9E3779B1;
    uint32_t hash = 0;
    // Adding 0 turns -0 into 0, which it equals.
    for (const Vector3& part : {vertex.position, vertex.normal})
        for (const float value : {part.x, part.y, part.z})
            hash = (std::rotl(hash, 13) ^ std::bit_cast<uint32_t>(value + 0.0f)) * scramble;
    // Keeps the top 12 bits, a slot from 0 to 4095 that fits the table in weld.
    return hash >> (32 - WELD_SLOT_BITS);
}

} // namespace

std::shared_ptr<Mesh> Mesh::fromTriangles(std::vector<Vertex> vertices) {
    auto mesh = std::make_shared<Mesh>();
    // Eight vertices give six indices.
    mesh->indices.resize(vertices.size() - vertices.size() % 3);
    std::iota(mesh->indices.begin(), mesh->indices.end(), 0);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        const Vector3 normal = Vector3::crossProduct(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to normalize, so it gets an upward normal.
        a.normal = b.normal = c.normal = normal.lengthSquared() > 0 ? Vector3::normalize(normal) : Vector3{0, 1, 0};
    }
    mesh->vertices = std::move(vertices);
    mesh->recalculateBounds();
    return mesh;
}

void Mesh::weld() {
    // Both lists are rebuilt in order of first use, and vertices that no index names are dropped.
    const std::vector<Vertex> looseVertices = std::exchange(vertices, {});
    const std::vector<SkinWeights> looseSkin = std::exchange(skin, {});
    const bool skinned = !looseSkin.empty();
    std::vector<std::optional<uint32_t>> recent(1 << WELD_SLOT_BITS);

    for (uint32_t& index : indices) {
        std::optional<uint32_t>& kept = recent[weldSlot(looseVertices[index])];
        // A slot remembers only its latest vertex. The full comparison keeps a shared slot from
        // merging different vertices, and skin weights must match too, or a merged vertex would
        // follow the wrong joints.
        if (!kept || vertices[*kept] != looseVertices[index] || (skinned && skin[*kept] != looseSkin[index])) {
            kept = static_cast<uint32_t>(vertices.size());
            vertices.push_back(looseVertices[index]);
            if (skinned)
                skin.push_back(looseSkin[index]);
        }
        index = *kept;
    }
}

void Mesh::recalculateBounds() {
    bounds = {};
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);

    for (Joint& joint : joints)
        joint.bounds = {};
    for (size_t i = 0; i < skin.size(); ++i) {
        for (size_t slot = 0; slot < SkinWeights::COUNT; ++slot) {
            // The joint index must be valid even where the weight is 0, though such a slot adds
            // nothing to the bounds.
            Joint& joint = joints[skin[i].joints[slot]];
            if (skin[i].weights[slot] > 0)
                joint.bounds.include(joint.inverseBind.transformPoint(vertices[i].position));
        }
    }
}

} // namespace Tavek::Host
