#pragma once

#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Material.h"
#include "host/scene/Mesh.h"

namespace Tavek::Host {

/// A mesh with its material.
struct Surface {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    /// The nodes that a skinned mesh follows, one for each of its joints.
    std::vector<Ref<Node>> joints;
};

/// Shows meshes at its node.
class MeshRenderer : public Component {
public:
    /// One for each material; never empty.
    std::vector<Surface> surfaces = std::vector<Surface>(1);
    bool enabled = true;
    /// Drawn before everything else, as a sky is: unlit, unfogged and without depth.
    bool background = false;

    Material& material() { return surfaces.front().material; }
    const std::shared_ptr<const Mesh>& mesh() const { return surfaces.front().mesh; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { surfaces.front().mesh = std::move(mesh); }
    bool isSkinned() const { return !surfaces.front().joints.empty(); }

    void draw(DrawList& list) override;

private:
    const Matrix& jointToWorld(const Surface& surface, size_t joint) const;
    Bounds worldBounds(const Surface& surface) const;
    std::vector<Matrix> palette(const Surface& surface) const;
};

} // namespace Tavek::Host
