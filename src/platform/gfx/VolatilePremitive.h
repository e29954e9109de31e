#pragma once

#include <span>

#include "host/scene/MeshRenderer.h"
#include "platform/gfx/DrawTypes.h"
#include "platform/gfx/Vertices.h"

namespace SharpQorGfx {

class Texture;

/// Unlit triangles that show only in the frames in which they are given. A component on a host node of its own.
class VolatilePremitive : public Tavek::Host::Component {
public:
    void initialize(BLENDTYPE blendType);
    void setTexture(const Texture* texture);
    void setColor(Color color);
    /// The vertices' own colours are not used.
    void setVolatileVertex(std::span<const VertexPositionTextureColor> vertices);
    Tavek::Host::Material& material() { return meshRenderer->material(); }

    void update() override;

private:
    bool visible = false;
    Tavek::Host::MeshRenderer* meshRenderer = nullptr;
};

} // namespace SharpQorGfx
