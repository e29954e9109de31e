#pragma once

#include <unordered_map>

#include "core/Color.h"
#include "database/resource/Icon.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

/// The icon sheets that one window has loaded.
class IconSheets {
public:
    /// Loads the icon's sheet, unless it is loaded or the catalog has none of that GUID.
    void add(const Catalog& catalog, const Resource::Icon::Ref& icon);
    void clear() { sheets.clear(); }

    /// Draws nothing for an icon whose sheet is not loaded.
    void draw(const Resource::Icon::Ref& icon, Vector2 corner, Color color = Colors::White) const;

private:
    std::unordered_map<Guid, ImageHandle> sheets;
};

} // namespace Tavek::Engine
