/*
 * Keeps the scenes by path and takes them through loading and unloading. Requests only queue up;
 * `World::endFrame` carries them out through `stepLoads` and then `unloadScene`, so builders and
 * the load listeners run there. Build indices double as positions in `mScenes`.
 */
#include <algorithm>

#include "host/scene/World.h"

namespace Tavek::Host {

int World::registerScene(std::string_view path, Scene::Builder builder) {
    Scene& scene = sceneAt(path);
    scene.mBuilder = std::move(builder);
    return scene.buildIndex();
}

Scene& World::sceneAt(std::string_view path) {
    const auto found = std::ranges::find_if(mScenes, [&](const auto& scene) { return scene->path() == path; });
    if (found != mScenes.end())
        return **found;
    // The index is the count before insertion, which is where the new scene lands. `unique_ptr`
    // keeps references to scenes valid as the vector grows.
    return *mScenes.emplace_back(std::make_unique<Scene>(*this, std::string(path), countOf(mScenes)));
}

Scene* World::loadedScene(int buildIndex) const {
    return isIndexOf(buildIndex, mScenes) && mScenes[buildIndex]->isLoaded() ? mScenes[buildIndex].get() : nullptr;
}

void World::setActiveScene(Scene& scene) {
    if (!scene.isLoaded() || &scene == mActiveScene)
        return;
    Scene& previous = *std::exchange(mActiveScene, &scene);
    if (mListener.activeSceneChanged)
        mListener.activeSceneChanged(previous, scene);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const Scene& scene) {
    return mLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.buildIndex = scene.buildIndex()}));
}

void World::unloadSceneAsync(int buildIndex) {
    if (buildIndex != entryScene().buildIndex())
        mUnloads.push_back(buildIndex);
}

void World::stepLoads() {
    // Swapped out first, so that held loads and ones requested by a builder queue for the next
    // frame.
    for (auto& load : std::exchange(mLoads, {})) {
        if (load->allowSceneActivation) {
            load->progress = 1;
            loadScene(*mScenes[load->buildIndex]);
        } else {
            load->progress = SceneLoad::READY;
            mLoads.push_back(std::move(load));
        }
    }
}

void World::loadScene(Scene& scene) {
    // A second load neither builds nor reports again.
    if (std::exchange(scene.mLoaded, true))
        return;
    if (scene.mBuilder)
        scene.mBuilder(scene);
    if (mListener.sceneLoaded)
        mListener.sceneLoaded(scene);
}

void World::unloadScene(Scene& scene) {
    // Switches while the old scene still has its nodes, so that the listener can read them.
    if (&scene == mActiveScene)
        setActiveScene(entryScene());
    scene.mLoaded = false;
    scene.clear();
    if (mListener.sceneUnloaded)
        mListener.sceneUnloaded(scene);
}

} // namespace Tavek::Host
