#pragma once

#include <memory>
#include <vector>

#include "host/scene/Ref.h"
#include "platform/gfx/Vertices.h"

namespace SharpQorGfx {

class DrawInfo;

/// The vertices of a map mesh, in one of two forms. The meshes built from it go when it is released or destroyed.
class VertexBuffer {
public:
    int vtxcount = 0;
    std::vector<VertexPositionNormalTextureColor> buf;
    /// Shared with the mesh cache: a large map has millions of vertices.
    std::shared_ptr<const std::vector<VertexPositionNormalTexture2Color>> buf2;
    /// The record that has built meshes from it.
    Tavek::Host::Ref<DrawInfo> owner;

    VertexBuffer() = default;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;
    ~VertexBuffer() { Release(); }

    void setData(std::shared_ptr<const std::vector<VertexPositionNormalTexture2Color>> vertices);
    void setData(std::vector<VertexPositionNormalTexture2Color> vertices);
    void setData(std::vector<VertexPositionNormalTextureColor> vertices);
    void Release();
};

} // namespace SharpQorGfx
