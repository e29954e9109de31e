#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/FrameLoop.h"
#include "database/resource/Window.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Map.h"
#include "host/render/Bitmap.h"
#include "shell/GameMain.h"
#include "shell/GameRun.h"
#include "shell/gamedata/GameDataManager.h"
#include "support/GameFolder.h"

namespace Tavek::Testing {

/// The real game, run headless on a small catalog: a hero on a flat map, plain window skins and a title. Change the
/// records and add more, then start it.
///
///     TestGame game;
///     game.hero.hp = 50;
///     const auto& potion = game.add<Rom::Item>("Potion");
///     game.startOnMap();
///     game.party().AddItem(potion.guId, 1);
///     game.press(Host::Key::X);
///     keepPicture(game.picture(), "menu");
///
/// The game plays on loaded copies of the records: see `live`. A frame is rendered only for `picture`.
class TestGame : public GameFolder {
public:
    static constexpr int MAP_SIDE = 10;
    static constexpr Point START_CELL{4, 4};
    static constexpr Color GRASS_COLOR{60, 160, 60}, HERO_COLOR{230, 60, 60};
    static constexpr Color WINDOW_COLOR{20, 30, 90}, SELECTED_COLOR{200, 140, 30}, SELECTABLE_COLOR{50, 60, 120};
    static constexpr int WINDOW_BORDER = 8;

    TestGame();

    // Authoring.

    template <class T>
    T& addImage(const std::string& file, const Host::Bitmap& image) {
        return addResource<T>(file, Host::encodePng(image));
    }
    /// A constant level, which tells in the mixer's output what is playing.
    template <class T>
    T& addSound(const std::string& name, float seconds = 0.1f, int16_t level = 8000) {
        return addResource<T>("res/sound/" + name + ".wav", constantSound(seconds, level));
    }
    /// One colour with a white rim.
    Common::Resource::Window& addWindow(const std::string& name, Color fill);
    /// A sheet of one colour with four facings.
    Common::Resource::Character& addCharacter(const std::string& name, Color color);
    /// Flat grass of height 1, in an even white light.
    Common::Rom::Map& addMap(const std::string& name, int width = MAP_SIDE, int depth = MAP_SIDE);

    // Starting. Each ends the run before it; saved games carry over.

    /// Loads the game and initialises the root task, but runs no frame: there is no scene yet.
    void start();
    /// Runs on until the title takes input.
    void startAtTitle();
    /// Runs on until a new game's map is loaded. Test play stays off.
    void startOnMap();
    /// Ends the run, which the destructor does as well.
    void stop();

    // Playing.

    void step(int frames = 1) { loop().wait(frames); }
    /// Throws std::runtime_error when that takes more frames than `limit`. Gives the number of frames run.
    int stepUntil(const std::function<bool()>& done, int limit = 1000);
    void waitForTitle();
    void waitForMap();
    /// Down for some frames, then up for one. Return decides and X cancels.
    void press(Host::Key key, int frames = 1) { loop().press(key, frames); }
    void click(Point position) { loop().click(position); }
    App::FrameLoop& loop() { return mLoop.value(); }
    /// What the last frame shows.
    Host::Bitmap picture();

    Host::Engine& host() { return mRun.value().host(); }
    Engine::GameMain& main() const;
    Engine::MapScene& mapScene() const { return *main().mapScene; }
    Common::GameData::Party& party() const { return main().data->party; }
    Common::GameData::SystemData& system() const { return main().data->system; }
    /// The running game's copy of an authored record.
    template <class T>
    T& live(const T& record) const {
        return dynamic_cast<T&>(liveRecord(record));
    }

    Common::Rom::GameSettings& settings;
    Common::Resource::MapChip& grass;
    /// "Ada", the party's only member.
    Common::Rom::Hero& hero;
    /// "Field", where the game starts.
    Common::Rom::Map& map;

private:
    static Bytes constantSound(float seconds, int16_t level);
    Common::Rom::RomItem& liveRecord(const Common::Rom::RomItem& record) const;
    void setUpWindows();
    void setUpTitle();

    TempFolder mSaves;
    std::optional<Engine::GameRun> mRun;
    std::optional<App::FrameLoop> mLoop;
};

} // namespace Tavek::Testing
