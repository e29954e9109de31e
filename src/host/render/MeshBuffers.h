#pragma once

#include "host/render/gl/Objects.h"

namespace Tavek::Host {

struct Mesh;

/// The GPU's copy of a mesh, laid out for SceneShader.
class MeshBuffers {
public:
    bool isEmpty() const { return mIndexCount == 0; }
    /// Replaces what it held.
    void upload(const Mesh& mesh);
    void draw() const;

private:
    Gl::VertexArray mLayout;
    Gl::Buffer mVertices;
    Gl::Buffer mSkin;
    Gl::Buffer mIndices;
    GLsizei mIndexCount = 0;
};

} // namespace Tavek::Host
