/*
 * Authors a small playable game in code, then runs it frame by frame. The constructor fills in the
 * records, and starting saves them and builds a new run with a frame loop on top of it. The run
 * works on its own loaded records, so changes to the authored ones have to be made before the
 * start. The waiting methods step frames until the scenes reach a given state. Whatever reaches
 * into the running game throws while there is no run.
 */
#include "support/TestGame.h"

#include <stdexcept>

#include "database/resource/Character.h"
#include "database/resource/MapChip.h"
#include "host/render/Display.h"
#include "map/scene/MapScene.h"
#include "shell/HostEntry.h"
#include "shell/title/TitleScene.h"
#include "support/Wav.h"

namespace Tavek::Testing {

using namespace Engine;

namespace {

constexpr int CELL_PIXELS = Resource::MapChip::MAPCHIP_GRID_SIZE;
constexpr int SAMPLE_RATE = 8000;

} // namespace

// References are bound in the order in which the header declares them. The map is already laid
// with grass, so grass must stay declared before map.
TestGame::TestGame()
    : settings(*authored.getGameSettings()),
      grass(addImage<Resource::MapChip>("res/mapchip/grass.png", {CELL_PIXELS, CELL_PIXELS, GRASS_COLOR})),
      hero(add<Rom::Hero>("Ada")),
      map(addMap("Field")) {
    options.saveFolder = mSaves.path();
    hero.graphic = addCharacter("ada", HERO_COLOR).guId;

    settings.name = "Test Quest";
    settings.party = {hero.guId};
    settings.startMap = map.guId;
    settings.startX = START_CELL.x;
    settings.startY = START_CELL.y;
    settings.glossary.nowLoading = "Loading";
    settings.glossary.battle_start.clear();
    settings.exportSettings.host.visibleVirtualPad = false;
    setUpWindows();
    setUpTitle();
}

void TestGame::setUpWindows() {
    // Messages, menus and choices share one skin, so a change to that record shows in all three.
    settings.messageWindow = settings.menuWindow = settings.choicesWindow = addWindow("window", WINDOW_COLOR).guId;
    settings.systemGraphics.menuSelected = addWindow("selected", SELECTED_COLOR).guId;
    settings.systemGraphics.menuSelectable = addWindow("selectable", SELECTABLE_COLOR).guId;
}

void TestGame::setUpTitle() {
    TitleScreen& title = settings.title;
    title.titleMode = TitleScreen::TitleMode::Text;
    title.titleLogoDisplayPosition = TitleScreen::ContentAlignment::TopCenter;
    title.selectItemPosition = TitleScreen::ContentAlignment::BottomCenter;
    title.titleTextColor = title.selectItemTextColor = Colors::White;
    title.selectItemNewGameText = "New game";
    title.selectItemContinueText = "Continue";
    title.selectItemOptionText = "Options";
    // Reads what setUpWindows has stored, so that must have run first.
    title.cursorGraphics = settings.systemGraphics.menuSelected;
}

Resource::Window& TestGame::addWindow(const std::string& name, Color fill) {
    constexpr int side = 3 * WINDOW_BORDER;
    Host::Bitmap image(side, side, Colors::White);
    // A border of 8 gives an image of 24 x 24. The fill covers rows and columns 1 to 22, which
    // leaves a white rim one pixel wide.
    for (int y = 1; y < side - 1; ++y)
        std::fill_n(&image.at(1, y), side - 2, fill);
    auto& window = addImage<Resource::Window>("res/window/" + name + ".png", image);
    window.left = window.right = window.top = window.bottom = WINDOW_BORDER;
    return window;
}

Resource::Character& TestGame::addCharacter(const std::string& name, Color color) {
    return addImage<Resource::Character>("res/character/2D/" + name + ".png",
                                         {2 * CELL_PIXELS, 4 * CELL_PIXELS, color});
}

Rom::Map& TestGame::addMap(const std::string& name, int width, int depth) {
    auto& added = add<Rom::Map>(name);
    added.setSize(width, depth);
    added.addChip(0, grass.guId);
    // Black directional light adds nothing, so brightness does not depend on which way a surface
    // faces.
    added.dirLightColor = Colors::Black;
    added.ambLightColor = Colors::White;
    return added;
}

Bytes TestGame::constantSound(float seconds, int16_t level) {
    // At 8000 samples a second, 0.1 seconds make 800 equal samples.
    return wavFile(SAMPLE_RATE, 1, std::vector<int16_t>(toInt(seconds * SAMPLE_RATE), level));
}

void TestGame::start() {
    stop();
    save();
    mRun.emplace(options, [] { return std::make_unique<HostEntry>(); });
    mLoop.emplace(mRun->host(), mRun->entry());
}

void TestGame::startAtTitle() {
    start();
    waitForTitle();
}

void TestGame::startOnMap() {
    start();
    // A fresh run has no scene, so frames must pass before the game can be reset and sent straight
    // to the map, past the title menu.
    stepUntil([&] { return main().getScenes() != GameMain::Scenes::NONE; });
    main().DoReset(true, true);
    main().ChangeScene(GameMain::Scenes::MAP);
    waitForMap();
}

void TestGame::stop() {
    // The loop was built on the run's host and entry, so it has to go first.
    mLoop.reset();
    mRun.reset();
}

int TestGame::stepUntil(const std::function<bool()>& done, int limit) {
    // The condition is asked before each frame: if it holds at once, the result is 0 and no frame
    // runs; if it first holds after three frames, the result is 3.
    for (int frames = 0; frames <= limit; ++frames) {
        if (done())
            return frames;
        step();
    }
    throw std::runtime_error("the game did not get there in " + std::to_string(limit) + " frames");
}

void TestGame::waitForTitle() {
    stepUntil([&] {
        // The scene is checked first, so the title's state is asked for only while the title is
        // the current scene. A title that is still animating does not count as ready.
        return main().getScenes() == GameMain::Scenes::TITLE &&
               main().titleScene->getState() == TitleScene::State::TITLE &&
               !main().titleScene->drawer().IsPlayAnimation();
    });
}

void TestGame::waitForMap() {
    stepUntil([&] { return main().getScenes() == GameMain::Scenes::MAP && !mapScene().isLoading; });
    // The frame in which a load ends still shows the loading screen.
    step();
}

Host::Bitmap TestGame::picture() {
    return host().display().screenshot();
}

GameMain& TestGame::main() const {
    // The game is fetched through a static function, so this check ties it to this object's own
    // run.
    if (!mRun)
        throw std::logic_error("the game has not been started");
    return *HostEntry::game();
}

Rom::RomItem& TestGame::liveRecord(const Rom::RomItem& record) const {
    // The authored record and the loaded one are separate objects that share a guid, which is what
    // finds the counterpart here.
    Rom::RomItem* loaded = main().catalog->getItemFromGuid(record.guId);
    if (!loaded)
        throw std::logic_error("the game did not load \"" + record.name + "\"");
    return *loaded;
}

} // namespace Tavek::Testing
