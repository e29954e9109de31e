#include "platform/gfx/VertexBuffer.h"

#include "platform/gfx/DrawInfo.h"

namespace SharpQorGfx {

void VertexBuffer::setData(std::vector<VertexPositionNormalTexture2Color> vertices) {
    buf2 = std::move(vertices);
    vtxcount = Tavek::countOf(buf2);
}

void VertexBuffer::setData(std::vector<VertexPositionNormalTextureColor> vertices) {
    buf = std::move(vertices);
    vtxcount = Tavek::countOf(buf);
}

void VertexBuffer::Release() {
    if (owner)
        owner->removeVertexBuffer(*this);
    buf = {};
}

} // namespace SharpQorGfx
