#pragma once

#include <memory>
#include <string>

#include "host/scene/Node.h"
#include "platform/gfx/Color.h"
#include "platform/math/Vector.h"

namespace Tavek::Host {
struct Mesh;
}

namespace SharpQorGfx {

class Texture;
class VertexBuffer;

/// One host object that shows a map buffer: a terrain cluster, a copy of one, or a water tile. A draw record owns it.
class TerrainMesh {
public:
    TerrainMesh(const std::string& name, std::shared_ptr<Texture> texture);

    /// `offset` is in map space; `color` multiplies the vertex colours. A `twin` made from the same buffer in the same
    /// colour lends its triangles.
    void makeTerrainMesh(const VertexBuffer& vb, SharpQorMath::Vector3 offset, Color color,
                         const TerrainMesh* twin = nullptr);
    bool standsAt(SharpQorMath::Vector3 offset) const;
    void setTexture(std::shared_ptr<Texture> texture);
    Tavek::Host::Node* GetHostObject() const { return obj.get(); }
    void release();

private:
    std::shared_ptr<Texture> tex;
    Tavek::Host::OwnedNode obj;
    std::shared_ptr<const Tavek::Host::Mesh> mMesh;
    SharpQorMath::Vector3 mOffset;
    Color mColor;
};

} // namespace SharpQorGfx
