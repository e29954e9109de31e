#pragma once

#include <functional>
#include <string>

#include "host/scene/Node.h"

namespace Tavek::Host {

/// A group of root nodes that is loaded and unloaded as one. The world owns it; it is made by registering it there.
class Scene {
public:
    /// Fills a scene that is being loaded.
    using Builder = std::function<void(Scene&)>;

    Scene(World& world, std::string path, int buildIndex);

    World& world() const { return mWorld; }
    const std::string& path() const { return mPath; }
    /// Identifies the scene for the whole run.
    int buildIndex() const { return mBuildIndex; }
    bool isLoaded() const { return mLoaded; }

    const Node::List& roots() const { return mRoots; }
    Node& createNode(std::string name);

private:
    friend class Node;
    friend class World;

    void clear();

    World& mWorld;
    std::string mPath;
    int mBuildIndex;
    Builder mBuilder;
    bool mLoaded = false;
    Node::List mRoots;
};

/// A scene load under way. It waits at `READY` until its activation is allowed.
struct SceneLoad {
    static constexpr float READY = 0.9f;

    int buildIndex = 0;
    float progress = 0;
    bool allowSceneActivation = true;
};

/// Told of scene changes. Loads and unloads are reported between frames.
struct SceneListener {
    std::function<void(Scene& previous, Scene& next)> activeSceneChanged;
    std::function<void(Scene&)> sceneLoaded;
    std::function<void(Scene&)> sceneUnloaded;
};

} // namespace Tavek::Host
