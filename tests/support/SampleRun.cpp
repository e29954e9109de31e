/*
 * Plays the sample game frame by frame, for tests that need a real game in a known place.
 * `SampleCopy::of` has the game written once for each variant, plays it to each place and saves
 * there. A `SampleRun` then starts from a copy of those saves or from a new game, and the test
 * steps it. `leaveToFreePlay` acts as the player and presses keys until the hero can walk. Waits
 * through `stepUntil` are bounded and throw with the text of `describe`, which tells where the
 * game stood.
 */
#include "support/SampleRun.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "database/rom/Event.h"
#include "database/rom/Map.h"
#include "database/rom/Script.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "sample/content/Records.h"
#include "script/ScriptRunner.h"
#include "shell/HostEntry.h"
#include "shell/gamedata/GameDataManager.h"
#include "shell/title/TitleDrawer.h"
#include "shell/title/TitleScene.h"
#include "support/Paths.h"
#include "ui/event/ChoicesWindow.h"
#include "ui/event/MessageWindow.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Testing {
namespace {

using Engine::GameMain;
using Host::Key;

// Captures are blind only if the caller wants no pictures and TAVEK_PICTURES is unset.
Host::Options optionsFor(const SampleCopy& copy, uint64_t seed, const std::filesystem::path& saveFolder,
                         bool pictures = false) {
    Host::Options options;
    options.gameFolder = copy.game.path();
    options.saveFolder = saveFolder;
    options.seed = seed;
    // With TAVEK_PICTURES set, a failed run keeps a picture of where it stopped.
    options.blindCaptures = !pictures && std::getenv("TAVEK_PICTURES") == nullptr;
    return options;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

// The position in this list is also the save slot: 0 is the village, 1 the field, 2 the crypt.
// Callers of `startFromSlot` depend on this order.
const std::vector<SampleCopy::Place>& SampleCopy::places() {
    static const std::vector<Place> all = {
        {"village", Sample::Maps::village, Sample::Arrivals::villageSquare},
        {"field", Sample::Maps::field, Sample::Arrivals::fieldSouth},
        {"crypt", Sample::Maps::crypt, Sample::Arrivals::cryptEntrance},
    };
    return all;
}

// Also the key under which `of` keeps a copy, so variants that agree in battle and movement share
// one.
std::string SampleCopy::nameOf(Sample::Variant variant) {
    return fmt::format("{}_{}", variant.battle == Sample::Variant::Battle::Flat ? "2d" : "3d",
                       variant.movement == Sample::Variant::Movement::Grid ? "grid" : "free");
}

const SampleCopy& SampleCopy::of(Sample::Variant variant) {
    // Copies stay until the program ends, so references to them remain valid. If the constructor
    // throws, the entry stays empty and the next call tries again.
    static std::map<std::string, std::unique_ptr<SampleCopy>> copies;
    std::unique_ptr<SampleCopy>& copy = copies[nameOf(variant)];
    if (!copy)
        copy.reset(new SampleCopy(variant));
    return *copy;
}

// Throws when the sample cannot be written, played or saved, so a finished copy has a save for
// every place. The run inside works directly in `saves`, because its saves are the ones later runs
// start from.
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
        // The keys pressed to get free may have led to another map, and a save made there would
        // sit in the wrong slot.
        if (run.mapScene().map->guId != place.map)
            throw std::runtime_error(fmt::format("the sample {} left the {}", nameOf(variant), place.name));
        if (!run.main().DoSave(static_cast<int>(slot)))
            throw std::runtime_error(fmt::format("cannot save in the {}", place.name));
    }
}

// Works on its own copy of the saves, so saving in this run leaves the shared ones as they were.
// The new folder is removed first, which succeeds only while it is empty, and the copy creates it
// again.
SampleRun::SampleRun(const SampleCopy& copy, uint64_t seed, bool pictures) : mOwnSaves(std::in_place) {
    std::filesystem::remove(mOwnSaves->path());
    copyFolder(copy.saves.path(), mOwnSaves->path());
    mRun.emplace(optionsFor(copy, seed, mOwnSaves->path(), pictures), [] { return std::make_unique<HostEntry>(); });
    mLoop.emplace(mRun->host(), mRun->entry());
}

// Uses the given folder itself, so saves made in the run remain there; `mOwnSaves` stays empty.
SampleRun::SampleRun(const SampleCopy& copy, uint64_t seed, const std::filesystem::path& saveFolder) {
    mRun.emplace(optionsFor(copy, seed, saveFolder), [] { return std::make_unique<HostEntry>(); });
    mLoop.emplace(mRun->host(), mRun->entry());
}

// False once the loop has ended; that call is not counted as a frame.
bool SampleRun::step() {
    if (!mLoop->wait())
        return false;
    ++mFrames;
    return true;
}

// `done` is asked before each step, so no frame passes if it holds already. With a limit of 3 it
// is asked four times before this throws. It also throws if the game ends first.
void SampleRun::stepUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; !done(); ++frames)
        if (frames == limit || !step())
            throw std::runtime_error(fmt::format("the game did not get there in {} frames: {}", limit, describe()));
}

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

// The scene is tested first, so `mapScene()` is not dereferenced while another scene is current.
void SampleRun::waitForMap() {
    stepUntil([&] { return main().getScenes() == GameMain::Scenes::MAP && !mapScene().isLoading; });
}

// The game comes from a static of HostEntry, not from this object, so keep one run alive at a
// time.
GameMain& SampleRun::main() const {
    return *HostEntry::game();
}

Engine::MapScene& SampleRun::mapScene() const {
    return *main().mapScene;
}

// Tells only that no loading, battle, lock or map change holds the player back. The hero may still
// be unable to move, so `leaveToFreePlay` makes him walk to be sure.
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
    text += fmt::format(", menu {}, camera mode {}, heading {:.0f}{}", static_cast<int>(Engine::MenuController::state),
                        static_cast<int>(scene.CurrentCameraMode()), scene.yangle,
                        scene.IsCameraScroll() ? " turning" : "");
    const std::pair<const char*, bool> windows[] = {
        {"message", scene.messageWindow && scene.messageWindow->isVisible()},
        {"choices", scene.choicesWindow && scene.choicesWindow->isVisible()},
        {"shop", scene.IsShopVisible()},
        {"trash", scene.IsTrashVisible()},
        {"toast", scene.isToastVisible()},
    };
    for (const auto& [name, visible] : windows)
        if (visible)
            text += fmt::format(", {} window", name);
    // A runner may have no map character, and `cur` may lie outside the commands; these print as ?
    // and -1.
    for (const auto& runner : scene.runnerDic.getList())
        if (runner->state != Engine::ScriptRunner::ScriptState::Stopped)
            text += fmt::format(", script of {} at line {} ({})",
                                runner->mapChr && runner->mapChr->rom ? runner->mapChr->rom->name : "?", runner->cur,
                                runner->cur >= 0 && runner->cur < std::ssize(runner->script->commands)
                                    ? static_cast<int>(runner->script->commands[runner->cur].type)
                                    : -1);
    if (const auto& hero = scene.GetHero())
        text += fmt::format(", hero at {:.2f} {:.2f} {:.2f} facing {}{}", hero->x, hero->y, hero->z,
                            hero->getDirection(), hero->IsMoving() ? ", moving" : "");
    return text;
}

// True means that the player can walk, but also that the run is over or at the title screen, so a
// caller who needs a certain map must check for it. False means that the time ran out.
bool leaveToFreePlay(SampleRun& run, float seconds) {
    // In game time, so that the player behaves alike at every frame rate.
    constexpr float READING_TIME = 20, CLOSING_TIME = 3, PRESS_GAP = 0.25f, PROBE_TIME = 0.75f;
    struct Probe {
        /// Tapped once first: in the first-person view left turns, so forward is tried in every facing.
        std::optional<Key> turn;
        Key walk;
    };
    // The first four walk forward with a tap to the left between them, and the rest try the other
    // arrows. A failed probe leads to the next one, and the eighth attempt starts over.
    constexpr Probe PROBES[] = {{{}, Key::UpArrow},
                                {Key::LeftArrow, Key::UpArrow},
                                {Key::LeftArrow, Key::UpArrow},
                                {Key::LeftArrow, Key::UpArrow},
                                {{}, Key::DownArrow},
                                {{}, Key::LeftArrow},
                                {{}, Key::RightArrow}};

    Host::InputState& input = run.host().input();
    // Keys left pressed by the caller would otherwise mix with the ones pressed here.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        input.setKey(static_cast<Key>(key), false);
    input.setPointerButton(false);

    constexpr Key ARROWS[] = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
    // The fixed seed makes the choice of keys repeatable.
    std::minstd_rand dice(1);
    float time = 0, nextPress = 0;
    int probes = 0;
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
            const Probe& probe = PROBES[probes++ % std::size(PROBES)];
            bool moved = false;
            const auto walkFor = [&](float length) {
                // Stops early at the first change of position, at a different hero object or at
                // the end of the run. At 60 frames a second, 0.75 seconds are about 45 frames.
                for (const float end = time + length; time < end && !moved && advance();) {
                    const auto& now = run.mapScene().GetHero();
                    moved = now != hero || Vector3{now->x, now->y, now->z} != before;
                }
            };
            // The tap lasts one frame. Where left walks instead of turning, it may already move
            // the hero, and the forward walk below then ends at once.
            if (probe.turn) {
                input.setKey(*probe.turn, true);
                advance();
                input.setKey(*probe.turn, false);
                walkFor(PROBE_TIME);
            }
            input.setKey(probe.walk, true);
            walkFor(PROBE_TIME);
            input.setKey(probe.walk, false);
            // The extra frame lets the game see the key released before the caller goes on.
            if (moved || run.isOver()) {
                run.step();
                return true;
            }
            continue;
        }
        // An arrow now and then gets the cursor to a name entry's OK, or to another choice.
        const bool closing = std::fmod(time, READING_TIME + CLOSING_TIME) >= READING_TIME;
        Key key = Key::Other;
        if (time >= nextPress) {
            // Each cycle of 23 seconds ends with 3 of closing: at 21 seconds X is pressed, at 24
            // it is Return again, with an arrow in about one press of four.
            key = closing ? Key::X : dice() % 4 == 0 ? ARROWS[dice() % std::size(ARROWS)] : Key::Return;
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
