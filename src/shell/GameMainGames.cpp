// Starting, loading and saving a game.

#include "battle/engine/BattleTestScene.h"
#include "database/Catalog.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"
#include "shell/title/TitleScene.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {

void GameMain::DoReset(bool dataReset, bool loadMap) {
    releaseMapScene();
    if (dataReset)
        data->inititalize(*catalog);
    restoreCameraModes();
    mapScene = std::make_shared<MapScene>(*this);
    if (loadMap)
        enterStartMap();

    if (titleScene)
        titleScene->placeWindows();
    else
        titleScene = std::make_unique<TitleScene>(*this, *catalog);
    if (!battleTestScene)
        battleTestScene = std::make_unique<BattleTestScene>(*this);
}

void GameMain::DoLoad(int index) {
    releaseMapScene();
    *data = GameDataManager::Load(*catalog, index);
    applyVolumes();
    DoReset(false, true);
}

bool GameMain::DoSave(int index) {
    if (!mapScene || mapScene->isLoading || !mapScene->map || !mapScene->GetHero())
        return false;
    recordMapState();
    return GameDataManager::Save(*data, index);
}

void GameMain::releaseMapScene() {
    if (!mapScene)
        return;
    mapScene->Reset();
    mapScene->mapDrawer->Destroy();
    mapScene.reset();
    // The menu's state outlives its scene, and a menu left open would stand in the next one with nothing chosen.
    MenuController::state = MenuController::State::HIDE;
}

// Play writes the player's choice of view into the map records. This undoes it before the first map is entered, as
// afterwards it would also undo the camera of a loaded game.
void GameMain::restoreCameraModes() {
    for (Rom::Map* map : catalog->getFilteredItemList<Rom::Map>())
        map->cameraMode = map->origCameraMode;
}

void GameMain::enterStartMap() {
    const GameData::StartSettings& start = data->start;
    MapScene::ChangeMapParams params;
    params.guid = start.map;
    params.x = start.x;
    params.y = start.y;
    params.eventStates = start.events;
    if (start.heightAvailable)
        params.height = start.height;
    params.camera = start.camera;
    params.spriteStates = start.sprites;
    params.dir = start.dir;
    params.playerLock = start.plLock;
    params.cameraLockByEvent = start.camLockedByEvent;
    params.cameraLock = start.camLock;
    params.cameraModeLock = start.camModeLock;
    mapScene->ChangeMap(std::move(params));
}

void GameMain::recordMapState() {
    const Rom::Map& map = *mapScene->map;
    const MapCharacter& hero = *mapScene->GetHero();
    GameData::StartSettings& start = data->start;
    start.map = map.guId;
    start.x = toInt(hero.x);
    start.y = toInt(hero.z);
    start.height = hero.y;
    start.dir = hero.getDirection();
    start.events = mapScene->saveEventState();
    start.camera = mapScene->saveCameraSettings();
    start.sprites = mapScene->saveSpriteState();
    start.plLock = mapScene->isPlayerLockedByEvent();
    start.camLock = mapScene->mapFixCamera;
    start.camModeLock = mapScene->mapFixCameraMode;
    start.camLockedByEvent = start.camLock != map.fixCamera || start.camModeLock != map.fixCameraMode;
}

} // namespace Tavek::Engine
