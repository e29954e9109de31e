/*
 * Stores map vertices in one of two lists and sets vtxcount to the size of the list last given;
 * Release, which the destructor also calls, has the owning draw record remove this buffer before
 * buf is emptied.
 */
#include "platform/gfx/VertexBuffer.h"

#include "platform/gfx/DrawInfo.h"

namespace SharpQorGfx {

void VertexBuffer::setData(std::shared_ptr<const std::vector<VertexPositionNormalTexture2Color>> vertices) {
    buf2 = std::move(vertices);
    // Counted through buf2, since the parameter is empty after the move; the pointer given must
    // not be null.
    vtxcount = Tavek::countOf(*buf2);
}

void VertexBuffer::setData(std::vector<VertexPositionNormalTexture2Color> vertices) {
    setData(std::make_shared<const std::vector<VertexPositionNormalTexture2Color>>(std::move(vertices)));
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
