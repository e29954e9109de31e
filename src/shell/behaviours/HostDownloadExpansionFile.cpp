#include "shell/behaviours/HostDownloadExpansionFile.h"

#include "host/scene/World.h"

// The entry scene is always loaded, so loading it in place of this one is a matter of leaving.
void HostDownloadExpansionFile::update() {
    Tavek::Host::World& world = node().world();
    world.setActiveScene(world.entryScene());
    world.unloadSceneAsync(node().scene().buildIndex());
}
