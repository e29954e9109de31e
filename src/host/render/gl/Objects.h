#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Tavek::Host::Gl {

/// Owns one GL object of the kind that `Generate` makes and `Delete` ends. The context must outlive it.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &mName); }
    Object(Object&& other) noexcept : mName(std::exchange(other.mName, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(mName, other.mName);
        return *this;
    }
    ~Object() { Delete(1, &mName); }

    GLuint name() const { return mName; }

private:
    GLuint mName = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace Tavek::Host::Gl
