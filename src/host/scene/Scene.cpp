/*
 * Makes a scene's root nodes and destroys them, last root first.
 */
#include "host/scene/Scene.h"

namespace Tavek::Host {

Scene::Scene(World& world, std::string path, int buildIndex)
    : mWorld(world), mPath(std::move(path)), mBuildIndex(buildIndex) {}

Node& Scene::createNode(std::string name) {
    return *mRoots.emplace_back(new Node(std::move(name), *this, nullptr));
}

void Scene::clear() {
    // Ends only because `destroyNow` takes the node out of `mRoots`.
    while (!mRoots.empty())
        mRoots.back()->destroyNow();
}

} // namespace Tavek::Host
