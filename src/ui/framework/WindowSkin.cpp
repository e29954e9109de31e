#include "ui/framework/WindowSkin.h"

#include "database/Catalog.h"
#include "database/resource/Window.h"

namespace Tavek::Engine {

WindowSkin::WindowSkin(const Resource::Window* record) {
    if (record) {
        image = ImageHandle::load(record->path);
        WindowDrawer::operator=({record, image});
    }
}

WindowSkin::WindowSkin(const Catalog& catalog, const Guid& record)
    : WindowSkin(catalog.getItemFromGuid<Resource::Window>(record)) {}

} // namespace Tavek::Engine
