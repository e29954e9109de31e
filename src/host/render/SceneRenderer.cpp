/*
 * Draws the world through its main camera, one draw call for each item of the draw list. render
 * prepares the viewport and the state common to the picture, gathers camera, light and fog into a
 * Setting, and passes it to draw. For each item, draw picks a shader by the features it needs,
 * sets uniforms and raster state, binds the texture and joint matrices, and draws the mesh's
 * buffers. Shaders and the buffers of lasting meshes are kept between pictures.
 */
#include "host/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "host/scene/Camera.h"
#include "host/scene/DirectionalLight.h"
#include "host/scene/World.h"

namespace Tavek::Host {
namespace {

/// A map's default ambient and direct light add up to about 1.75, which would wash out everything that faces up.
constexpr float LIGHT_STRENGTH = 0.7f;
// Keeps the division in setUniforms finite when fog ends where it starts, or before.
constexpr float SHORTEST_FOG = 0.001f;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setRgb(GLint uniform, Rgba color) {
    glUniform3f(uniform, color.r, color.g, color.b);
}

void setRgba(GLint uniform, Rgba color) {
    glUniform4f(uniform, color.r, color.g, color.b, color.a);
}

void beginViewport(const Camera::Viewport& area, Rgba clearColor) {
    // GL rejects a negative width or height, so values below 0 become 0.
    const auto pixel = [](float value) { return std::max(toInt(std::round(value)), 0); };
    const Rectangle pixels{pixel(area.x), pixel(area.y), pixel(area.width), pixel(area.height)};
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
    // glClear ignores the viewport but obeys the scissor, so only the camera's area takes the
    // clear colour.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The result is also the key under which draw looks up the shader. Cutout needs a texture, since
// the holes are in its texels, and a background is never fogged.
SceneShader::Features featuresOf(const DrawList::Item& item, const Fog& fog) {
    const Material& material = *item.material;
    // Clear texels of a transparent surface must not write depth either.
    const bool hasHoles =
        material.blend == Material::Blend::Cutout || (material.isTransparent() && material.depthWrite);
    return {.skinned = !item.palette.empty(),
            .textured = material.texture != nullptr,
            .cutout = material.texture && hasHoles,
            .blended = material.isTransparent(),
            .fogged = material.fogged && !item.background && fog.color.a > 0};
}

void setRasterState(const DrawList::Item& item) {
    const Material& material = *item.material;
    // With the depth test off GL writes no depth either, so a background cannot hide what is drawn
    // after it, whatever the mask says.
    setEnabled(GL_DEPTH_TEST, !item.background);
    glDepthMask(material.depthWrite);
    setEnabled(GL_BLEND, material.isTransparent());
    setEnabled(GL_CULL_FACE, !material.twoSided);
    // A skinned item is placed by its joints, so the last matrix of its palette stands for them
    // all. Mirroring reverses the winding, and without the switch culling would remove the wrong
    // side.
    const Matrix& placement = item.palette.empty() ? item.localToWorld : item.palette.back();
    glFrontFace(placement.mirrors() ? GL_CCW : GL_CW);
}

} // namespace

SceneRenderer::SceneRenderer(Gl::Device& device) : mDevice(device) {
    glBindBuffer(GL_UNIFORM_BUFFER, mPalette.name());
    // Room for the largest palette is reserved once; draw overwrites only the beginning.
    glBufferData(GL_UNIFORM_BUFFER, Mesh::MAX_JOINTS * sizeof(Matrix), nullptr, GL_DYNAMIC_DRAW);
}

void SceneRenderer::render(const World& world) {
    mMeshes.sweep();
    const Camera* camera = world.mainCamera();
    if (!camera)
        return;
    beginViewport(camera->pixelViewport(), world.environment.clearColor);
    glDepthFunc(GL_LEQUAL);
    // This expects premultiplied colours: 0.5 at alpha 0.5 over 0.2 gives 0.5 + 0.2 x 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBufferBase(GL_UNIFORM_BUFFER, SceneShader::PALETTE_BINDING, mPalette.name());

    const DrawList list(*camera);
    const Setting setting = settingOf(world, list);
    for (const DrawList::Item& item : list.items())
        draw(item, setting);
    // Otherwise an index buffer bound later would be recorded in the last mesh's vertex array.
    glBindVertexArray(0);
}

SceneRenderer::Setting SceneRenderer::settingOf(const World& world, const DrawList& list) {
    Setting setting{.worldToClip = list.worldToClip(),
                    .ambient = world.environment.ambientLight * LIGHT_STRENGTH,
                    .fog = world.environment.fog};
    if (const DirectionalLight* light = world.mainLight()) {
        setting.lightColor = light->color * LIGHT_STRENGTH;
        // The light shines along its node's forward direction, and the shader takes the opposite
        // one.
        setting.towardLight = -light->node().forward();
    }
    return setting;
}

void SceneRenderer::draw(const DrawList::Item& item, const Setting& setting) {
    const SceneShader::Features features = featuresOf(item, setting.fog);
    // The shader is constructed only when this combination of features is new.
    const SceneShader& shader = mShaders.try_emplace(features, features).first->second;
    // glUniform calls write to the program in use, so this must precede setUniforms.
    shader.program.use();
    setUniforms(shader, item, setting);
    setRasterState(item);

    const Material& material = *item.material;
    if (features.textured)
        mDevice.bind(material.texture, material.repeatTexture ? Gl::Wrap::Repeat : Gl::Wrap::Clamp,
                     features.blended ? Gl::Alpha::Premultiplied : Gl::Alpha::Straight);
    // This reaches mPalette because glBindBufferBase in render also bound it to the general
    // uniform target.
    if (features.skinned)
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(std::span(item.palette).size_bytes()),
                        item.palette.data());
    buffersOf(item.mesh).draw();
    ++mDevice.stats.drawCalls;
}

void SceneRenderer::setUniforms(const SceneShader& shader, const DrawList::Item& item, const Setting& setting) {
    const Material& material = *item.material;
    glUniformMatrix4fv(shader.worldToClip, 1, GL_FALSE, setting.worldToClip.elements.data());
    glUniformMatrix4fv(shader.localToWorld, 1, GL_FALSE, item.localToWorld.elements.data());

    // A scrolling offset grows without end, and would leave no precision for the coordinates that it is added to.
    const Vector2 offset = material.textureOffset;
    // Only the fraction is kept: 7.25 becomes 0.25, and -0.25 becomes 0.75.
    glUniform2f(shader.textureOffset, offset.x - std::floor(offset.x), offset.y - std::floor(offset.y));
    setRgba(shader.tint, material.blend == Material::Blend::Alpha ? material.color.premultiplied() : material.color);
    setRgb(shader.bias, material.biasColor);

    const bool lit = material.lit && !item.background;
    setRgb(shader.ambient, lit ? setting.ambient : Rgba{});
    setRgb(shader.lightColor, lit ? setting.lightColor : Rgba{0, 0, 0, 0});
    glUniform3f(shader.towardLight, setting.towardLight.x, setting.towardLight.y, setting.towardLight.z);

    const Fog& fog = setting.fog;
    setRgba(shader.fogColor, fog.color);
    // The second number is the reciprocal of the fog's length: fog from 10 to 60 gives 10 and
    // 0.02.
    glUniform2f(shader.fogRange, fog.start, 1 / std::max(fog.end - fog.start, SHORTEST_FOG));
}

const MeshBuffers& SceneRenderer::buffersOf(const std::shared_ptr<const Mesh>& mesh) {
    // Transient meshes share one set of buffers, refilled for each draw, so the result must be
    // drawn before the next call. Other meshes are uploaded while their buffers are empty, and
    // later changes to their contents are not picked up here.
    MeshBuffers& buffers = mesh->transient ? mTransient : mMeshes[mesh];
    if (mesh->transient || buffers.isEmpty())
        buffers.upload(*mesh);
    return buffers;
}

} // namespace Tavek::Host
