/*
 * Passes the game's view, projection and light settings on to the host's camera and scene. The two
 * renders and the main camera are shared by the whole program; InitializeRender must run before
 * the renders are asked for, while the camera is looked up on demand. Each render also keeps its
 * last 3D matrices, from which getViewMatrix and distanceOfDepth answer.
 */
#include "platform/gfx/Render.h"

#include <cmath>
#include <stdexcept>

#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/scene/Camera.h"
#include "host/scene/World.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Light.h"

namespace SharpQorGfx {

using namespace Tavek;
using SharpQorMath::Matrix4;

namespace {

struct Statics {
    Host::Ref<Render> defaultRender;
    Host::Ref<Render> guiRender;
    Host::Ref<Host::Camera> mainCamera;
} statics;

// Drops the references at a reset, so that the next run looks up its own camera and doesn't reach
// for objects of the last one.
const RunReset reset(RunReset::Layer::Platform, [] { statics = {}; });

Render& createRender(std::string name) {
    return HostUtil::createObject(HostUtil::ParentType::ROOT, std::move(name)).addComponent<Render>();
}

/// Negates the turns about x and y of a placement in the render space. It works on the axes, because Euler angles
/// lose the heading when the camera looks straight down.
Host::Quaternion cameraRotation(const Matrix4& placement) {
    // An identity placement gives forward (0, 0, 1) and up (0, 1, 0), so no turn.
    return Host::Quaternion::lookRotation({-placement.m20, -placement.m21, placement.m22},
                                          {placement.m10, placement.m11, -placement.m12});
}

} // namespace

void Render::InitializeRender() {
    statics.defaultRender = createRender("defaultRender");
    statics.guiRender = createRender("guiRender");
}

void Render::InitializeCamera() {
    statics.mainCamera = Host::engine().world().mainCamera();
}

void Render::refind() {
    const Host::Node* root = Host::engine().world().find(HostUtil::STATIC_ROOT);
    Host::Node* camera = root ? root->child("Main Camera") : nullptr;
    if (!camera)
        return;
    // The old camera goes off before the new one goes on. If both are the same node, this order
    // leaves it active.
    if (statics.mainCamera)
        statics.mainCamera->node().setActive(false);
    // If the node has no camera component this becomes null, and mainCamera falls back to the
    // world's camera.
    statics.mainCamera = camera->getComponent<Host::Camera>();
    camera->setActive(true);
}

Host::Camera* Render::mainCamera() {
    if (!statics.mainCamera)
        InitializeCamera();
    return statics.mainCamera.get();
}

Render* Render::getDefaultRender() {
    return statics.defaultRender.get();
}

Render* Render::getRender2D() {
    return statics.guiRender.get();
}

void Render::setClearColor(float r, float g, float b, float a) {
    Host::engine().world().environment.clearColor = {r, g, b, a};
}

void Render::setViewMatrix(const Matrix4& proj, const Matrix4& view) {
    if (view == Matrix4::identity())
        return;
    // Stored before the camera test, so the matrices can be queried even when the scene has no
    // camera.
    viewMatrix = view;
    ProjMatrix = proj;
    Host::Camera* camera = mainCamera();
    if (!camera)
        return;
    // The view maps world to camera, so its inverse holds the camera's position and axes in the
    // world.
    const Matrix4 placement = Matrix4::inverse(view);
    camera->node().setLocalPosition(HostUtil::ExtractPosition(placement));
    camera->node().setLocalRotation(cameraRotation(placement));
    // Twice the angle that the projection encodes. Games are framed for that, and Util::getScreenPos allows for it.
    camera->fieldOfView = toDegrees(4 * std::atan(1 / proj.m11));
}

void Render::getViewMatrix(Matrix4& proj, Matrix4& view) const {
    proj = ProjMatrix;
    view = viewMatrix;
}

void Render::resetCameraMatrix() {
    if (Host::Camera* camera = mainCamera())
        camera->resetProjectionMatrix();
}

// Solves depth = z / w for the distance, with the camera looking along negative z. With m22, m23
// and m32 at -1 and m33 at 0, a depth of 0.5 lies at 2. A depth of 1 divides by zero there, and
// the far plane is returned.
float Render::distanceOfDepth(float depth) const {
    const Matrix4& p = ProjMatrix;
    const float distance = (p.m32 - depth * p.m33) / (p.m22 - depth * p.m23);
    return std::isfinite(distance) ? distance : Host::Camera::FAR_PLANE;
}

void Render::draw(DrawInfo& info) {
    if (info.drawable)
        info.drawable->draw(*this);
}

void Render::setAmbientColor(Vector3 rgb) {
    // Without a light from setLight, the colour is dropped and not remembered.
    if (qorLight)
        qorLight->setAmbLightColor({rgb.x, rgb.y, rgb.z, 1});
}

std::shared_ptr<Texture> Render::getColorTexture() const {
    throw std::logic_error("a render's colour texture is not implemented");
}

} // namespace SharpQorGfx
