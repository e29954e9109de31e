/*
 * Builds one variant of the scene's GLSL program by putting a block of defines ahead of two fixed
 * sources, so that steps a variant lacks are cut out when the driver compiles it. The vertex stage
 * passes a lit colour, texture coordinates and an unclamped fog amount on to the fragment stage,
 * which applies texture, cutout, bias and fog in that order. The uniform locations are read by the
 * header's member initializers, so `program` must stay declared before them.
 */
#include "host/render/SceneShader.h"

#include <fmt/format.h>

#include "host/scene/Mesh.h"

namespace Tavek::Host {
namespace {

// With SKINNED, the palette alone places the vertex and `localToWorld` is not read; the weights
// must add up to 1, as nothing normalises them. The 1e-20 keeps a zero normal from dividing by
// zero and leaves it with ambient light only. With a `fogRange` of (10, 0.05), a vertex at w = 20
// gets a fog of 0.5.
constexpr std::string_view VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 color;
#if SKINNED
layout(location = 4) in uvec4 joints;
layout(location = 5) in vec4 weights;
layout(std140) uniform Palette { mat4 palette[MAX_JOINTS]; };
#endif

uniform mat4 worldToClip, localToWorld;
uniform vec2 textureOffset, fogRange;
uniform vec3 ambient, lightColor, towardLight;
uniform vec4 tint;

out vec4 shade;
out vec2 uv;
out float fog;

void main() {
#if SKINNED
    mat4 toWorld = palette[joints.x] * weights.x + palette[joints.y] * weights.y +
                   palette[joints.z] * weights.z + palette[joints.w] * weights.w;
#else
    mat4 toWorld = localToWorld;
#endif
    gl_Position = worldToClip * (toWorld * vec4(position, 1.0));

    vec3 facing = mat3(toWorld) * normal;
    float exposure = max(dot(facing, towardLight), 0.0) * inversesqrt(max(dot(facing, facing), 1e-20));
    shade = vec4(min(color.rgb * (ambient + lightColor * exposure), 1.0), color.a) * tint;
    uv = texCoord + textureOffset;
    fog = (gl_Position.w - fogRange.x) * fogRange.y;
}
)";

// Bias and fog colour are scaled by alpha, so a fully clear pixel gains no light from them. Opaque
// variants must therefore set alpha to 1 before those steps.
constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D image;
uniform vec3 bias;
uniform vec4 fogColor;

in vec4 shade;
in vec2 uv;
in float fog;
out vec4 result;

void main() {
    result = shade;
#if TEXTURED
    vec4 texel = texture(image, uv);
#if CUTOUT
    if (texel.a < (BLENDED == 1 ? 0.02 : 0.25))
        discard;
#endif
    result *= texel;
#endif
#if !BLENDED
    result.a = 1.0;
#endif
    result.rgb += bias * result.a;
#if FOGGED
    result.rgb = mix(result.rgb, fogColor.rgb * result.a, clamp(fog, 0.0, 1.0) * fogColor.a);
#endif
}
)";

// `{:d}` prints a bool as 1 or 0, which `#if` can test. The source goes in as an argument, so its
// braces are not read as format fields.
std::string variant(std::string_view source, SceneShader::Features features) {
    return fmt::format("#define MAX_JOINTS {}\n#define SKINNED {:d}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n"
                       "#define BLENDED {:d}\n#define FOGGED {:d}\n{}",
                       Mesh::MAX_JOINTS, features.skinned, features.textured, features.cutout, features.blended,
                       features.fogged, source);
}

} // namespace

SceneShader::SceneShader(Features features)
    : program(variant(VERTEX_SOURCE, features), variant(FRAGMENT_SOURCE, features)) {}

} // namespace Tavek::Host
