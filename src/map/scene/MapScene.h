#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/PadSituation.h"
#include "shell/gamedata/StartSettings.h"

namespace Tavek::Engine {

class GameMain;
class MapCharacter;
class MapData;
class MapEngine;
class MenuController;
class VrCameraData;

/// The scene of the field: the map, its characters, scripts and windows. GameMain makes one for every game.
class MapScene {
public:
    struct ChangeMapParams {
        Guid guid;
        int x = 0;
        int y = 0;
        bool createHero = true;
        std::vector<GameData::Event> eventStates;
        /// Below 0, the terrain's.
        float height = -1;
        std::optional<GameData::CameraSettings> camera;
        std::vector<GameData::Sprite> spriteStates;
        /// Below 0, unchanged.
        int dir = -1;
        bool playerLock = false;
        bool cameraLockByEvent = false;
        bool cameraLock = false;
        bool cameraModeLock = false;
    };

    explicit MapScene(GameMain& owner);
    ~MapScene();

    void Reset();
    void Update();
    void Draw();
    /// Sets `map` before it returns, and loads it over the next frames.
    void ChangeMap(ChangeMapParams params);

    MapCharacter* GetHero() const;
    void RefreshHeroMapChr();
    /// What the on-screen pad needs to know.
    PadSituation::MapState padState() const;

    std::vector<GameData::Event> saveEventState() const;
    GameData::CameraSettings saveCameraSettings() const;
    std::vector<GameData::Sprite> saveSpriteState() const;
    bool isPlayerLockedByEvent() const;

    void SetupVrCameraData(bool bUpdateInfo);
    void SyncCamera();
    VrCameraData& GetVrCameraData();

    std::shared_ptr<MenuController> menuWindow;
    std::shared_ptr<MapEngine> mapEngine;
    std::shared_ptr<MapData> mapDrawer;
    Rom::Map* map = nullptr;
    bool mapFixCamera = false;
    bool mapFixCameraMode = false;
    bool isLoading = false;
};

} // namespace Tavek::Engine
