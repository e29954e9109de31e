/*
 * Runs the generated sample game under test control. A SampleCopy has a program write the game for
 * one variant, then plays it to leave a save in each of its places. A SampleRun starts a host over
 * such a copy, and its starts and waits advance the game through step(). leaveToFreePlay() works a
 * run by its keys until the player can walk, which the copy itself needs before it can save.
 */
#include "game/SampleRun.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "database/rom/Map.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "sample/content/Records.h"
#include "shell/HostEntry.h"
#include "shell/gamedata/GameDataManager.h"
#include "shell/title/TitleDrawer.h"
#include "shell/title/TitleScene.h"
#include "support/Paths.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Testing {
namespace {

using Engine::GameMain;
using Host::Key;

Host::Options optionsFor(const SampleCopy& copy, uint64_t seed, const std::filesystem::path& saveFolder) {
    Host::Options options;
    options.gameFolder = copy.game.path();
    options.saveFolder = saveFolder;
    options.seed = seed;
    options.blindCaptures = true;
    return options;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

// The order sets the save slots: the constructor saves the place at index i in slot i, so the
// village is 0, the field 1 and the crypt 2.
const std::vector<SampleCopy::Place>& SampleCopy::places() {
    static const std::vector<Place> all = {
        {"village", Sample::Maps::village, Sample::Arrivals::villageSquare},
        {"field", Sample::Maps::field, Sample::Arrivals::fieldSouth},
        {"crypt", Sample::Maps::crypt, Sample::Arrivals::cryptEntrance},
    };
    return all;
}

std::string SampleCopy::nameOf(Sample::Variant variant) {
    return fmt::format("{}_{}", variant.battle == Sample::Variant::Battle::Flat ? "2d" : "3d",
                       variant.movement == Sample::Variant::Movement::Grid ? "grid" : "free");
}

// A variant is written once per process and then shared. If the constructor throws, the entry
// stays null and the next call tries again.
const SampleCopy& SampleCopy::of(Sample::Variant variant) {
    static std::map<std::string, std::unique_ptr<SampleCopy>> copies;
    std::unique_ptr<SampleCopy>& copy = copies[nameOf(variant)];
    if (!copy)
        copy.reset(new SampleCopy(variant));
    return *copy;
}

SampleCopy::SampleCopy(Sample::Variant chosen) : variant(chosen) {
    // Written by the program, which keeps the generator's memory out of this process's peak.
    const std::string command =
        fmt::format("'{}' '{}' --battle {} --movement {}", programPath("tavek-sample").string(), game.path().string(),
                    variant.battle == Sample::Variant::Battle::Flat ? "2d" : "3d",
                    variant.movement == Sample::Variant::Movement::Grid ? "grid" : "free");
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("cannot write the sample " + nameOf(variant));

    // A new game, taken to each map; the player saves once the arrival there is over.
    SampleRun run(*this, 1, saves.path());
    // This run was given the copy's own save folder, so its saves are the ones that later runs
    // copy.
    run.startNewGame();
    for (size_t slot = 0; slot < places().size(); ++slot) {
        const Place& place = places()[slot];
        Engine::MapScene::ChangeMapParams params;
        params.guid = place.map;
        params.x = place.cell.x;
        params.y = place.cell.y;
        run.mapScene().ChangeMap(std::move(params));
        run.waitForMap();
        if (!leaveToFreePlay(run, 120))
            throw std::runtime_error(fmt::format("the sample {} keeps the player in the {}: {}", nameOf(variant),
                                                 place.name, run.describe()));
        // The presses and trial steps may have led through an exit, and a save made in another map
        // would sit in the wrong slot.
        if (run.mapScene().map->guId != place.map)
            throw std::runtime_error(fmt::format("the sample {} left the {}", nameOf(variant), place.name));
        if (!run.main().DoSave(static_cast<int>(slot)))
            throw std::runtime_error(fmt::format("cannot save in the {}", place.name));
    }
}

// Works on a private copy of the saves, so that saving in one run leaves the shared copy alone.
// The removed folder is created again by the copying.
SampleRun::SampleRun(const SampleCopy& copy, uint64_t seed) : mOwnSaves(std::in_place) {
    std::filesystem::remove(mOwnSaves->path());
    copyFolder(copy.saves.path(), mOwnSaves->path());
    mRun.emplace(optionsFor(copy, seed, mOwnSaves->path()), [] { return std::make_unique<HostEntry>(); });
    mLoop.emplace(mRun->host(), mRun->entry());
}

SampleRun::SampleRun(const SampleCopy& copy, uint64_t seed, const std::filesystem::path& saveFolder) {
    mRun.emplace(optionsFor(copy, seed, saveFolder), [] { return std::make_unique<HostEntry>(); });
    mLoop.emplace(mRun->host(), mRun->entry());
}

bool SampleRun::step() {
    if (!mLoop->wait())
        return false;
    ++mFrames;
    return true;
}

// The condition is tested before each step, so one that already holds costs no frame. With a limit
// of 2 it is tested three times, around two steps, before this throws; a run that ends sooner
// throws too.
void SampleRun::stepUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; !done(); ++frames)
        if (frames == limit || !step())
            throw std::runtime_error(fmt::format("the game did not get there in {} frames: {}", limit, describe()));
}

// With the copied saves, slot 2 starts in the crypt. The scene must have left NONE before the save
// is loaded.
void SampleRun::startFromSlot(int slot) {
    stepUntil([&] { return main().getScenes() != GameMain::Scenes::NONE; });
    main().DoLoad(slot);
    main().ChangeScene(GameMain::Scenes::MAP);
    waitForMap();
}

void SampleRun::startNewGame() {
    stepUntil([&] { return main().getScenes() != GameMain::Scenes::NONE; });
    main().DoReset(true, true);
    main().ChangeScene(GameMain::Scenes::MAP);
    waitForMap();
}

void SampleRun::waitForMap() {
    // The scene is tested first because mapScene() follows a pointer that may be null in other
    // scenes.
    stepUntil([&] { return main().getScenes() == GameMain::Scenes::MAP && !mapScene().isLoading; });
}

// The game comes from a static call and not from mRun, so two runs alive at once would see the
// same one.
GameMain& SampleRun::main() const {
    return *HostEntry::game();
}

Engine::MapScene& SampleRun::mapScene() const {
    return *main().mapScene;
}

// A sign, not a proof: no known state holds the player back, but leaveToFreePlay() still has to
// see the hero walk. Scenes other than the title and the map count as not free.
bool SampleRun::mayBeFree() const {
    const GameMain& game = main();
    if (game.getScenes() == GameMain::Scenes::TITLE)
        return game.titleScene->getState() == Engine::TitleScene::State::TITLE &&
               !game.titleScene->drawer().IsPlayAnimation();
    if (game.getScenes() != GameMain::Scenes::MAP || !game.mapScene)
        return false;
    const Engine::MapScene& scene = *game.mapScene;
    return scene.map && scene.GetHero() && !scene.isLoading && !scene.isBattleLoading && !scene.isBattle &&
           !scene.isGameOver && scene.playerLocked == 0 && !scene.isMapChangeReserved();
}

// Goes into error messages, so it copes with a game stuck before its map scene, map or hero
// exists.
std::string SampleRun::describe() const {
    const GameMain& game = main();
    std::string text = fmt::format("frame {}, scene {}", mFrames, static_cast<int>(game.getScenes()));
    if (game.getScenes() == GameMain::Scenes::TITLE)
        return text + fmt::format(", title state {}", static_cast<int>(game.titleScene->getState()));
    if (!game.mapScene)
        return text;
    const Engine::MapScene& scene = *game.mapScene;
    text += fmt::format(", map {}, loading {}, battle {} (loading {}), game over {}, lock {:#x}, map change {}",
                        scene.map ? scene.map->name : "none", scene.isLoading, scene.isBattle, scene.isBattleLoading,
                        scene.isGameOver, scene.playerLocked, scene.isMapChangeReserved());
    text += fmt::format(", menu {}, camera mode {}, heading {:.0f}", static_cast<int>(Engine::MenuController::state),
                        static_cast<int>(scene.CurrentCameraMode()), scene.yangle);
    if (const auto& hero = scene.GetHero())
        text += fmt::format(", hero at {:.2f} {:.2f} {:.2f} facing {}{}", hero->x, hero->y, hero->z,
                            hero->getDirection(), hero->IsMoving() ? ", moving" : "");
    return text;
}

// Gives true when the hero walks, when the title is free or when the run is over, so a caller that
// needs a certain map must check for it. False means that the given seconds of game time have
// passed.
bool leaveToFreePlay(SampleRun& run, float seconds) {
    // In game time, so that the player behaves alike at every frame rate.
    constexpr float READING_TIME = 20, CLOSING_TIME = 3, PRESS_GAP = 0.25f, PROBE_TIME = 0.75f;
    // In the first-person view left turns, so forward is tried in every facing.
    constexpr Key PROBES[] = {Key::UpArrow,   Key::LeftArrow, Key::UpArrow,   Key::LeftArrow, Key::UpArrow,
                              Key::LeftArrow, Key::UpArrow,   Key::DownArrow, Key::RightArrow};

    Host::InputState& input = run.host().input();
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        input.setKey(static_cast<Key>(key), false);
    input.setPointerButton(false);

    float time = 0, nextPress = 0;
    int probe = 0;
    const auto advance = [&] {
        const bool running = run.step();
        time += run.host().clock().frameTime();
        return running;
    };
    while (time < seconds) {
        if (run.isOver())
            return true;
        if (run.mayBeFree()) {
            if (run.main().getScenes() == GameMain::Scenes::TITLE)
                return true;
            // Walking is the proof: a map that took the keys away without a lock would fail here.
            const auto hero = run.mapScene().GetHero();
            const Vector3 before{hero->x, hero->y, hero->z};
            const Key key = PROBES[probe++ % std::size(PROBES)];
            input.setKey(key, true);
            bool moved = false;
            for (const float end = time + PROBE_TIME; time < end && !moved && advance();) {
                // A replaced hero counts as well as a moved one. The pointers are compared first,
                // so a hero that is gone ends the test before it is followed.
                const auto& now = run.mapScene().GetHero();
                moved = now != hero || Vector3{now->x, now->y, now->z} != before;
            }
            input.setKey(key, false);
            if (moved || run.isOver()) {
                // One more frame, so that the game sees the key released before the caller goes
                // on.
                run.step();
                return true;
            }
            continue;
        }
        // A cycle of 23 seconds, 20 with Return and 3 with X: at 45 seconds the remainder is 22
        // and X is pressed, at 46 it is 0 and Return is back.
        const bool closing = std::fmod(time, READING_TIME + CLOSING_TIME) >= READING_TIME;
        const Key key = closing ? Key::X : Key::Return;
        // A press lasts one frame and starts at least 0.25 seconds after the last. At 10 frames a
        // second, presses fall at 0, 0.3 and 0.6 seconds.
        if (time >= nextPress) {
            input.setKey(key, true);
            nextPress = time + PRESS_GAP;
        }
        if (!advance())
            return true;
        input.setKey(key, false);
    }
    return false;
}

} // namespace Tavek::Testing
