/*
 * Builds window frames from a database record or from a bare image, for which `ofImageLike` makes
 * up a record; both ways end in the constructor that takes a record pointer.
 */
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

WindowSkin WindowSkin::ofImage(const std::string& path, int border) {
    Resource::Window model;
    model.top = model.bottom = model.left = model.right = border;
    return ofImageLike(path, &model);
}

WindowSkin WindowSkin::ofImageLike(const std::string& path, const Resource::Window* model) {
    auto record = model ? std::make_shared<Resource::Window>(*model) : std::make_shared<Resource::Window>();
    record->path = path;
    WindowSkin skin(record.get());
    // The skin was built on the raw pointer; the move hands over ownership without changing the
    // record's address, so that pointer stays valid.
    skin.ownRecord = std::move(record);
    return skin;
}

} // namespace Tavek::Engine
