#pragma once

#include <map>

#include "host/render/MeshBuffers.h"
#include "host/render/SceneShader.h"
#include "host/render/gl/Device.h"
#include "host/scene/DrawList.h"
#include "host/scene/Environment.h"

namespace Tavek::Host {

class World;

/// Draws what the world's main camera sees with GL. The display owns it.
class SceneRenderer {
public:
    explicit SceneRenderer(Gl::Device& device);

    /// Draws into the bound framebuffer, which has the screen's size and a depth buffer, and has been cleared.
    void render(const World& world);

private:
    /// What is the same for every item of a picture.
    struct Setting {
        Matrix worldToClip;
        Rgba ambient;
        Rgba lightColor{0, 0, 0, 0};
        Vector3 towardLight;
        Fog fog;
    };

    static Setting settingOf(const World& world, const DrawList& list);
    static void setUniforms(const SceneShader& shader, const DrawList::Item& item, const Setting& setting);

    void draw(const DrawList::Item& item, const Setting& setting);
    const MeshBuffers& buffersOf(const std::shared_ptr<const Mesh>& mesh);

    Gl::Device& mDevice;
    std::map<SceneShader::Features, SceneShader> mShaders;
    Gl::MirrorCache<Mesh, MeshBuffers> mMeshes;
    MeshBuffers mTransient;
    Gl::Buffer mPalette;
};

} // namespace Tavek::Host
