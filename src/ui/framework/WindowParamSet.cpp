#include "ui/framework/WindowParamSet.h"

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

WindowParamSet::WindowParamSet(GameMain& running, MenuController* menu)
    : gs(running.catalog->getGameSettings()),
      game(&running),
      owner(menu),
      pageImgId(ImageHandle::load("./res/system/page_icons.png")) {
    const Catalog& catalog = *running.catalog;
    window = {catalog, gs->menuWindow};
    selBox = {catalog, gs->systemGraphics.menuSelected};
    unselBox = {catalog, gs->systemGraphics.menuSelectable};
}

WindowParamSet WindowParamSet::clone() const {
    WindowParamSet copy = *this;
    copy.pageImgId.reset();
    return copy;
}

} // namespace Tavek::Engine
