/*
 * Takes a simulated game from one map to another, by script, by direct request, from the title and
 * from a save, and checks what survives the change. A request is taken up by a later frame, and
 * the load may spread over several frames while isLoading is set, so the tests wait before they
 * look. The ticks added per look at the clock decide how many frames that takes. Scripts count in
 * game variables, which shows who ran and how often, and playerLocked shows whether locks were
 * given back.
 */
#include <gmock/gmock.h>

#include "database/resource/Bgm.h"
#include "database/resource/Character.h"
#include "database/resource/Sprite.h"
#include "map/scene/MapEngine.h"
#include "platform/audio/Audio.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"
#include "shell/HostEntry.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using namespace Line;
using enum FieldGame::Trigger;
using Code = Command::FuncType;
using Host::Key;

// The cell below the start cell. The hero faces it from the beginning, so Return alone talks to an
// event there.
constexpr Point FACED{4, 5};
/// With this much time between two looks at the clock, every step of a load uses up its frame.
constexpr int64_t SLOW_CLOCK = 20 * Host::Clock::TICKS_PER_MILLISECOND;

class MapChange : public testing::Test, public FieldGame {
protected:
    // A second map beside the inherited one. It is added while the fixture is built, before a test
    // can start the game.
    Rom::Map& cave = addMap("Cave");
};

TEST_F(MapChange, NewGameEntersAMapOnWhichTheHeroWalks) {
    startAtTitle();
    press(Key::Return);
    waitForMap();
    EXPECT_EQ(heroChr().getCell(), START_CELL);

    // Two up and one right from (4, 4) lead to (5, 2).
    walk(Key::UpArrow, 2);
    walk(Key::RightArrow);
    EXPECT_EQ(heroChr().getCell(), (Point{5, 2}));
    const Host::Bitmap shown = picture();
    keepPicture(shown, "new-game");
    EXPECT_THAT(shown.at(480, 270), IsColor(HERO_COLOR));
    EXPECT_THAT(shown.at(380, 400), IsShadeOf(GRASS_COLOR));
}

TEST_F(MapChange, KeepsTheFacingTheCommonEventsAndTheScriptThatAsked) {
    map.mapBgm = addSound<Resource::Bgm>("field").guId;
    auto& caveMusic = addSound<Resource::Bgm>("cave");
    cave.mapBgm = caveMusic.guId;
    // The lines after the transfer belong to an event of the map being left, yet they have to run
    // on the new one.
    addEvent({3, 4}, TALK, {transfer(cave, {1, 2}), wait(5), countUp(1)});
    addEvent({0, 0}, PARALLEL, {countUp(2)});
    addCommonEvent(PARALLEL, {countUp(3)});
    startOnMap();

    walk(Key::LeftArrow);
    press(Key::Return);
    waitForMap(cave);
    EXPECT_EQ(heroChr().getCell(), (Point{1, 2}));
    EXPECT_EQ(heroChr().getDirection(), Facing::NEG_X);
    EXPECT_EQ(Audio::GetNowBgm()->rom, &live(caveMusic));
    // The script that asked is still in its wait, so it still holds the hero.
    EXPECT_EQ(mapScene().playerLocked, 1);

    // From here the counter of the old map must stand still, while that of the common event gains
    // one in each of the ten frames.
    const int left = variable(2), common = variable(3);
    step(10);
    EXPECT_EQ(variable(1), 1);
    EXPECT_EQ(variable(2), left);
    EXPECT_EQ(variable(3), common + 10);
    // The asking script has ended and given back its lock, which leaves the common event's runner.
    EXPECT_EQ(mapScene().runnerDic.getList().size(), 1);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(MapChange, KeepsTheCallerOfACommonEventThatAsked) {
    // The transfer sits in a called script, so two levels must survive: the common event goes on
    // to variable 1, then its caller, an event of the old map, to variable 2.
    auto& travel = addCommonEvent(NONE, {transfer(cave, {1, 2}), countUp(1)});
    addEvent(FACED, TALK, {call(travel), countUp(2)});
    startOnMap();

    press(Key::Return);
    waitForMap(cave);
    step(5);
    EXPECT_EQ(variable(1), 1);
    EXPECT_EQ(variable(2), 1);
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(MapChange, ArrivingIsNoStepOntoTheCell) {
    // The event must not block its cell, or the hero could not come to stand on it.
    addEvent(cave, FACED, HIT, {countUp(1)}).sheetList.front().collidable = false;
    startOnMap();
    mapScene().ReservationChangeMap(cave.guId, FACED.x, FACED.y);
    waitForMap(cave);
    step(5);
    EXPECT_EQ(variable(1), 0);
    // Leaving the cell and coming back is a real step. It counts once, which also proves that the
    // event works.
    walk(Key::UpArrow);
    walk(Key::DownArrow);
    EXPECT_EQ(variable(1), 1);
}

TEST_F(MapChange, LoadsInSlicesBehindTheLastFrame) {
    // Makes the maps easy to tell apart in a picture: grass colour means the old one, black the
    // new one.
    cave.ambLightColor = Colors::Black;
    // A row of events gives the load at least as many steps as the frames waited for below.
    for (int x = 0; x < MAP_SIDE; ++x)
        addEvent(cave, {x, 0}, TALK, {});
    addCommonEvent(PARALLEL, {countUp(1)});
    addEvent(FACED, TALK, {transfer(cave, {1, 2})});
    startOnMap();
    // Slowed down after the first map has started, so that just the change is cut into slices.
    host().clock().setTicksPerQuery(SLOW_CLOCK);

    press(Key::Return);
    stepUntil([&] { return mapScene().isLoading; });
    // Common events stand still during a load, so this number must not grow.
    const int before = variable(1);
    step(MAP_SIDE);
    ASSERT_TRUE(mapScene().isLoading);
    EXPECT_EQ(variable(1), before);
    // Taken in the middle of the load, the picture must still show the old map with the hero.
    const Host::Bitmap held = picture();
    keepPicture(held, "map-change-held");
    EXPECT_THAT(held.at(480, 270), IsColor(HERO_COLOR));
    EXPECT_THAT(held.at(380, 400), IsShadeOf(GRASS_COLOR));

    waitForMap();
    step();
    // The captured frame must be given up once the new map is drawn, or the picture would stay as
    // it was.
    EXPECT_FALSE(HostEntry::isFBCaptured());
    EXPECT_THAT(picture().at(380, 400), IsColor(Colors::Black));
}

TEST_F(MapChange, DropsPausedAndRekeyedRunnersWithTheirLocks) {
    auto& paused = addEvent({0, 0}, AUTO, {wait(1000)});
    auto& twoPages = addEvent({1, 0}, PARALLEL_MV, {wait(1000)});
    // Both pages name the same script. Turning the page therefore meets a runner already at work
    // on it.
    const Guid sharedScript = twoPages.sheetList.front().script;
    addPage(twoPages, 1, NONE, {}).script = sharedScript;
    startOnMap();
    mapScene().GetScriptRunner(paused.guId)->Pause(false);
    system().SetSwitch(1, true);
    // After the page has turned there are three runners for two events. The paused one keeps its
    // lock, which is the 1 expected here.
    step();
    ASSERT_EQ(mapScene().runnerDic.getList().size(), 3);
    ASSERT_EQ(mapScene().playerLocked, 1);

    mapScene().ReservationChangeMap(cave.guId, 0, 0);
    waitForMap(cave);
    EXPECT_THAT(mapScene().runnerDic.getList(), testing::IsEmpty());
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(MapChange, TheOpeningScriptsGetFarMoreTimeThanAFrameGives) {
    addEvent(cave, {0, 0}, AUTO, Lines(100, countUp(1)));
    startOnMap();
    // One look at the clock now costs more than a frame, so under the usual limit the hundred
    // lines would need many frames.
    host().clock().setTicksPerQuery(SLOW_CLOCK);
    mapScene().ReservationChangeMap(cave.guId, 1, 1);
    // The request is taken up in this frame. Without it isLoading would still be false and the
    // wait below would end at once.
    step();
    stepUntil([&] { return !mapScene().isLoading; });
    EXPECT_EQ(variable(1), 100);
    // The limit is static and outlives the scene, so the longer one for opening scripts must be
    // taken back.
    EXPECT_EQ(ScriptRunner::sTimeoutTick, ScriptRunner::DEFAULT_TIMEOUT);
}

TEST_F(MapChange, ASceneChangeWaitsForTheMap) {
    startOnMap();
    // Asked for first, but carried out last: when the title appears, the scene already holds the
    // cave.
    mapScene().ReservationChangeScene(GameMain::Scenes::TITLE);
    mapScene().ReservationChangeMap(cave.guId, 0, 0);
    waitForTitle();
    EXPECT_EQ(mapScene().map, &live(cave));
    EXPECT_FALSE(HostEntry::isFBCaptured());
}

TEST_F(MapChange, AnUnknownMapIsTheFirstOne) {
    // A hero's id matches no map, so the search for the start map fails and the first map is
    // taken.
    settings.startMap = hero.guId;
    startOnMap();
    EXPECT_EQ(mapScene().map, &live(map));
}

TEST_F(MapChange, AGameWithoutAnyMapReturnsToTheTitle) {
    settings.startMap = {};
    map.setToReadOnly();
    cave.setToReadOnly();
    startAtTitle();
    main().DoReset(true, true);
    // No frame passes between this call and the check, so the return to the title happens within
    // the call itself.
    main().ChangeScene(GameMain::Scenes::MAP);
    EXPECT_EQ(main().getScenes(), GameMain::Scenes::TITLE);
    EXPECT_FALSE(HostEntry::isFBCaptured());
}

TEST_F(MapChange, TwoHundredRoundTripsLeaveNothingBehind) {
    options.blindCaptures = true;
    const Guid look = addCharacter("guard", Colors::Blue).guId;
    for (Rom::Map* from : {&map, &cave}) {
        // Each map has an event that leads to the other. The hero arrives on the start cell with
        // its facing kept, so it stands before the next one and Return is enough.
        addEvent(*from, FACED, TALK, {transfer(from == &map ? cave : map, START_CELL), countUp(1)});
        Rom::Event::Sheet& guard = addEvent(*from, {0, 0}, PARALLEL, {wait(3)}).sheetList.front();
        guard.graphic = look;
        guard.moveType = Rom::Event::MoveType::RANDOM;
    }
    startOnMap();
    const auto population = [&] {
        return std::pair(mapScene().mapCharList.size(), mapScene().runnerDic.getList().size());
    };
    const auto atFirst = population();
    // A weak pointer does not keep the hero alive, so it shows at the end whether something else
    // still does.
    const std::weak_ptr firstHero = mapScene().GetHero();

    for (int trip = 1; trip <= 400; ++trip) {
        press(Key::Return);
        // The count comes after the transfer in the script, so it reaches the trip's number once
        // the asking script has gone on. 400 single trips are 200 round trips.
        stepUntil([&] { return variable(1) == trip && !mapScene().isLoading; });
        step();
    }
    EXPECT_EQ(population(), atFirst);
    EXPECT_TRUE(firstHero.expired());
    EXPECT_EQ(mapScene().playerLocked, 0);
}

TEST_F(MapChange, ASavedEventLockAddsToTheLockOfARunningCommonEvent) {
    addCommonEvent(AUTO, {wait(20)});
    startOnMap();
    // Sets the event's lock bit on top of the number of locks held by running scripts.
    mapScene().playerLocked |= MapScene::PLAYER_LOCK_BY_EVENT;
    ASSERT_TRUE(main().DoSave(0));
    restart();
    loadGame(0);
    waitForMap();
    // 65536 for the saved bit and 1 for the common event, which starts with the map and waits.
    EXPECT_EQ(mapScene().playerLocked, 65537);
    // Longer than the wait of 20: the common event gives back its own lock and leaves the bit
    // alone.
    step(30);
    EXPECT_EQ(mapScene().playerLocked, 65536);
}

/// The parameter is the time between two looks at the clock.
class SavedMap : public testing::TestWithParam<int64_t>, public FieldGame {};

TEST_P(SavedMap, ComesBackAfterARestart) {
    auto& friendly = add<Rom::Hero>("Bo");
    friendly.graphic = addCharacter("bo", Colors::Blue).guId;
    settings.party.push_back(friendly.guId);
    auto& poster = addImage<Resource::Sprite>("res/image/poster.png", {40, 40, Colors::Yellow});
    auto& moved = addEvent({0, 0}, TALK, {});
    // The save falls into the first wait. After the load the script goes on with the line behind
    // it, so variable 2 is raised, and the second wait keeps it from coming round to variable 1
    // again.
    addEvent({9, 9}, PARALLEL, {countUp(1), wait(1000), countUp(2), wait(1000)});
    addEvent(FACED, TALK,
             {Command(Code::SPPICTURE, 7, poster.guId, 100, Colors::White.toRgba(), 1, 100, 100, 0),
              Command(Code::WALK_IN_ROWS, 1)});
    startOnMap();
    press(Key::Return);
    walk(Key::LeftArrow, 2);
    press(Key::E, 10);
    press(Key::F, 5);
    // The camera is fixed after E and F have turned it, so both the angles and the lock have to
    // come back.
    mapScene().setCamLockState(true, false);
    chr(moved).setPosition(7, 2);
    chr(moved).setDirection(Facing::POS_X, true);
    mapScene().ChangeGraphic(chr(moved), friendly.graphic);
    const bool followed = mapScene().mapEngine->visibility();
    const size_t followers = mapScene().mapEngine->getFollowers().size();
    // Without this, the comparisons after the load could succeed with no follower at all.
    ASSERT_TRUE(followed && followers > 0);

    ASSERT_TRUE(main().DoSave(0));
    restart();
    host().clock().setTicksPerQuery(GetParam());
    loadGame(0);
    const int frames = stepUntil([&] { return !mapScene().isLoading; });
    // Checked both ways: the quick clock must finish within three frames, and the slow one must
    // take longer.
    EXPECT_EQ(frames > 3, GetParam() == SLOW_CLOCK);
    step(2);

    EXPECT_EQ(heroChr().getCell(), (Point{2, 4}));
    EXPECT_EQ(heroChr().getDirection(), Facing::NEG_X);
    EXPECT_NEAR(mapScene().yangle, 20, 0.01);
    EXPECT_NEAR(mapScene().xangle, -43, 0.01);
    EXPECT_TRUE(mapScene().mapFixCamera);
    EXPECT_EQ(chr(moved).getCell(), (Point{7, 2}));
    EXPECT_EQ(chr(moved).getDirection(), Facing::POS_X);
    EXPECT_EQ(chr(moved).getGraphic()->guId, friendly.graphic);
    EXPECT_TRUE(mapScene().mapEngine->visibility());
    EXPECT_EQ(mapScene().mapEngine->getFollowers().size(), followers);
    EXPECT_EQ(variable(1), 1) << "the parallel script does not start over";
    EXPECT_EQ(variable(2), 1) << "it goes on after its wait";
    const Host::Bitmap shown = picture();
    keepPicture(shown, "loaded-game");
    EXPECT_THAT(shown.at(110, 110), IsColor(Colors::Yellow));
}

// With 1 tick per look the load fits into one slice. With the slow clock it is spread over many
// frames.
INSTANTIATE_TEST_SUITE_P(InOneSliceAndInMany, SavedMap, testing::Values(1, SLOW_CLOCK));

} // namespace
} // namespace Tavek::Testing
