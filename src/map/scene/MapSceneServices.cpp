// Small services for scripts, menus and battles.

#include <algorithm>

#include <fmt/core.h>

#include "core/Log.h"
#include "database/Catalog.h"
#include "database/resource/ResourceItem.h"
#include "host/Engine.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/SpriteManager.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {

// Carries out small requests on the scene's behalf, mostly by passing them to the object that
// holds the state: the sprite manager, the party, the system data or the host's random numbers.
// Queued effects wait for drawPictureLayer, which draws them from the last pushed to the first and
// empties the queue. Replacing the hero is the one task with several steps that depend on their
// order.
void MapScene::PushEffectDrawEntry(std::shared_ptr<EffectDrawer> efDrawer, int x, int y) {
    effectDrawEntries.push_back({std::move(efDrawer), x, y});
}

bool MapScene::GetSpritePos(int spriteid, int& x, int& y) const {
    return spManager->GetPosition(spriteid, x, y);
}

void MapScene::RefreshHeroMapChr() {
    // The battle event host's hero is only a placeholder.
    if (!hero || !mapEngine)
        return;
    menuWindow->RefreshPartyChr();
    // Holds the old character alive after it leaves the list, since its position, direction and
    // visibility are still to be copied.
    const std::shared_ptr<MapCharacter> old = hero;
    Log::write(fmt::format("hero offset : {} {} {}", old->offsetX, old->offsetY, old->offsetZ));
    old->Reset(false);
    std::erase(mapCharList, old);

    constexpr float HALF_CELL = 0.5f;
    // The position is passed without its half cell: an x of 4.5 becomes 4. From here on hero means
    // the new character.
    mapEngine->CreateHeroChr(old->x - HALF_CELL, old->z - HALF_CELL, mapDrawer.get(), old->y);
    hero->setDirection(old->getDirection(), true, false);
    hero->hide = old->hide;
}

// Does nothing when the graphic is already the present one. An id that the catalog does not know
// is passed on as null.
void MapScene::ChangeGraphic(MapCharacter& mapChr, const Guid& guid) {
    auto* graphic = owner->catalog->getItemFromGuid<Resource::ResourceItem>(guid);
    if (graphic != mapChr.getGraphic())
        mapChr.ChangeGraphic(graphic, mapDrawer.get());
}

void MapScene::setHeroName(const Guid& heroGuid, const std::string& nextHeroName) {
    owner->data->party.setHeroName(heroGuid, nextHeroName);
}

void MapScene::setEncountFlag(bool available) {
    owner->data->system.encountAvailable = available;
}

void MapScene::setMenuAvailable(bool available) {
    owner->data->system.menuAvailable = available;
}

void MapScene::setSaveAvailable(bool available) {
    owner->data->system.saveAvailable = available;
}

// Takes the greater bound first and hands the two over the other way round. They are not sorted,
// unlike in the float form.
int MapScene::GetRandom(int max, int min) {
    return Host::engine().random().next(min, max);
}

// Accepts the bounds in either order: 2 and 5 give the same range as 5 and 2.
float MapScene::GetRandom(float max, float min) {
    return Host::engine().random().nextFloat(std::min(min, max), std::max(min, max));
}

} // namespace Tavek::Engine
