#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/rom/Map.h"
#include "host/RoutineScheduler.h"
#include "map/scene/ScriptRunnerDictionary.h"
#include "platform/PadSituation.h"
#include "platform/gfx/ImageHandle.h"
#include "platform/math/Matrix4.h"
#include "shell/GameMain.h"
#include "shell/gamedata/StartSettings.h"
#include "ui/event/MessageEntry.h"
#include "ui/framework/ControlLock.h"

namespace Tavek::Engine {

class BattleEventController;
class BattleSequenceManager;
class ChoicesWindow;
class EffectDrawer;
class InputStringWindow;
class ItemTrashController;
class MapCharacter;
class MapData;
class MapEngine;
class MenuController;
class MessageWindow;
class MoneyWindow;
class ShopWindow;
class SpriteManager;
class ToastWindow;

/// The scene of the field: the map, its characters, scripts, camera and windows, and the battle that runs on top of
/// it. GameMain makes one for every game. Scripts run against a MapScene, so the battle event host is one too: it has
/// windows, pictures and runners of its own, but no map engine, map drawer or battle manager.
class MapScene : public ControlLock, public std::enable_shared_from_this<MapScene> {
public:
    /// The bit of `playerLocked` that events set and clear.
    static constexpr int32_t PLAYER_LOCK_BY_EVENT = 0x10000;
    /// How many pixels below a character's feet its Ground position lies.
    static constexpr int EFFECT_2D_GROUND_OFFSET = 48;
    /// Both coordinates of the screen position of something that cannot be seen.
    static constexpr int OFF_SCREEN = 10000;
    /// In frames.
    static constexpr int FADE_TIME = 60;

    using ScriptRunnerDictionary = Engine::ScriptRunnerDictionary;
    using CameraMode = Rom::Map::CameraControlMode;
    using Matrix4 = SharpQorMath::Matrix4;

    enum class FadeStatus : int32_t { FadeIn, FadeOut, None };
    enum class EffectPosType : int32_t { Head, Body, Ground };

    struct ChangeMapParams {
        /// One that names no map stands for the game's first.
        Guid guid;
        int x = 0;
        int y = 0;
        bool createHero = true;
        std::vector<GameData::Event> eventStates;
        /// Below 0, the terrain's.
        float height = -1;
        std::optional<GameData::CameraSettings> camera;
        std::vector<GameData::Sprite> spriteStates;
        /// For the first map of a game; later the hero keeps its facing. Below 0, unchanged.
        int dir = -1;
        bool playerLock = false;
        /// The two locks below hold over the map's own.
        bool cameraLockByEvent = false;
        bool cameraLock = false;
        bool cameraModeLock = false;
    };

    explicit MapScene(GameMain& game);
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;
    virtual ~MapScene();

    // The frame (MapScene.cpp, MapSceneDrawing.cpp).

    void Update();
    void Draw();
    /// Lets go of the map and everything on it, before the scene is dropped.
    void Reset();
    void updateMapGeometry();
    virtual void ReservationChangeScene(GameMain::Scenes scene) { reservedScene = scene; }
    /// This scene when it is the battle event host, else null.
    virtual BattleEventController* asBattleHost() { return nullptr; }
    /// What the on-screen pad needs to know.
    PadSituation::MapState padState() const;

    // Changing the map, and its part of a saved game (MapSceneChange.cpp, MapSceneSave.cpp).

    /// Sets `map` before it returns, and loads it over the next frames.
    void ChangeMap(ChangeMapParams params);
    /// The next Update makes the change.
    void ReservationChangeMap(const Guid& guid, int x, int y);
    bool isMapChangeReserved() const { return !reservedMap.empty(); }
    void playMapBgm();
    std::vector<GameData::Event> saveEventState() const;
    GameData::CameraSettings saveCameraSettings() const;
    std::vector<GameData::Sprite> saveSpriteState() const;

    // Scripts and the control lock (MapSceneScripts.cpp).

    /// Steps the runners for one frame. True when a serial script is still running and holds the others back.
    bool ProcScript(bool procSingle);
    /// Keeps the parallel scripts going during a random battle.
    void ProcParallelScript();
    /// Lets only this runner be stepped or, with `inverse`, all but it. Null lifts the rule.
    void ExclusionAllEvents(const std::shared_ptr<ScriptRunner>& scriptRunner, bool inverse);
    /// Stops every runner that the rule governs.
    void ExclusionAllEvents() { exclusiveRunner = dummyRunner; }
    void LockControl() final;
    void UnlockControl() final;
    bool isPlayerLockedByEvent() const { return playerLocked >= PLAYER_LOCK_BY_EVENT; }
    /// The first runner of that event; null when it has none.
    virtual std::shared_ptr<ScriptRunner> GetScriptRunner(const Guid& eventGuid) const;
    /// The character's first runner that does more than move it; null when it has none.
    std::shared_ptr<ScriptRunner> GetScriptRunner(const MapCharacter* chr) const;
    void PauseAllScript(const MapCharacter* mapChr, const ScriptRunner* self, bool callByAuto);
    void ResumeAllScript(const MapCharacter* mapChr, bool callByAuto);
    /// A script that calls the event and waits for it; null when the event has no runner.
    std::shared_ptr<Rom::Script> CreateScript(const Guid& eventGuid) const;
    /// Calls an event from code, in this frame. Gives the calling runner; null when the event has no runner.
    std::shared_ptr<ScriptRunner> ExecCommon(const Guid& guid);

    // The event windows (MapSceneWindows.cpp).

    /// Gives the id to ask IsQueuedMessage about.
    int PushMessage(const std::string& str, int winAlign, MessageEntry::WindowType winType);
    bool IsQueuedMessage(int id) const;
    void CloseMessageWindow();
    void ShowChoices(const std::vector<std::string>& strs);
    void CloseChoices();
    int GetChoicesResult() const;
    void ShowShop(const std::vector<Rom::Item*>& items, const std::vector<int>& prices);
    /// Also while the choices window is active, through which the shop asks its questions.
    bool IsShopVisible() const;
    bool GetShopResult() const;
    void ShowMoneyWindow(bool flag);
    /// `height` is 0 for the top row of the screen, and 1 more for every 100 pixels below.
    void ShowInputWindow(bool show, int height);
    void SetInputData(const std::vector<std::string>& loadStrings, int stringLength, const std::string& defaultInputs);
    bool haveFinshedInputing() const;
    std::string GetInputString() const;
    /// Asks the player to make room for `num` of an item or, with the empty GUID, just to discard something.
    void ShowTrashWindow(const Guid& guid, int num);
    bool IsTrashVisible() const;
    void ShowToast(const std::string& text);
    bool isToastVisible() const;

    // The screen, the characters, the game's flags and its dice (MapSceneServices.cpp).

    Color GetNowScreenColor() const { return screenColor; }
    void SetScreenColor(Color color) { screenColor = color; }
    virtual void setShakeValue(Vector2 value) { mShakeVal = value; }
    /// Has the effect drawn in this frame alone.
    void PushEffectDrawEntry(std::shared_ptr<EffectDrawer> efDrawer, int x, int y);
    virtual void SetEffectColor(const MapCharacter* /*selfChr*/, Color /*color*/) {}
    /// The centre of a script picture; false for an empty slot.
    bool GetSpritePos(int spriteid, int& x, int& y) const;

    /// Null until the first map has loaded. A map change and RefreshHeroMapChr replace the hero.
    const std::shared_ptr<MapCharacter>& GetHero() const { return hero; }
    virtual std::shared_ptr<MapCharacter> GetHeroForBattle(const Rom::Hero* /*rom*/) const { return hero; }
    /// Makes the hero and the followers anew, after a change of the party or its looks.
    void RefreshHeroMapChr();
    /// A GUID that names no resource clears the graphic.
    void ChangeGraphic(MapCharacter& mapChr, const Guid& guid);
    virtual void setHeroName(const Guid& heroGuid, const std::string& nextHeroName);

    void setEncountFlag(bool available);
    void setMenuAvailable(bool available);
    void setSaveAvailable(bool available);

    /// From `min` up to but not including `max`; `min` when that range is empty.
    static int GetRandom(int max, int min = 0);
    /// Between the two, in either order.
    static float GetRandom(float max, float min = 0);

    // The camera (MapSceneCamera.cpp, MapSceneView.cpp). Angles are degrees.

    Rom::ThirdPersonCameraSettings getTpCamera() const;
    Rom::FirstPersonCameraSettings getFpCamera() const;
    void resetCamera();
    void resetViewCamera();
    /// The map's record keeps the choice.
    void changeCameraMode(CameraMode targetMode);
    CameraMode CurrentCameraMode() const { return cameraControlMode; }
    void setCamLockState(bool doLock, bool doModeLock);
    /// The player's smooth turn, to `degree` from the hero's facing.
    void ScrollCameraY(int degree);
    /// An event's smooth turn in the first-person view, by `degree` from the hero's facing.
    void EventScrollCameraY(int degree);
    bool IsCameraScroll() const { return isCameraScrollByInput || isCameraScrollByEvent; }
    /// The point of the hero that the third-person camera follows.
    Vector3 GetHeroPos() const;
    Vector3 GetLookAtTarget() const { return useLookAtTargetPos ? lookAtTarget : GetHeroPos(); }
    void SetLookAtTarget(bool flag, Vector3 pos);
    /// Called after a script has changed the camera's fields.
    virtual void applyCameraToBattle() {}
    static float CharacterDirectionToDegree(const MapCharacter& chr);
    static int DegreeToCharacterDirection(float yAngle);

    /// Also tells the shadow and the sky where the camera is.
    void createCameraMatrix(Matrix4& p, Matrix4& v);
    const Matrix4& CurrentPP() const { return pp; }
    /// Where the last frame showed the character; OFF_SCREEN when it was behind the camera.
    virtual void GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y,
                                       EffectPosType pos = EffectPosType::Ground) const;
    static void GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y, const Matrix4& projection,
                                      const Matrix4& view, EffectPosType pos = EffectPosType::Ground);

    // The VR rig: the battle's during a 3D battle, else the map's (MapSceneVr.cpp).

    void SetupVrCameraData(bool bUpdateInfo);
    void SyncCamera();
    VrCameraData& GetVrCameraData();
    CameraMode GetCameraControlMode() const;

    // Battles (MapSceneBattle.cpp).

    /// `sender` is the runner of a battle command; null for a random battle.
    void StartBattleMode(const std::shared_ptr<ScriptRunner>& sender);
    /// Acts on the battle's result. Does nothing when the battle has already been ended.
    void EndBattleMode(int loseSwitch = -1);
    Resource::Bgm* getMapBattleBgm() const;
    Resource::Bgs* getMapBattleBgs() const;
    void ShowBattleStartMessage();
    /// An escape shows nothing on the map.
    void ShowBattleEscapeMessage() {}

    // Fades, the game over and the revival (MapSceneGameOver.cpp).

    void StartFadeIn() { startFade(FadeStatus::FadeIn); }
    void StartFadeOut() { startFade(FadeStatus::FadeOut); }
    virtual void DoGameOver();
    /// Readies the game-over picture at full brightness, without ending the game.
    void showGameOverPicture();
    void DrawGameOver() const;
    void changePartyHpAndMp(const GameData::GameOverSettings& settings);

    GameMain* owner = nullptr;
    Rom::Map* map = nullptr;
    /// That of the map, or of the area in which the hero stands. Never null.
    Rom::Map::BattleSetting* battleSetting = &Rom::Map::BattleSetting::Empty();
    std::unique_ptr<MapData> mapDrawer;
    std::unique_ptr<MapEngine> mapEngine;
    std::unique_ptr<BattleSequenceManager> battleSequenceManager;
    std::unique_ptr<SpriteManager> spManager;

    /// Every character, the hero included, in the order in which they are updated and drawn.
    std::vector<std::shared_ptr<MapCharacter>> mapCharList;
    std::shared_ptr<MapCharacter> hero;

    std::unique_ptr<MenuController> menuWindow;
    std::unique_ptr<MessageWindow> messageWindow;
    std::unique_ptr<ChoicesWindow> choicesWindow;
    std::unique_ptr<MoneyWindow> moneyWindow;
    std::unique_ptr<ToastWindow> toastWindow;
    std::unique_ptr<ShopWindow> shopWindow;
    std::unique_ptr<InputStringWindow> inputStringWindow;
    std::unique_ptr<ItemTrashController> trashWindow;

    ScriptRunnerDictionary runnerDic;
    /// The runner whose dialogue portraits are on the screen.
    std::weak_ptr<ScriptRunner> dialoguePushedRunner;
    /// The runner that is in a modal command, such as a message.
    std::weak_ptr<ScriptRunner> excludedScript;
    /// The runner that is moving the camera.
    std::weak_ptr<ScriptRunner> cameraControlledScript;
    // See ExclusionAllEvents.
    std::weak_ptr<ScriptRunner> exclusiveRunner;
    bool exclusiveInverse = false;
    /// The player has control at 0. It counts the locks that are held, plus PLAYER_LOCK_BY_EVENT.
    int32_t playerLocked = 0;

    bool isLoading = false;
    bool isBattleLoading = false;
    bool isBattle = false;
    bool isGameOver = false;
    /// From a map change, or its reservation, until the next Update.
    bool IsMapChangedFrame = false;

    /// The tint over the map and its pictures.
    Color screenColor;
    FadeStatus fadeStatus = FadeStatus::None;

    CameraMode cameraControlMode = CameraMode::NORMAL;
    /// The heading, which every Update brings into [0, 360).
    float yangle = 0;
    /// The third-person pitch; in the first-person view, how far above the eye it looks at a distance of 100.
    float xangle = -60;
    float fovy = 5;
    float dist = 70;
    float eyeHeight = 0.9f;
    Vector3 lookAtTarget;
    bool useLookAtTargetPos = false;
    /// The player may not turn, tilt or zoom.
    bool mapFixCamera = false;
    /// The player may not switch the view.
    bool mapFixCameraMode = false;
    /// How many script commands are moving the camera, which the player then cannot.
    int32_t isCameraMoveByCameraFunc = 0;
    Vector2 mShakeVal;
    // The projection and the view of the last frame drawn.
    Matrix4 pp = Matrix4::identity();
    Matrix4 vv = Matrix4::identity();

    /// The scope of every routine that works on this scene.
    Host::RoutineScope routines;

protected:
    /// The battle event host's, for GameMain::instance.
    MapScene();

    /// Steps the serial runners until one ends or, with `procSingle`, is left running; true for the latter.
    bool procSerialScripts(const ScriptRunnerDictionary::List& runners, bool procSingle);
    /// The shop, the choices, the message and the money.
    void updateTalkWindows();
    /// The script pictures, the queued effects and the tint.
    void drawPictureLayer();
    /// The dialogue portraits, the game-over picture and the windows.
    void drawWindowLayer();

private:
    struct EffectDrawEntry {
        std::shared_ptr<EffectDrawer> efDrawer;
        int x = 0;
        int y = 0;
    };

    /// A smooth turn of the camera's heading.
    struct CameraTurn {
        float startAngleY = 0;
        // How far it has come and how far it goes, with their signs.
        float currentScrollAngleY = 0;
        float targetScrollAngleY = 0;
        /// The heading at which it ends.
        float scrollAngleY = 0;
    };

    explicit MapScene(GameMain* game);
    void initializeMenu();
    void createBattleManager();

    bool takeReservations();
    void updateField(float heading);
    void updateWindows();
    bool canOpenMenu() const;
    void drawField();
    void drawCharacters(SharpQorGfx::Render& scn, bool isShadowScene);
    void drawTint() const;

    Routine changeMapImpl(ChangeMapParams params);
    Rom::Map* findMap(const Guid& guid) const;
    void enterMap(Rom::Map& next, const ChangeMapParams& params);
    void dropMapCharacters();
    void dropMapRunners();
    std::shared_ptr<ScriptRunner> findRunnerToKeep() const;
    void placeHero(const ChangeMapParams& params);
    void loadEventState(const std::vector<GameData::Event>& eventStates);
    void runOpeningScripts();

    bool isExcluded(const ScriptRunner& runner) const;
    void clearExclusion() { ExclusionAllEvents(nullptr, false); }
    std::shared_ptr<ScriptRunner> addCallingRunner(const Guid& eventGuid);

    void applyMapCamera(CameraMode oldMode);
    void loadCameraSettings(const GameData::CameraSettings& camera);
    void takeThirdPersonSettings();
    void takeFirstPersonSettings();
    void enterCameraMode(CameraMode mode);
    void showHeroForCamera();
    float heroHeading() const;
    void updateCamera();
    bool takesCameraKeys() const;
    void steerThirdPersonCamera();
    void steerFirstPersonCamera();
    bool advanceCameraTurn(float degreesPerFrame);

    bool isBattleShown() const;
    bool isIn3DBattle() const;
    void applyBattleResult();
    void leaveBattle();
    void BattleWin();
    void loseGame();
    void reviveAfterDefeat();

    void startFade(FadeStatus direction);
    void RunFade();
    void ProcGameOver();
    void procGameOverRivival(const GameData::GameOverSettings& settings);
    void procGameOverAdvancedRivival(const GameData::GameOverSettings& settings);
    void MoveMap();
    void ExecGameoverEvent();
    void watchGameoverEvent();
    void endRevival();

    Guid reservedMap;
    int reservedX = 0;
    int reservedY = 0;
    GameMain::Scenes reservedScene = GameMain::Scenes::NONE;
    /// Drawn from the back.
    std::vector<EffectDrawEntry> effectDrawEntries;
    /// Never registered, so that making it the exclusive runner stops all that are.
    std::shared_ptr<ScriptRunner> dummyRunner;

    CameraTurn turn;
    bool isCameraScrollByInput = false;
    bool isCameraScrollByEvent = false;
    std::unique_ptr<VrCameraData> m_VrCameraData;

    float fadeFrame = 0;
    // Each runs once, at the end of the next fade in its direction.
    std::function<void()> EndFadeIn;
    std::function<void()> EndFadeOut;
    ImageHandle gameOverImgId;
    Color gameoverColor;
    /// The runner that calls the game-over event.
    std::shared_ptr<ScriptRunner> currentScriptRunner;
    /// The locks of the lost battles whose revival is under way. The game-over event can lose another.
    int revivalLocks = 0;
};

} // namespace Tavek::Engine
