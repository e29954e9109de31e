/*
 * Starts the platform services, then turns each call of update into one frame: input, the shell's
 * keys, the current scene, the queued tasks, drawing. nowScene decides which scene object is
 * stepped and drawn. The first frame only shows the loading text; the second builds the scenes
 * through DoReset, applies the command line and enters the first scene. ChangeScene runs a nested
 * frame of the new scene inside the one that called it. initialize has to come before the first
 * update, and finalize lets go of the map scene while graphics and audio still exist.
 */
#include "shell/GameMain.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/BattleTestScene.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/resource/Se.h"
#include "database/rom/GameSettings.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/Entry.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "platform/gfx/Render.h"
#include "platform/input/Controller.h"
#include "platform/input/Input.h"
#include "platform/input/ResourceManager.h"
#include "platform/input/Touch.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrDrawer.h"
#include "shell/HostResolution.h"
#include "shell/gamedata/GameDataManager.h"
#include "shell/testplay/DebugDialog.h"
#include "shell/title/LogoScene.h"
#include "shell/title/TitleScene.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {
namespace {

using SharpQorGfx::Render;

constexpr float FIRST_FRAME_TIME = 0.016f;
/// After a stall nothing moves by more than four frames at once.
constexpr float MAX_FRAME_TIME = 0.06666667f;

constexpr int LOADING_FONT_SIZE = 16;
constexpr float LOADING_TEXT_MARGIN = 18;
constexpr float JUMP_HEIGHT = 16;
/// Frames for one radian of the loading text's hop.
constexpr float SPEED = 16;

constexpr int SPRITE_LAYER = 10000;
constexpr int SPRITE_DEPTH_RANGE = 100;

// Pairs each handle in LoadedSe with the setting that names its sound. loadSystemSounds walks this
// table, so a new system sound needs a row here to be loaded.
constexpr std::pair<SoundHandle GameMain::LoadedSe::*, Guid Rom::GameSettings::*> SYSTEM_SOUNDS[] = {
    {&GameMain::LoadedSe::decide, &Rom::GameSettings::seDecide},
    {&GameMain::LoadedSe::cancel, &Rom::GameSettings::seCancel},
    {&GameMain::LoadedSe::select, &Rom::GameSettings::seSelect},
    {&GameMain::LoadedSe::buy, &Rom::GameSettings::seBuy},
    {&GameMain::LoadedSe::item, &Rom::GameSettings::seItem},
    {&GameMain::LoadedSe::levelup, &Rom::GameSettings::seLevelUp},
    {&GameMain::LoadedSe::escape, &Rom::GameSettings::seEscape},
    {&GameMain::LoadedSe::defeat, &Rom::GameSettings::seDefeat},
    {&GameMain::LoadedSe::skill, &Rom::GameSettings::seSkill},
    {&GameMain::LoadedSe::textInput, &Rom::GameSettings::seTextInput},
    {&GameMain::LoadedSe::textDelete, &Rom::GameSettings::seTextDelete},
};

// The frame time is static and outlives the GameMain object, so it gets a reset of its own.
const RunReset reset(RunReset::Layer::Game, [] { GameMain::setElapsedTime(FIRST_FRAME_TIME); });

} // namespace

GameMain* GameMain::instance = nullptr;
float GameMain::sLastElapsed = FIRST_FRAME_TIME;

GameMain::GameMain() : controller(std::make_unique<Controller>()) {
    instance = this;
}

// The scenes go first, while everything that they can reach through this object is still there.
GameMain::~GameMain() {
    // Tasks hold whatever their functions captured, so they are dropped before the scenes.
    taskList.clear();
    battleTestScene.reset();
    titleScene.reset();
    releaseMapScene();
    // Cleared last, so that `instance` still works in the destructors of the scenes above.
    instance = nullptr;
}

void GameMain::initialize() {
    // Has to be set first: the settings, the resource folders and the sounds are all reached
    // through this pointer.
    catalog = Catalog::sInstance;
    const Rom::GameSettings& settings = *catalog->getGameSettings();
    GameDataManager::InititalizeAccount();

    const GraphicsCore& graphics = Graphics::Initialize(settings.gameFont, false, settings.gameFontUseOldMethod);
    ResourceManager::Image::initialize();
    Audio::Initialize();
    Input::Initialize();
    Touch::Initialize();
    refreshResourcePath();
    loadSystemSounds();
    loadingFont = graphics.createFont(LOADING_FONT_SIZE);

    data = std::make_unique<GameDataManager>(*catalog);
    data->inititalize(*catalog);
    // Reads the volumes from `data->system`, so it must follow the creation of `data`.
    applyVolumes();
    // The other scenes are made later, by the DoReset in enterFirstScene.
    logoScene = std::make_unique<LogoScene>(*this);

    Render::setViewport(0, 0, SharpQor::Entry::getMainWindowWidth(), SharpQor::Entry::getMainWindowHeight());
    if (SharpQorVr::Func::IsReady())
        VrDrawer::Init();
}

void GameMain::finalize() {
    // Without graphics everything below is skipped, shutdown() included.
    if (!Graphics::IsInitialized())
        return;
    // Destroys the map drawer as well, so it stands before Graphics::Destroy.
    releaseMapScene();
    Input::finalize();
    Touch::finalize();
    Audio::Destroy();
    Graphics::Destroy();
    if (debugDialog)
        debugDialog->Close();
    shutdown();
}

void GameMain::refreshResourcePath() {
    // Emptying the list first lets this be called again without folders piling up.
    Graphics::ClearResourceServer();
    Graphics::AddResourceDir("./");
    Graphics::SetCommonResourceDir(Catalog::sCommonResourceDir);
    for (const Catalog::DlcInfo& dlc : catalog->getUsingDlcInfoList())
        Graphics::AddResourceDir(dlc.path);
}

void GameMain::loadSystemSounds() {
    // Both sides are member pointers: one picks the handle to fill, the other the Guid in the
    // settings.
    for (const auto& [sound, guid] : SYSTEM_SOUNDS)
        se.*sound = SoundHandle::load(catalog->getItemFromGuid<Resource::Se>(catalog->getGameSettings()->*guid));
}

void GameMain::applyVolumes() const {
    // The settings hold percentages: 80 becomes 0.8. DoLoad calls this again, because it replaces
    // the record that the volumes come from.
    Audio::setMasterVolume(data->system.bgmVolume / 100.0f, data->system.seVolume / 100.0f);
}

float GameMain::limitElapsed(float elapsed) {
    // There is no lower limit, so the 0 that ChangeScene passes stays 0.
    return std::min(elapsed, MAX_FRAME_TIME);
}

void GameMain::update(float elapsed) {
    beginFrame(elapsed);
    // A false result means that the game was just replaced by a load; the new one is first stepped
    // in the next frame.
    if (!handleShellKeys())
        return;
    if (SharpQorVr::Func::IsReady())
        handleVrKeys();
    runFrame();
}

void GameMain::beginFrame(float elapsed) {
    Graphics::errorCheck("GameMain");
    setElapsedTime(elapsed);
    // Gets the full time, not the limited one: after a stall of 0.5 s the system record counts
    // 0.5, while animations see about 0.067.
    data->system.update(elapsed);
    Input::Update();
    Touch::Update();
}

void GameMain::runFrame() {
    // Tasks run after the scene's step and before drawing, so what they change shows in the same
    // frame.
    updateScene();
    runTasks();
    draw();
}

void GameMain::updateScene() {
    switch (nowScene) {
    case Scenes::NONE: return enterFirstScene();
    case Scenes::LOGO: return logoScene->Update();
    case Scenes::TITLE: return titleScene->Update();
    case Scenes::MAP: return mapScene->Update();
    case Scenes::BATTLE_TEST: return battleTestScene->Update();
    }
}

void GameMain::enterFirstScene() {
    // The loading text is on the screen before the long work starts.
    if (!isDrawInitializeLoadingText)
        return;
    // Makes the map, title and battle test scenes, without a map. The command line and ChangeScene
    // rely on them.
    DoReset(true, false);
    // Set before the switches are read, so that one of them can choose another scene. If it is
    // still LOGO afterwards, none did.
    nowScene = Scenes::LOGO;
    applyCommandLine();
    if (nowScene == Scenes::LOGO && catalog->getGameSettings()->title.splashImage.empty())
        nowScene = Scenes::TITLE;
    if (nowScene != Scenes::LOGO)
        logoScene->finalize();
    // Runs the chosen scene's first frame from within this update; the outer frame then goes on to
    // its own tasks and drawing.
    ChangeScene(nowScene);
}

// The nested frame leaves the shell's keys out. They would act twice, and could replace the scene that is calling.
void GameMain::ChangeScene(Scenes scene) {
    HostResolution::Up();
    // The title is made ready before nowScene changes, as the nested frame steps it at once.
    if (scene == Scenes::TITLE)
        prepareTitle();
    nowScene = scene;
    // The frame time stays 0 until the next beginFrame, so the rest of the calling frame does not
    // move animations either.
    beginFrame(0);
    runFrame();
}

void GameMain::prepareTitle() {
    // A waiting fanfare task would otherwise bring the old music back over the title.
    clearTask(FANFARE_TASK);
    // Needs a map scene, so DoReset must have run before.
    if (mapScene->menuWindow->isVisible())
        mapScene->menuWindow->goToClose();
    mapScene->mapEngine->setCursorVisibility(true);
    titleScene->initialize();
}

void GameMain::pushTask(std::string_view nickname, FrameTask task) {
    taskList.push_back(std::make_shared<NamedTask>(NamedTask{std::string(nickname), std::move(task)}));
}

// May be called from inside a running task, because runTasks walks a copy. An empty nickname
// removes all tasks that were pushed without one.
void GameMain::clearTask(std::string_view nickname) {
    std::erase_if(taskList, [&](const auto& task) { return task->nickname == nickname; });
}

void GameMain::runTasks() {
    // The copy keeps the loop valid while tasks push or clear others. A task pushed now first runs
    // in the next pass, and one cleared now may still run once in this pass. A task that calls
    // ChangeScene is run again by the nested frame.
    for (const std::shared_ptr<NamedTask>& task : std::vector(taskList)) {
        if (!task->run())
            std::erase(taskList, task);
    }
}

void GameMain::draw() {
    drawScene();
    if (SharpQorVr::Func::IsReady())
        drawVrImage();
    // True only at the first draw. The flag set here lets enterFirstScene go on in the next frame.
    if (!std::exchange(isDrawInitializeLoadingText, true))
        DrawLoadingText();
    Render::getDefaultRender()->addDrawable(spdrawer);
    if (SharpQorVr::Func::IsReady())
        Render::getRender2D()->addDrawable(spdrawer);
    Input::Draw();
}

void GameMain::drawScene() {
    switch (nowScene) {
    case Scenes::NONE: return;
    case Scenes::LOGO: return logoScene->Draw();
    case Scenes::TITLE: return titleScene->Draw();
    case Scenes::MAP: return mapScene->Draw();
    case Scenes::BATTLE_TEST: return battleTestScene->Draw();
    }
}

void GameMain::SpriteDrawer::draw(Render& render) {
    using SharpQorMath::Matrix4;
    // Sprites are placed in screen units, and the identity view keeps them clear of any camera.
    render.setViewMatrix(Matrix4::ortho(0, Graphics::ScreenWidth(), 0, Graphics::ScreenHeight(), -SPRITE_DEPTH_RANGE,
                                        SPRITE_DEPTH_RANGE),
                         Matrix4::identity());
    Graphics::getSpriteBatch().setLayer(SPRITE_LAYER);
    Graphics::getSpriteBatch().draw(&render);
}

void GameMain::DrawLoadingText() {
    const std::string& text = catalog->getGameSettings()->glossary.nowLoading;
    const Vector2 size = Graphics::MeasureString(loadingFont, text);
    // Right-aligned: on a screen 960 wide, a text of 100 starts at 960 - 100 - 18 = 842.
    // Subtracting posY lifts it.
    const Vector2 position{Graphics::ScreenWidth() - size.x - LOADING_TEXT_MARGIN,
                           Graphics::ScreenHeight() - 0.75f * size.y - LOADING_TEXT_MARGIN - posY};
    Graphics::DrawString(loadingFont, text, position, Colors::White);
    // The new height is used at the next draw. The absolute value turns the sine into hops of
    // about 50 draws (16 times pi), each 16 high at its peak; at count 8 it is about 7.7. It
    // counts draws, not time.
    posY = std::abs(std::sin(cnt++ / SPEED) * JUMP_HEIGHT);
}

bool GameMain::IsBattle2D() const {
    return catalog->getGameSettings()->battleType == Rom::GameSettings::BattleType::CLASSIC;
}

float GameMain::getScreenAspect() {
    return SharpQor::Entry::getMainWindowAspect();
}

WindowParamSet& GameMain::getMenuParamSet() const {
    return *mapScene->menuWindow->res;
}

} // namespace Tavek::Engine
