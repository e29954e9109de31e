/*
 * Compiles two shaders, links them and throws if the link fails. Compile errors are not acted on
 * at once: a shader that did not compile makes the link fail, and the exception then carries both
 * compile logs and the link log.
 */
#include "host/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tavek::Host::Gl {
namespace {

// The version line must come before everything else, including a caller's defines. Fragment
// shaders in GLSL ES have no default precision for floats.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

using Log = std::array<char, 512>;

/// Returns the compiler's complaint, if it has one.
std::string attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = std::string(preamble).append(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : mName(glCreateProgram()) {
    std::string complaints = attach(mName, GL_VERTEX_SHADER, vertexSource);
    complaints += attach(mName, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    Log log{};
    glGetProgramInfoLog(mName, log.size(), nullptr, log.data());
    // The destructor does not run when a constructor throws, so the program has to be deleted
    // here.
    glDeleteProgram(mName);
    throw std::runtime_error("cannot build a shader: " + complaints + log.data());
}

} // namespace Tavek::Host::Gl
