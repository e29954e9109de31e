/*
 * Drives the scene's directional light and ambient colour with values converted from the game's
 * own types. All Light objects share one light reference, which refind looks up by node name and
 * createDirection refreshes. Each setter checks again whether driving is allowed, so a change of
 * scene mode takes effect at the next call.
 */
#include "platform/gfx/Light.h"

#include <cmath>

#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/scene/DirectionalLight.h"
#include "host/scene/World.h"
#include "platform/GameLink.h"
#include "platform/gfx/HostUtil.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;

namespace {

constexpr float AMBIENT_GAIN = 1.33f;

Host::Ref<Host::DirectionalLight> lightComponent;

// After a reset the setters change no directional light until refind runs again.
const Tavek::RunReset reset(Tavek::RunReset::Layer::Platform, [] { lightComponent = {}; });

Host::DirectionalLight* drivenLight() {
    return Light::isEnable() ? lightComponent.get() : nullptr;
}

} // namespace

bool Light::isEnable() {
    // A divided map scene gives false, unless it is also an import scene, which gives true.
    const auto& game = Tavek::Engine::GameLink::current();
    return !game.isDivideMapScene() || game.isImportMapScene();
}

void Light::refind() {
    const Host::Node* object = Host::engine().world().find("Directional Light");
    lightComponent = object ? object->getComponent<Host::DirectionalLight>() : nullptr;
}

std::shared_ptr<Light> Light::createDirection(Color, int, const SharpQorMath::Matrix4&, int, int, int, int) {
    initLight();
    return std::make_shared<Light>();
}

void Light::setColor(Color color) {
    if (Host::DirectionalLight* light = drivenLight())
        light->color = HostUtil::convertToHostColor(color);
}

// Needs no light to have been found, unlike the other setters.
void Light::setAmbLightColor(Color color) {
    if (isEnable())
        Host::engine().world().environment.ambientLight = HostUtil::convertToHostColor(color) * AMBIENT_GAIN;
}

void Light::setPosture(const SharpQorMath::Matrix4& matrix) {
    Host::DirectionalLight* light = drivenLight();
    if (!light)
        return;
    // With a non-finite x the light keeps its position but is still turned below.
    if (const Tavek::Vector3 position = HostUtil::ExtractPosition(matrix); std::isfinite(position.x))
        light->node().setPosition(position);
    const Tavek::Vector3 angles = HostUtil::ExtractRotation(matrix).eulerAngles();
    light->node().setRotation(Host::Quaternion::euler(angles + Tavek::Vector3(0, 180, 180)));
}

void Light::setRadius(float radius) {
    if (Host::DirectionalLight* light = drivenLight())
        light->range = radius;
}

} // namespace SharpQorGfx
