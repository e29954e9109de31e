/*
 * Copies a model's parts into a tree of nodes, then gives the parts with surfaces their renderers.
 * Meshes are shared between the copies, while materials are copied.
 */
#include "host/scene/Model.h"

#include "host/scene/MeshRenderer.h"
#include "host/scene/Node.h"

namespace Tavek::Host {
namespace {

void addRenderer(Node& node, const std::vector<Model::Surface>& surfaces, const std::vector<Node*>& nodes) {
    std::vector<Surface> shown;
    for (const Model::Surface& surface : surfaces) {
        Surface& copy = shown.emplace_back(Surface{surface.mesh, surface.material});
        for (const size_t part : surface.joints)
            copy.joints.emplace_back(nodes[part]);
    }
    node.addComponent<MeshRenderer>().surfaces = std::move(shown);
}

} // namespace

void Model::instantiate(Node& root) const {
    std::vector<Node*> nodes;
    for (const Part& part : parts) {
        // A part's parent must come before it in the list, since its node is looked up here.
        nodes.push_back(nodes.empty() ? &root : &nodes[part.parent]->createChild(part.name));
        nodes.back()->setLocal(part.local);
    }
    // Waits for the whole tree, because a joint may name a part that comes after the surface's
    // own.
    for (size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].surfaces.empty())
            addRenderer(*nodes[i], parts[i].surfaces, nodes);
}

} // namespace Tavek::Host
