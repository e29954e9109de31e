#pragma once

#include <cstdint>
#include <memory>

#include "shell/title/TitleDrawer.h"

namespace Tavek::Engine {

class ConfigWindow;
class GameMain;
class SaveDataDetail;
class SaveFileList;

/// The title screen's input, music and windows, and its fade into a new or a saved game. GameMain owns it.
class TitleScene {
public:
    enum class State : int32_t { FADEIN, TITLE, CONTINUE, FADEOUT_FOR_CONTINUE, FADEOUT_FOR_NEWGAME, CONFIG };

    TitleScene(GameMain& owner, Catalog& catalog);
    ~TitleScene();

    /// On every entry. The title's own animation plays on the first alone.
    void initialize();
    /// The windows borrow the map scene's skins, so they are placed again whenever that is replaced.
    void placeWindows();
    void Update();
    void Draw();
    void finalize() { titleDrawer.Release(); }

    State getState() const { return state; }
    const TitleDrawer& drawer() const { return titleDrawer; }

private:
    void InitializeSelectMenu();
    void playMusic() const;
    bool isFading() const;

    void fadeIn();
    void fadeOut();
    void UpdateInput();
    /// Moves the cursor to the choice that is clicked; true when it was there already.
    bool clickChoice();
    void moveCursorByKeys();
    void decide();
    void showLoadMenu();
    void showConfig();
    void updateLoadMenu();
    void updateConfig();

    GameMain& owner;
    const TitleScreen& title;
    TitleDrawer titleDrawer;
    std::unique_ptr<SaveFileList> list;
    std::unique_ptr<SaveDataDetail> detail;
    std::unique_ptr<ConfigWindow> config;

    State state = State::FADEIN;
    /// Of the black cover.
    float screenAlpha = 0;
    int selectedSaveIndex = 0;
    bool isVisibleLoadingText = false;
};

} // namespace Tavek::Engine
