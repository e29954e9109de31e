// The scene's making, its frame and its end.

#include "map/scene/MapScene.h"

#include "battle/engine/BattleSequenceManager.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "platform/gfx/HostUtil.h"
#include "platform/input/Input.h"
#include "platform/vr/VrCameraData.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/event/ChoicesWindow.h"
#include "ui/event/InputStringWindow.h"
#include "ui/event/ItemTrashController.h"
#include "ui/event/MessageWindow.h"
#include "ui/event/MoneyWindow.h"
#include "ui/event/ShopWindow.h"
#include "ui/event/ToastWindow.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {

MapScene::MapScene(GameMain* game)
    : owner(game),
      spManager(std::make_unique<SpriteManager>(*game->catalog)),
      m_VrCameraData(std::make_unique<VrCameraData>()) {
    initializeMenu();
}

MapScene::MapScene() : MapScene(GameMain::instance) {}

MapScene::MapScene(GameMain& game) : MapScene(&game) {
    dummyRunner = std::make_shared<ScriptRunner>(*this);
    // Before the map drawer: a 3D battle makes a field of its own, and the map must be the latest one made.
    createBattleManager();
    mapEngine = std::make_unique<MapEngine>(*this);
    mapDrawer = std::make_unique<MapData>();
    mapDrawer->mapDrawCallBack.add(std::bind_front(&MapScene::drawCharacters, this));
    SetupVrCameraData(false);
    mapEngine->LoadCommonEvents();
    resetCamera();
}

MapScene::~MapScene() {
    routines.endAll();
}

void MapScene::Reset() {
    routines.endAll();
    // A command that is cut short may have changed what outlives the scene, such as the host camera's projection.
    for (const auto& runner : std::vector(runnerDic.getList()))
        runner->finalize();
    runnerDic.Clear();
    for (const auto& character : std::exchange(mapCharList, {}))
        character->Reset(false);
    menuWindow->Reset();
    if (mapDrawer)
        mapDrawer->Reset();
    if (battleSequenceManager)
        battleSequenceManager->finalize();
}

void MapScene::Update() {
    if (isLoading || isBattleLoading)
        return;
    IsMapChangedFrame = false;
    if (fadeStatus != FadeStatus::None)
        RunFade();
    watchGameoverEvent();
    if (takeReservations() || !hero)
        return;

    // During the player's turn of the camera, steps already go by the heading that it ends at.
    const float heading = isCameraScrollByInput ? turn.scrollAngleY : yangle;
    if (!isBattleShown())
        updateField(heading);
    mapEngine->UpdatePlayer(*mapDrawer, heading);
    updateWindows();
    spManager->Update();
    if (canOpenMenu() && Input::KeyTest(Input::TRIGGER, Input::CANCEL))
        menuWindow->Show();
    if (isBattle)
        battleSequenceManager->Update();
    updateCamera();
    if (isGameOver)
        ProcGameOver();
}

/// True when the map or the scene is being left, which ends the frame.
bool MapScene::takeReservations() {
    if (isMapChangeReserved()) {
        ChangeMapParams params;
        params.guid = reservedMap;
        params.x = reservedX;
        params.y = reservedY;
        ChangeMap(std::move(params));
        return isLoading;
    }
    if (reservedScene == GameMain::Scenes::NONE)
        return false;
    owner->ChangeScene(std::exchange(reservedScene, GameMain::Scenes::NONE));
    return true;
}

void MapScene::updateField(float heading) {
    HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    updateMapGeometry();
    Input::SetVirtualPadEnable();
    const bool blocked = !isGameOver && !menuWindow->isVisible() && ProcScript(true);
    for (const auto& character : mapCharList) {
        if (!blocked && character->rom)
            mapEngine->checkAllSheet(*character, false);
        character->Update(mapDrawer.get(), heading, cameraControlMode == CameraMode::VIEW);
    }
    mapEngine->updateEventHeightMap();
}

void MapScene::updateMapGeometry() {
    mapDrawer->Update(GameMain::getElapsedTime());
}

bool MapScene::canOpenMenu() const {
    return owner->data->system.menuAvailable && playerLocked == 0 && !hero->IsMoving() && !menuWindow->IsClosing() &&
           !isBattle && !isBattleLoading;
}

PadSituation::MapState MapScene::padState() const {
    return {.cursorVisible = mapEngine->IsCursorVisible(),
            .mapFixCamera = mapFixCamera,
            .mapFixCameraMode = mapFixCameraMode,
            .menuOpen = menuWindow->isVisible(),
            .choicesOpen = choicesWindow->isVisible(),
            .messageOpen = messageWindow->isVisible(),
            .isBattle = isBattle,
            // Unlocking more often than locking leaves the count below zero, which the pad takes for no lock.
            .playerLocked = playerLocked > 0};
}

} // namespace Tavek::Engine
