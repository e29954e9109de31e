#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Bounds.h"
#include "host/scene/Environment.h"
#include "host/scene/Scene.h"

namespace Tavek::Host {

class Camera;
class DirectionalLight;

/// The scene graph: every scene with its nodes and components. Plain data that needs no device. The engine owns it.
/// It starts with the scene "Entry" and that scene's fixed nodes.
class World {
public:
    static constexpr std::string_view ENTRY_SCENE = "Entry";

    Environment environment;

    /// Cameras ask `screenSize` for the size in pixels of the screen that they draw on.
    explicit World(std::function<Point()> screenSize);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Point screenSize() const { return mScreenSize(); }

    /// A new root of the active scene.
    Node& createNode(std::string name);
    /// The first active node of that name.
    Node* find(std::string_view name) const;
    /// Every node of the loaded scenes, depth first.
    std::vector<Node*> nodes(bool includeInactive) const;
    /// The first camera on an active node.
    Camera* mainCamera() const;
    /// The first light on an active node.
    DirectionalLight* mainLight() const;
    /// The active node whose box collider the ray enters first.
    Node* raycast(const Ray& ray) const;

    /// Returns the scene's build index.
    int registerScene(std::string_view path, Scene::Builder builder);
    /// The scene at a path. An unknown path is registered as an empty scene.
    Scene& sceneAt(std::string_view path);
    /// The scene with that build index, when it is loaded.
    Scene* loadedScene(int buildIndex) const;
    Scene& entryScene() const { return *mScenes.front(); }
    Scene& activeScene() const { return *mActiveScene; }
    /// Has no effect for a scene that is not loaded.
    void setActiveScene(Scene& scene);
    /// Loads a scene beside those that are loaded.
    std::shared_ptr<SceneLoad> loadSceneAsync(const Scene& scene);
    /// The entry scene is never unloaded.
    void unloadSceneAsync(int buildIndex);
    void setSceneListener(SceneListener listener) { mListener = std::move(listener); }

    /// Frame step: the start, update and late-update hooks of the active components.
    void updateComponents();
    /// Frame step: animators and particles.
    void advance(float seconds);
    /// Frame step: deferred destruction, then scene loads and unloads.
    void endFrame();

private:
    friend class Node;

    void enrol(Component& component);
    void buildEntryScene();
    void stepLoads();
    void loadScene(Scene& scene);
    void unloadScene(Scene& scene);

    std::function<Point()> mScreenSize;
    std::vector<Ref<Component>> mComponents;
    std::vector<Ref<Camera>> mCameras;
    std::vector<Ref<DirectionalLight>> mLights;
    std::vector<Ref<Node>> mDoomed;
    std::vector<std::shared_ptr<SceneLoad>> mLoads;
    std::vector<int> mUnloads;
    SceneListener mListener;
    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mActiveScene = nullptr;
};

} // namespace Tavek::Host
