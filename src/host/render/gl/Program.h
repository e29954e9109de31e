#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace Tavek::Host::Gl {

/// A linked pair of shaders.
class Program {
public:
    /// The sources are GLSL ES 3.00 without the version line; floats are highp. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(mName); }

    void use() const { glUseProgram(mName); }
    GLint uniform(const char* name) const { return glGetUniformLocation(mName, name); }

private:
    GLuint mName = 0;
};

} // namespace Tavek::Host::Gl
