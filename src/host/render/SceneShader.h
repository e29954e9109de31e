#pragma once

#include <compare>

#include "host/render/gl/Program.h"

namespace Tavek::Host {

/// One variant of the program that draws the scene. Light and fog are worked out for each vertex, and a variant has
/// only the steps that it needs, because a software renderer pays for every instruction at every pixel.
class SceneShader {
public:
    struct Features {
        bool skinned = false;
        bool textured = false;
        /// Leaves out the pixels where the texture is clear.
        bool cutout = false;
        bool blended = false;
        bool fogged = false;

        auto operator<=>(const Features&) const = default;
    };

    enum Attribute : GLuint { POSITION, NORMAL, TEX_COORD, COLOR, JOINTS, WEIGHTS };
    /// The uniform buffer binding that holds a skinned mesh's joint matrices.
    static constexpr GLuint PALETTE_BINDING = 0;

    explicit SceneShader(Features features);

    const Gl::Program program;
    const GLint worldToClip = program.uniform("worldToClip");
    const GLint localToWorld = program.uniform("localToWorld");
    const GLint textureOffset = program.uniform("textureOffset");
    const GLint tint = program.uniform("tint");
    const GLint bias = program.uniform("bias");
    const GLint ambient = program.uniform("ambient");
    const GLint lightColor = program.uniform("lightColor");
    const GLint towardLight = program.uniform("towardLight");
    const GLint fogColor = program.uniform("fogColor");
    /// The start, and one over the length.
    const GLint fogRange = program.uniform("fogRange");
};

} // namespace Tavek::Host
