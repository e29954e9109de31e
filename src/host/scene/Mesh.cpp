#include "host/scene/Mesh.h"

#include <numeric>

namespace Tavek::Host {

std::shared_ptr<Mesh> Mesh::fromTriangles(std::vector<Vertex> vertices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->indices.resize(vertices.size() - vertices.size() % 3);
    std::iota(mesh->indices.begin(), mesh->indices.end(), 0);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
        const Vector3 normal = Vector3::crossProduct(b.position - a.position, c.position - a.position);
        a.normal = b.normal = c.normal = normal.lengthSquared() > 0 ? Vector3::normalize(normal) : Vector3{0, 1, 0};
    }
    mesh->vertices = std::move(vertices);
    mesh->recalculateBounds();
    return mesh;
}

void Mesh::recalculateBounds() {
    bounds = {};
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);

    for (Joint& joint : joints)
        joint.bounds = {};
    for (size_t i = 0; i < skin.size(); ++i) {
        for (size_t slot = 0; slot < SkinWeights::COUNT; ++slot) {
            Joint& joint = joints[skin[i].joints[slot]];
            if (skin[i].weights[slot] > 0)
                joint.bounds.include(joint.inverseBind.transformPoint(vertices[i].position));
        }
    }
}

} // namespace Tavek::Host
