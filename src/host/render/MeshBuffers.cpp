/*
 * Copies a mesh into GL buffers and records in a vertex array how the shader's attributes read
 * them. upload must come before draw, which then needs only the vertex array and the index count.
 */
#include "host/render/MeshBuffers.h"

#include <cstddef>

#include "host/render/SceneShader.h"
#include "host/scene/Mesh.h"

namespace Tavek::Host {
namespace {

template <class T>
void fill(GLenum target, const Gl::Buffer& buffer, const std::vector<T>& elements, GLenum usage) {
    glBindBuffer(target, buffer.name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(T)), elements.data(), usage);
}

/// Bytes read as 0..1.
template <class T>
void describe(SceneShader::Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(T), reinterpret_cast<const void*>(offset));
}

} // namespace

void MeshBuffers::upload(const Mesh& mesh) {
    const GLenum usage = mesh.transient ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(mLayout.name());
    // The vertex array has to be bound already, because it records the index buffer. draw relies
    // on that.
    fill(GL_ELEMENT_ARRAY_BUFFER, mIndices, mesh.indices, usage);
    mIndexCount = countOf(mesh.indices);

    fill(GL_ARRAY_BUFFER, mVertices, mesh.vertices, usage);
    // Each attribute keeps the buffer that is bound to GL_ARRAY_BUFFER at this moment, so the
    // vertices are described before the skin's buffer is bound.
    describe<Vertex>(SceneShader::POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
    describe<Vertex>(SceneShader::NORMAL, 3, GL_FLOAT, offsetof(Vertex, normal));
    describe<Vertex>(SceneShader::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe<Vertex>(SceneShader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    if (mesh.skin.empty())
        return;

    static_assert(offsetof(SkinWeights, joints) == 0);
    fill(GL_ARRAY_BUFFER, mSkin, mesh.skin, usage);
    glEnableVertexAttribArray(SceneShader::JOINTS);
    // The integer form hands joint numbers over unchanged: byte 7 arrives as 7, where describe
    // would make it 7/255.
    glVertexAttribIPointer(SceneShader::JOINTS, SkinWeights::COUNT, GL_UNSIGNED_BYTE, sizeof(SkinWeights), nullptr);
    describe<SkinWeights>(SceneShader::WEIGHTS, SkinWeights::COUNT, GL_FLOAT, offsetof(SkinWeights, weights));
}

void MeshBuffers::draw() const {
    glBindVertexArray(mLayout.name());
    // The null pointer is an offset of 0 into the recorded index buffer.
    glDrawElements(GL_TRIANGLES, mIndexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace Tavek::Host
