#include "ui/framework/IconSheets.h"

#include "database/Catalog.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {

using Resource::Icon;

void IconSheets::add(const Catalog& catalog, const Icon::Ref& icon) {
    if (const auto* sheet = catalog.getItemFromGuid<Icon>(icon.guId); sheet && !sheets.contains(icon.guId))
        sheets[icon.guId] = ImageHandle::load(sheet->path, Icon::ICON_WIDTH, Icon::ICON_HEIGHT);
}

void IconSheets::draw(const Icon::Ref& icon, Vector2 corner, Color color) const {
    if (const auto sheet = sheets.find(icon.guId); sheet != sheets.end())
        Graphics::DrawImage(sheet->second, toInt(corner.x), toInt(corner.y), icon.getRect(), color);
}

} // namespace Tavek::Engine
