/*
 * Switches the screen between map and battle and loads pre-built scenes for them. Each part has a
 * slot in sState with the build index of its scene, and both slots may name the same one. Loading
 * and unloading are started by one call and then polled by another, which finishes the work once
 * the host is done. The host reports scene changes to the three listeners at the end, which show
 * or hide the static roots and switch the entry camera.
 */
#include <algorithm>

#include "database/rom/Map.h"
#include "host/Engine.h"
#include "host/scene/World.h"
#include "platform/GameLink.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Render.h"

using namespace Tavek;
using Engine::GameLink;

namespace {

Host::World& world() {
    return Host::engine().world();
}

void setActive(const Host::Ref<Host::Node>& node, bool active) {
    if (node)
        node->setActive(active);
}

// Does nothing unless the scene is loaded and the node still exists.
void moveToScene(const Host::Ref<Host::Node>& node, int buildIndex) {
    if (Host::Scene* scene = world().loadedScene(buildIndex); scene && node)
        node->moveToScene(*scene);
}

// Needed after a change of scene, since the light and camera in use may belong to the scene that
// was left.
void refindLightAndCamera() {
    SharpQorGfx::Light::refind();
    SharpQorGfx::Render::refind();
}

} // namespace

HostUtil::SceneType HostUtil::currentScene() {
    return sState.currentScene;
}

void HostUtil::changeScene(SceneType scene, bool isPrepare) {
    if (scene == sState.currentScene)
        return;
    GameLink::current().raiseResolution();
    // Set before the code below, because getCurrentScene picks the slot by this value.
    sState.currentScene = scene;
    for (int part = 0; part < PART_COUNT; ++part)
        setActive(sState.partRoots[part], part == numberOf(scene));
    if (!GameLink::current().isDivideMapScene())
        return;

    if (!isPrepare) {
        // NO_SCENE is negative and so stands for the active scene. The old static roots are
        // hidden, the active scene is changed, and the same call then shows the roots of the new
        // one. If the slot has no loaded scene, the old roots are simply shown again.
        setSceneActive(false, NO_SCENE);
        if (Host::Scene* loaded = world().loadedScene(getCurrentScene()))
            world().setActiveScene(*loaded);
        setSceneActive(true, NO_SCENE);
    }
    refindLightAndCamera();
}

int HostUtil::getEntryScene() {
    return world().entryScene().buildIndex();
}

// With slots of {4, 7} this gives 4 during the map and 7 during the battle.
int HostUtil::getCurrentScene() {
    const int part = numberOf(sState.currentScene);
    return isIndexOf(part, sState.slots) ? sState.slots[part] : NO_SCENE;
}

void HostUtil::setCurrentSlot(int buildIndex) {
    if (const int part = numberOf(sState.currentScene); isIndexOf(part, sState.slots))
        sState.slots[part] = buildIndex;
}

// Looks only at the top-level nodes of the scene, and gives an empty list when the scene is not
// loaded.
std::vector<Host::Node*> HostUtil::getStaticHostObjects(int buildIndex) {
    std::vector<Node*> found;
    if (const Host::Scene* scene = buildIndex < 0 ? &world().activeScene() : world().loadedScene(buildIndex))
        for (const auto& root : scene->roots())
            if (root->name == STATIC_ROOT)
                found.push_back(root.get());
    return found;
}

void HostUtil::setSceneActive(bool active, int buildIndex) {
    for (Node* root : getStaticHostObjects(buildIndex))
        root->setActive(active);
}

// The first static root speaks for all of them, and a scene without one counts as inactive.
bool HostUtil::isSceneActive(int buildIndex) {
    const std::vector<Node*> roots = getStaticHostObjects(buildIndex);
    return !roots.empty() && roots.front()->activeSelf();
}

void HostUtil::moveParent(int buildIndex) {
    if (const int part = numberOf(sState.currentScene); isIndexOf(part, sState.partRoots))
        moveToScene(sState.partRoots[part], buildIndex);
}

void HostUtil::moveParent(int buildIndex, ParentType type) {
    // The type is used as a plain index here, so ROOT means the map root and OBJECT the battle
    // root, whichever part has the screen. That differs from setParent.
    const std::array parents{sState.partRoots[0], sState.partRoots[1], sState.sound, sState.templates,
                             sState.entryCamera};
    if (isIndexOf(numberOf(type), parents))
        moveToScene(parents[numberOf(type)], buildIndex);
}

void HostUtil::unloadSceneAsync() {
    const int buildIndex = getCurrentScene();
    if (buildIndex == NO_SCENE)
        return;
    // The root goes back to the entry scene first, or it would be unloaded together with the scene
    // it was moved into.
    moveParent(getEntryScene());
    // With slots of {4, 4} the other part still needs scene 4, so only the current slot is
    // cleared. Otherwise the slot keeps its index, which isUnloadScene needs to see when the scene
    // is gone.
    if (std::ranges::count(sState.slots, buildIndex) < 2)
        world().unloadSceneAsync(buildIndex);
    else
        setCurrentSlot(NO_SCENE);
}

// Meant to be polled. The slot is cleared only when the host no longer has the scene loaded.
bool HostUtil::isUnloadScene() {
    if (world().loadedScene(getCurrentScene()))
        return false;
    setCurrentSlot(NO_SCENE);
    return true;
}

void HostUtil::loadSceneAsync(const Common::Rom::Map& map) {
    // A map without a scene name uses its id as the file name.
    const std::string name = map.mapSceneName.empty() ? map.guId.toString() : map.mapSceneName;
    const Host::Scene& scene = world().sceneAt("Assets/map/" + name + ".host");
    // The slot is set even if the scene is already loaded, for instance by the other part, since
    // isLoadScene finds the scene through it.
    setCurrentSlot(scene.buildIndex());
    if (scene.isLoaded())
        return;
    sState.sceneLoad = world().loadSceneAsync(scene);
    // Holds the finished scene back until isLoadScene allows it to be activated.
    sState.sceneLoad->allowSceneActivation = false;
}

bool HostUtil::isLoadScene() {
    if (const auto& load = sState.sceneLoad) {
        if (load->progress < Host::SceneLoad::READY)
            return false;
        // Allowing activation does not make the scene available at once, so the check below may
        // still fail and a later poll completes the work.
        load->allowSceneActivation = true;
    }
    Host::Scene* scene = world().loadedScene(getCurrentScene());
    if (!scene)
        return false;
    // The scene is made active before the light and camera are looked up again, so that the search
    // runs against the new state.
    world().setActiveScene(*scene);
    moveParent(scene->buildIndex());
    refindLightAndCamera();
    return true;
}

// A scene from a slot brings its own view, so the entry camera goes off and the static roots
// change over. Returning to the entry scene turns the camera on again. Other scenes change
// nothing.
void HostUtil::onActiveSceneChanged(Host::Scene& previous, Host::Scene& next) {
    if (std::ranges::count(sState.slots, next.buildIndex()) > 0) {
        setActive(sState.entryCamera, false);
        setSceneActive(false, previous.buildIndex());
        setSceneActive(true, next.buildIndex());
    } else if (next.buildIndex() == getEntryScene()) {
        setActive(sState.entryCamera, true);
    }
}

// Static roots start hidden and are shown when their scene becomes active.
void HostUtil::onSceneLoaded(Host::Scene& scene) {
    setSceneActive(false, scene.buildIndex());
}

void HostUtil::onSceneUnloaded(Host::Scene&) {
    // Empty slots have to be left out, because a negative index would ask about the active scene
    // instead. The entry camera comes back when no slot shows a scene, so that something still
    // renders.
    if (std::ranges::none_of(sState.slots, [](int slot) { return slot != NO_SCENE && isSceneActive(slot); }))
        setActive(sState.entryCamera, true);
}
