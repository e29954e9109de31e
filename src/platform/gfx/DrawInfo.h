#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "host/scene/Node.h"
#include "platform/gfx/DrawTypes.h"
#include "platform/gfx/TerrainMesh.h"
#include "platform/gfx/Vertices.h"
#include "platform/math/Matrix4.h"

namespace Tavek::Host {
struct Surface;
}

namespace SharpQorGfx {

class Drawable;
class ModelInstance;
class Shader;
class Texture;
class VertexBuffer;
class VolatilePremitive;

/// A draw record: the state of one draw call, and the host objects made for it, which it owns.
class DrawInfo : public Tavek::Host::Referable {
public:
    /// What `setVertexBuffer` makes of a buffer.
    static constexpr int STATE_MAP = 0, STATE_REPEATED_COPY = 1, STATE_WATER_RING = 2;

    /// Set for the records of a model.
    Drawable* drawable = nullptr;
    /// The vertex count of a map mesh; the mesh index for a model.
    int indexCount = 0;

    void setBlend(BLENDTYPE type) { blendType = type; }
    BLENDTYPE getBlend() const { return blendType; }
    void setCull(CULLTYPE type) { cullType = type; }
    void setShader(std::shared_ptr<Shader> value) { shader = std::move(value); }
    const std::shared_ptr<Shader>& getShader() const { return shader; }
    void setParam(int value) { param = value; }
    void setIndexCount(int count) { indexCount = count; }
    void setL2W(const SharpQorMath::Matrix4& matrix) { m_l2w = matrix; }
    void setColor(Color col);
    Color getColor() const { return color; }
    /// Only slot 0 is kept, but a billboard shows the texture of any slot.
    void setTexture(int index, std::shared_ptr<Texture> value);
    const std::shared_ptr<Texture>& getTexture(int /*index*/) const { return texture; }

    /// Reaches the mesh of a model's record.
    void setDepthWrite(bool enabled);
    bool getDepthWrite() const { return depthWrite; }
    /// A layer below 0 makes a model the sky. Other layers have no effect: the host orders what it draws.
    void setLayer(int value);
    /// "fogcolor" sets the scene's fog, unless the record blends additively and so opts out of it.
    void setFPColor(std::string_view name, Color value);
    /// "fognear" and "fogfar" set the scene's fog, as depths of the default render's projection.
    void setFPValue(std::string_view name, float value);
    /// "texcoord0" scrolls the texture of a model's mesh by the matrix's translation.
    void setVPMatrix(std::string_view name, const SharpQorMath::Matrix4& matrix);

    // The host has one depth test and no stencil.
    void setDepthFunc(FUNCTYPE) {}
    void setStencilEnable(bool) {}
    void setStencilFunc(FUNCTYPE, int /*ref*/, int /*mask*/) {}
    void setStencilOp(STENCILOP, STENCILOP, STENCILOP) {}

    /// Builds the meshes of a map buffer, which stand in the scene until the buffer is released. Calls for meshes
    /// that stand already do nothing. `hCount` and `dCount` are the map's size in clusters.
    void setVertexBuffer(VertexBuffer& vb, int state, int hCount, int dCount);
    void removeVertexBuffer(const VertexBuffer& vb);
    /// Shows these triangles in this frame.
    void setVolatileVertex(std::span<const VertexPositionTextureColor> vertices);
    /// Drops the billboard primitive.
    void Release() { planeObject.reset(); }

private:
    ModelInstance* model() const;
    std::span<Tavek::Host::Surface> modelSurfaces() const;
    VolatilePremitive* plane() const;
    size_t terrainCount() const;
    void addTerrain(VertexBuffer& vb, SharpQorMath::Vector3 offset);
    void addWaterRing(VertexBuffer& vb, int hCount, int dCount);

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Shader> shader;
    BLENDTYPE blendType = BLENDTYPE::kOPAQUE;
    CULLTYPE cullType = CULLTYPE::kNONE;
    bool depthWrite = true;
    int layer = 0;
    SharpQorMath::Matrix4 m_l2w{};
    int param = 0;
    Color color;
    bool hasColor = false;
    std::map<const VertexBuffer*, std::vector<TerrainMesh>> terrains;
    Tavek::Host::OwnedNode planeObject;
};

} // namespace SharpQorGfx
