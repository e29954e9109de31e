#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "platform/gfx/Drawable.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector.h"

namespace Tavek::Host {
class Camera;
}

namespace SharpQorGfx {

class DrawInfo;
class Light;
class Texture;

/// A render target: the 3D scene or the 2D pass. Drawing into one is immediate and changes the host's lasting scene.
/// Each lives on a host node of its own for the whole run.
class Render : public Tavek::Host::Component {
public:
    static void InitializeRender();
    static void InitializeCamera();
    /// Switches to the camera of the pre-built scene that is showing, if there is one.
    static void refind();
    /// The host camera that the renders drive; null when the scene has none.
    static Tavek::Host::Camera* mainCamera();

    /// Null before `InitializeRender`.
    static Render* getDefaultRender();
    static Render* getRender2D();
    static Render* getRenderL() { return getDefaultRender(); }
    static Render* getRenderR() { return nullptr; }
    static bool isSameScene(const Render* a, const Render* b) { return a == b; }

    /// The viewport follows the 2D canvas instead.
    static void setViewport(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    static void setClearColor(float r, float g, float b, float a);

    /// Places the host camera. A call with the identity as its view is a 2D pass's, and is ignored.
    void setViewMatrix(const SharpQorMath::Matrix4& proj, const SharpQorMath::Matrix4& view);
    void getViewMatrix(SharpQorMath::Matrix4& proj, SharpQorMath::Matrix4& view) const;
    /// Ends a screen shake: the host camera's projection follows its field of view again.
    void resetCameraMatrix();
    /// How far ahead of the camera a depth (z / w) of the stored projection lies.
    float distanceOfDepth(float depth) const;

    void addDrawable(Drawable& drawable) { drawable.draw(*this); }
    using Component::draw;
    void draw(DrawInfo& info);
    /// Culling is the host's job.
    bool viewVolumeCheck(SharpQorMath::Vector3 /*p*/, float /*size*/) const { return true; }

    void setLight(std::shared_ptr<Light> light) { qorLight = std::move(light); }
    void setAmbientColor(SharpQorMath::Vector3 rgb);
    /// Throws std::logic_error: a render has no colour target of its own.
    std::shared_ptr<Texture> getColorTexture() const;

private:
    SharpQorMath::Matrix4 viewMatrix{};
    SharpQorMath::Matrix4 ProjMatrix{};
    std::shared_ptr<Light> qorLight;
};

} // namespace SharpQorGfx
