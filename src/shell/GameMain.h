#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "database/DebugSettings.h"
#include "database/Forward.h"
#include "platform/Task.h"
#include "platform/audio/SoundHandle.h"
#include "platform/gfx/Drawable.h"
#include "platform/gfx/Font.h"

namespace SharpQorIO {
class Controller;
}

namespace Tavek::Common {
class GameDataManager;
}

namespace Tavek::Engine {

using Common::GameDataManager;

class BattleTestScene;
class DebugDialog;
class LogoScene;
class MapScene;
class TitleScene;
class VrCameraData;
struct WindowParamSet;

/// The root task: it holds the game's state and the top-level scenes, steps and draws them, and keeps the frame time
/// that every animation goes by. HostEntry owns it.
class GameMain final : public SharpQorBase::Task {
public:
    enum class Scenes : int32_t { NONE, LOGO, TITLE, MAP, BATTLE_TEST };

    /// The system sounds; -1 where the game has none.
    struct LoadedSe {
        SoundHandle decide, cancel, select, buy, item, levelup, escape, defeat, skill, textInput, textDelete;
    };

    /// Runs once a frame until it returns false. It may outlive the scene that pushed it.
    using FrameTask = std::function<bool()>;
    /// The nickname of the task that brings the music back after a jingle.
    static constexpr std::string_view FANFARE_TASK = "Fanfare";

    /// Windows add it to their top left corner.
    static constexpr Vector2 halfOffset{0.5f, 0.5f};

    GameMain();
    ~GameMain() override;

    void initialize() override;
    void update(float elapsed) override;
    void draw();
    void finalize() override;
    void Exit() { removeTask(*this); }

    /// Runs a whole frame of the new scene, without elapsed time, before it returns.
    void ChangeScene(Scenes scene);
    /// Replaces the map scene. `dataReset` begins a new game; `loadMap` enters the map that `data->start` names.
    void DoReset(bool dataReset, bool loadMap);
    void DoLoad(int index);
    /// False when nothing was saved: no map is loaded, or the store could not be written.
    bool DoSave(int index);

    void pushTask(FrameTask task) { pushTask({}, std::move(task)); }
    void pushTask(std::string_view nickname, FrameTask task);
    /// Removes every task of that nickname.
    void clearTask(std::string_view nickname);

    /// The frame's length in seconds, at most 1/15.
    static float getElapsedTime() { return sLastElapsed; }
    /// The same in frames of 1/60 s.
    static float getRelativeParam60FPS() { return sLastElapsed * 60; }
    static void setElapsedTime(float elapsed) { sLastElapsed = limitElapsed(elapsed); }
    static float limitElapsed(float elapsed);

    Scenes getScenes() const { return nowScene; }
    bool IsBattle2D() const;
    bool IsTestPlayMode() const { return mIsTestPlayMode; }
    static float getScreenAspect();
    /// What the field menu's windows draw with. It goes with the map scene.
    WindowParamSet& getMenuParamSet() const;
    bool isDebugWindowVisible() const;
    static bool isDebugWindowFocused() { return false; }
    /// Menus take it for a cancel; the host has no such button.
    static bool IsPushedAndroidBackButton() { return false; }
    /// Null outside the map scene.
    VrCameraData* GetCurrentVrCameraData() const;

    /// Draws the hopping text at the bottom right, and moves it on.
    void DrawLoadingText();

    /// Fills in the text variables of an authored text: \v[1], \s[1], \h[1] by number, \#[a], \$[a], \H[a] by name.
    std::string replaceForFormat(std::string_view text) const;
    /// The value of one text variable, from its letter and what stands between its brackets.
    std::string variableEvaluator(char kind, std::string_view argument) const;
    // The variable, and the hero's name, whose number stands in the last brackets of `match`.
    std::string multiEvaluator(std::string_view match) const;
    std::string heroEvaluator(std::string_view match) const;

    static GameMain* instance;

    Catalog* catalog = nullptr;
    /// A new or loaded game changes its contents; the object and its three records stay where they are.
    std::unique_ptr<GameDataManager> data;
    LoadedSe se;
    Common::DebugSettings debugSettings;
    /// Made anew by every DoReset: do not keep it.
    std::shared_ptr<MapScene> mapScene;
    std::unique_ptr<TitleScene> titleScene;
    std::unique_ptr<BattleTestScene> battleTestScene;

private:
    struct NamedTask {
        std::string nickname;
        FrameTask run;
    };

    /// Submits the 2D drawing to a render.
    class SpriteDrawer final : public SharpQorGfx::Drawable {
    public:
        void draw(SharpQorGfx::Render& render) override;
    };

    void refreshResourcePath();
    void loadSystemSounds();
    void applyVolumes() const;

    void beginFrame(float elapsed);
    void runFrame();
    void updateScene();
    void enterFirstScene();
    void runTasks();
    void drawScene();

    void prepareTitle();
    void releaseMapScene();
    void restoreCameraModes();
    void enterStartMap();
    void recordMapState();

    /// False when a key has replaced the game, which ends the frame.
    bool handleShellKeys();
    void handleDebugDialog();
    void applyCommandLine();
    void startBattleTest(std::string_view argument);

    void handleVrKeys();
    void drawVrImage();

    static float sLastElapsed;

    Scenes nowScene = Scenes::NONE;
    bool mIsTestPlayMode = false;
    std::unique_ptr<LogoScene> logoScene;
    std::unique_ptr<DebugDialog> debugDialog;
    std::unique_ptr<SharpQorIO::Controller> controller;
    std::vector<std::shared_ptr<NamedTask>> taskList;
    SpriteDrawer spdrawer;

    SharpQorGfx::Font loadingFont;
    bool isDrawInitializeLoadingText = false;
    // The loading text's hop: its height, and how often it has been drawn.
    float posY = 0;
    int cnt = 0;
};

} // namespace Tavek::Engine
