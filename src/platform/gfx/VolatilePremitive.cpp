/*
 * Draws triangles that are handed over anew for each frame. The call to initialize must come
 * first, as the other methods reach through meshRenderer, which is null until then. Each
 * setVolatileVertex replaces the mesh and raises the visible flag, and update lowers it again.
 */
#include "platform/gfx/VolatilePremitive.h"

#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Texture.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;

void VolatilePremitive::initialize(BLENDTYPE blendType) {
    using Blend = Host::Material::Blend;
    meshRenderer = &node().addComponent<Host::MeshRenderer>();
    // Every type but kALPHA uses premultiplied blending. Fog stays off for kADD, where its colour
    // would add light.
    material() = {.blend = blendType == BLENDTYPE::kALPHA ? Blend::Alpha : Blend::Premultiplied,
                  .lit = false,
                  .fogged = blendType != BLENDTYPE::kADD,
                  .twoSided = true};
}

void VolatilePremitive::setTexture(const Texture* texture) {
    material().texture = texture ? texture->obj() : nullptr;
}

void VolatilePremitive::setColor(Color color) {
    material().color = HostUtil::convertToHostColor(color);
}

void VolatilePremitive::setVolatileVertex(std::span<const VertexPositionTextureColor> vertices) {
    std::vector<Host::Vertex> mirrored;
    mirrored.reserve(vertices.size());
    for (const VertexPositionTextureColor& vertex : vertices)
        mirrored.push_back({.position = HostUtil::mapToHost(vertex.pos), .texCoord = vertex.tc});
    const std::shared_ptr<Host::Mesh> mesh = Host::Mesh::fromTriangles(std::move(mirrored));
    mesh->transient = true;
    meshRenderer->setMesh(mesh);
    // At once, so that a frame held in the middle of this update has it too.
    meshRenderer->enabled = visible = true;
}

void VolatilePremitive::update() {
    // Reads and clears the flag in one step: the first update after new vertices keeps them shown,
    // and the next one without any hides them.
    meshRenderer->enabled = std::exchange(visible, false);
}

} // namespace SharpQorGfx
