/*
 * Owns the scenes and drives them through a frame. Components are enrolled in flat lists of weak
 * references, which the frame steps walk, while searches by name or ray walk the node trees.
 * Queued destruction, loads and unloads are carried out in `endFrame`, which then drops the
 * expired references.
 */
#include "host/scene/World.h"

#include <algorithm>

#include "host/scene/BoxCollider.h"
#include "host/scene/Camera.h"
#include "host/scene/DirectionalLight.h"

namespace Tavek::Host {
namespace {

template <class T>
bool isActive(const Ref<T>& component) {
    return component && component->node().activeInHierarchy();
}

template <class T>
T* firstActive(const std::vector<Ref<T>>& components) {
    const auto found = std::ranges::find_if(components, isActive<T>);
    return found == components.end() ? nullptr : found->get();
}

template <class T>
void dropDestroyed(std::vector<Ref<T>>& components) {
    std::erase_if(components, [](const Ref<T>& component) { return !component; });
}

} // namespace

World::World(std::function<Point()> screenSize) : mScreenSize(std::move(screenSize)) {
    // Registered first, because `entryScene` returns the front of `mScenes`. It must be active
    // before `createNode` is used, and it is marked loaded without `loadScene`, so no listener is
    // told.
    mActiveScene = &sceneAt(ENTRY_SCENE);
    mActiveScene->mLoaded = true;
    buildEntryScene();
}

World::~World() {
    for (const auto& scene : mScenes)
        scene->clear();
}

void World::buildEntryScene() {
    for (const char* name : {"MapScene", "BattleScene", "Sound", "Template"})
        createNode(name);

    Node& camera = createNode("Main Camera");
    camera.setLocalPosition({0, 1, -10});
    camera.addComponent<Camera>();

    Node& light = createNode("Directional Light");
    light.setLocalRotation(Quaternion::euler({50, 150, 0}));
    light.addComponent<DirectionalLight>();
}

Node& World::createNode(std::string name) {
    return mActiveScene->createNode(std::move(name));
}

std::vector<Node*> World::nodes(bool includeInactive) const {
    std::vector<Node*> result;
    for (const auto& scene : mScenes) {
        for (const auto& root : scene->roots()) {
            // An inactive root hides its whole subtree.
            if (!includeInactive && !root->activeSelf())
                continue;
            result.push_back(root.get());
            root->collectDescendants(result, includeInactive);
        }
    }
    return result;
}

Node* World::find(std::string_view name) const {
    const std::vector<Node*> active = nodes(false);
    const auto found = std::ranges::find(active, name, &Node::name);
    return found == active.end() ? nullptr : *found;
}

Camera* World::mainCamera() const {
    return firstActive(mCameras);
}

DirectionalLight* World::mainLight() const {
    return firstActive(mLights);
}

Node* World::raycast(const Ray& ray) const {
    Node* nearest = nullptr;
    float nearestDistance = Bounds::FAR_AWAY;
    for (Node* node : nodes(false)) {
        const auto* collider = node->getComponent<BoxCollider>();
        const std::optional<float> distance = collider ? collider->hit(ray) : std::nullopt;
        // Strictly nearer, so of two equal hits the node earlier in the list wins.
        if (distance && *distance < nearestDistance) {
            nearest = node;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

void World::enrol(Component& component) {
    mComponents.emplace_back(component);
    if (auto* camera = dynamic_cast<Camera*>(&component))
        mCameras.emplace_back(camera);
    if (auto* light = dynamic_cast<DirectionalLight*>(&component))
        mLights.emplace_back(light);
}

void World::updateComponents() {
    // Hooks may add components, which wait for the next frame.
    const auto forEachActive = [this, count = mComponents.size()](auto&& hook) {
        // By index, since a hook that adds components can reallocate the vector. One count serves
        // all three passes.
        for (size_t i = 0; i < count; ++i)
            if (isActive(mComponents[i]))
                hook(*mComponents[i]);
    };
    forEachActive([](Component& component) {
        // Marked before the call, so that `start` runs once per component.
        if (!std::exchange(component.mStarted, true))
            component.start();
    });
    forEachActive([](Component& component) {
        // A component whose node became active after the start pass had gone by waits for the next
        // frame.
        if (component.mStarted)
            component.update();
    });
    forEachActive([](Component& component) {
        if (component.mStarted)
            component.lateUpdate();
    });
}

void World::advance(float seconds) {
    // Unlike the update hooks, this also reaches components on inactive nodes and ones not yet
    // started.
    for (size_t i = 0, count = mComponents.size(); i < count; ++i)
        if (Component* component = mComponents[i].get())
            component->advance(seconds);
}

void World::endFrame() {
    // A destroyed component may doom further nodes.
    while (!mDoomed.empty())
        for (const Ref<Node>& node : std::exchange(mDoomed, {}))
            if (node)
                node->destroyNow();

    stepLoads();
    // An unload requested during this loop waits for the next frame; a duplicate finds its scene
    // no longer loaded.
    for (const int buildIndex : std::exchange(mUnloads, {}))
        if (Scene* scene = loadedScene(buildIndex))
            unloadScene(*scene);

    // Left to the end because the frame steps walk by index up to a count taken beforehand, which
    // shrinking would break.
    dropDestroyed(mComponents);
    dropDestroyed(mCameras);
    dropDestroyed(mLights);
}

} // namespace Tavek::Host
