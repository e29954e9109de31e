/*
 * Offers each surface that the camera can see to the draw list, placed by the node or, if skinned,
 * by its joints. The list keeps a pointer to the surface's material, so the surfaces must stay put
 * until the picture is done.
 */
#include "host/scene/MeshRenderer.h"

#include "host/scene/DrawList.h"
#include "host/scene/Node.h"

namespace Tavek::Host {

void MeshRenderer::draw(DrawList& list) {
    if (!enabled)
        return;
    for (const Surface& surface : surfaces) {
        if (!surface.mesh)
            continue;
        const Bounds bounds = worldBounds(surface);
        if (list.sees(bounds))
            list.add({surface.mesh, &surface.material, node().localToWorld(), palette(surface), bounds, background});
    }
}

const Matrix& MeshRenderer::jointToWorld(const Surface& surface, size_t joint) const {
    const Node* follows = surface.joints[joint].get();
    // A joint whose node is missing follows the renderer's own node.
    return (follows ? *follows : node()).localToWorld();
}

Bounds MeshRenderer::worldBounds(const Surface& surface) const {
    if (surface.joints.empty())
        return surface.mesh->bounds.transformed(node().localToWorld());
    Bounds bounds;
    // Joins the joints' boxes at their current pose, because the mesh's own bounds know only the
    // unposed vertices.
    for (size_t i = 0; i < surface.joints.size(); ++i)
        bounds.include(surface.mesh->joints[i].bounds.transformed(jointToWorld(surface, i)));
    return bounds;
}

std::vector<Matrix> MeshRenderer::palette(const Surface& surface) const {
    std::vector<Matrix> matrices;
    matrices.reserve(surface.joints.size());
    // The order must match the mesh's joints, as skin weights refer to them by index.
    for (size_t i = 0; i < surface.joints.size(); ++i)
        matrices.push_back(jointToWorld(surface, i) * surface.mesh->joints[i].inverseBind);
    return matrices;
}

} // namespace Tavek::Host
