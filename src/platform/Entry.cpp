#include "platform/Entry.h"

#include "host/Engine.h"
#include "host/render/Display.h"
#include "platform/gfx/StaticModelBatcher.h"

namespace SharpQor {

using Tavek::Host::engine;

int Entry::getMainWindowWidth() {
    return engine().display().screenWidth();
}

int Entry::getMainWindowHeight() {
    return engine().display().screenHeight();
}

float Entry::getMainWindowAspect() {
    const int height = getMainWindowHeight();
    return height > 0 ? static_cast<float>(getMainWindowWidth()) / height : 0;
}

// The host frees an asset as soon as its last user has gone, so there is nothing more to unload.
void Entry::gfxMemoryCleanup() {
    SharpQorGfx::StaticModelBatcher::clearPlacedObjects();
}

float Entry::getFrameElapsed() {
    return engine().clock().frameTime() * 60 / 1000;
}

} // namespace SharpQor
