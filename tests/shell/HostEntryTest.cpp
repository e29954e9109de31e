/*
 * Tests the entry through which the host runs the game, from the first frames to the messages a
 * player gets when a game cannot start. Games are built in a temporary folder, damaged where a
 * case asks for it, and then either run inside the test or handed to the headless player. The
 * entry and the game are reached through static pointers, so only one game runs at a time and
 * stopping it clears both. The last tests cover the held frame that hides scene changes and the
 * choice of the screen resolution.
 */
#include "shell/HostEntry.h"

#include <functional>
#include <sstream>

#include "app/Player.h"
#include "core/Log.h"
#include "core/Text.h"
#include "database/resource/Se.h"
#include "database/rom/Event.h"
#include "host/assets/AssetList.h"
#include "host/render/Display.h"
#include "host/scene/World.h"
#include "platform/gfx/Render.h"
#include "shell/HostResolution.h"
#include "support/ByteBuilder.h"
#include "support/Pictures.h"
#include "support/TestGame.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Draws host frames without stepping the game.
struct Repainter : Host::Entry {
    void repaint() override { HostEntry::self()->repaint(); }
};

Color repaintedColor(TestGame& game) {
    // Runs a host frame with another entry, so the game's state stays as the test left it, and
    // samples the middle of the 960 x 540 picture.
    Repainter repainter;
    game.host().runFrame(repainter);
    return game.picture().at(480, 270);
}

TEST(HostEntry, SkipsTwoFramesAndThenShowsTheLoadingText) {
    TestGame game;
    game.start();
    // These two frames draw no text and do not count as play time.
    game.step(2);
    EXPECT_THAT(drawnTexts(), IsEmpty());
    EXPECT_EQ(game.system().playTime, 0);

    // The text is found below by its nearly white pixels, so the background has to be black.
    SharpQorGfx::Render::setClearColor(0, 0, 0, 1);
    game.step();
    EXPECT_EQ(game.main().getScenes(), GameMain::Scenes::NONE);
    EXPECT_THAT(drawnTexts(), ElementsAre("Loading"));
    const Host::Bitmap picture = game.picture();
    keepPicture(picture, "loading");
    const Rectangle text = boundsOf(picture, near(Colors::White, 100));
    // The text keeps 18 pixels from the right and bottom edges, give or take the shape of its
    // letters.
    EXPECT_NEAR(text.right(), 960 - 18, 3);
    EXPECT_NEAR(text.bottom(), 540 - 18, 6);
}

TEST(HostEntry, StartsFromTheGameSettings) {
    TestGame game;
    game.settings.defaultBgmVolume = 80;
    game.settings.defaultSeVolume = 30;
    game.settings.seDecide = game.addSound<Resource::Se>("ding").guId;
    // This names a hero and not a sound, so it must end as -1, just like the select sound, which
    // is not set at all.
    game.settings.seCancel = game.hero.guId;
    game.start();

    EXPECT_EQ(game.system().bgmVolume, 80);
    EXPECT_EQ(game.system().seVolume, 30);
    EXPECT_GE(game.main().se.decide, 0);
    EXPECT_EQ(game.main().se.cancel, -1);
    EXPECT_EQ(game.main().se.select, -1);
}

TEST(HostEntry, OneGameForEachRun) {
    TestGame game;
    game.start();
    game.system().SetVariable(1, 7);
    // A second entry starting while a game runs must not replace it. This one is destroyed at the
    // end of the line, and that must not end the running game either.
    HostEntry().start();
    EXPECT_EQ(game.system().GetVariable(1), 7);

    // Stopping clears both static pointers, and the next start creates a game whose variables are
    // 0 again.
    game.stop();
    EXPECT_EQ(GameMain::instance, nullptr);
    EXPECT_EQ(HostEntry::self(), nullptr);
    game.start();
    EXPECT_EQ(game.system().GetVariable(1), 0);
}

/// The player's exit status and its standard error.
std::pair<int, std::string> play(const TestGame& game) {
    std::ostringstream output, errors;
    // The limit of three frames ends a game that starts properly, so such a game returns 0 and one
    // that cannot start returns something else.
    const int status = App::runPlayer(
        {game.files.path(), "--headless", "--frames", "3", "--save-dir", game.options.saveFolder},
        [] { return std::make_unique<HostEntry>(); }, output, errors);
    return {status, errors.str()};
}

std::vector<std::filesystem::path> catalogFiles(const TestGame& game) {
    // Gathered before anything is returned, so a caller can move the files without disturbing the
    // walk through the folder.
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.files.path()))
        if (file.path().extension() == ".tvr")
            files.push_back(file.path());
    return files;
}

TEST(HostEntry, AnAssetListWithCrLfLineEndsPlaysLikeOneWithLf) {
    TestGame game;
    game.save();
    Host::writeAssetList(game.files.path());
    const std::string list(asText(game.files.read("assets")));
    // Makes sure the list has the expected form. The last field of this line is empty, so a
    // carriage return that was not stripped would become its content.
    ASSERT_THAT(list, testing::HasSubstr("F\tGameSettings.tvr\t\n"));
    game.files.write("assets", Text::replaceAll(list, "\n", "\r\n"));

    EXPECT_EQ(play(game), std::pair(0, std::string()));
}

TEST(HostEntry, AGameThatCannotStartSaysWhyInOneLine) {
    const auto withoutSettings = [](TestGame& game) { std::filesystem::remove(game.files / "GameSettings.tvr"); };
    // The list is kept by value, because the returned function is called long after the argument
    // is gone.
    const auto withList = [](std::string list) { return [list](TestGame& game) { game.files.write("assets", list); }; };
    // Only the folder's own files are indexed: links may lead anywhere.
    const TempFolder elsewhere;
    const auto withLinks = [&](TestGame& game) {
        for (const std::filesystem::path& file : catalogFiles(game)) {
            // Keeps the path below the game's folder, so files of the same name in different
            // folders do not collide.
            const std::filesystem::path real = elsewhere / std::filesystem::relative(file, game.files.path());
            std::filesystem::create_directories(real.parent_path());
            std::filesystem::rename(file, real);
            std::filesystem::create_symlink(real, file);
        }
    };
    const std::pair<std::function<void(TestGame&)>, const char*> cases[] = {
        {withoutSettings, " holds no game settings: none of its .tvr files holds the game settings record"},
        {withList("F\tres/a.png\tres/\n"), " holds no game: no .tvr file named in its asset list was found"},
        {withList("F\tGone.tvr\t\n"), " holds no game: no .tvr file named in its asset list was found"},
        {withLinks, " holds no game: no .tvr file was found in the folder"},
    };
    for (const auto& [damage, expected] : cases) {
        SCOPED_TRACE(expected);
        TestGame game;
        game.save();
        // Without this a game saved with no files would also report that none was found, and the
        // cases would pass for the wrong reason.
        ASSERT_FALSE(catalogFiles(game).empty());
        damage(game);
        const auto [status, errors] = play(game);
        EXPECT_NE(status, 0);
        // Comparing the complete text also proves that nothing else was written, such as a second
        // line.
        EXPECT_EQ(errors, "tavek-player: " + game.files.path().string() + expected + "\n");
    }
}

TEST(HostEntry, AGameWhoseSettingsFileIsDamagedSaysSoInItsOneLine) {
    // The file begins with "TAVEK", the root's length at byte 5, its version at byte 11 and the first record at 17.
    const auto overwrite = [](size_t offset, ByteBuilder bytes) {
        return [offset, bytes](TestGame& game) {
            Bytes file = game.files.read("GameSettings.tvr");
            // Writes over bytes in place, so the file keeps its length and later offsets stay
            // valid.
            std::ranges::copy(bytes.bytes, file.begin() + static_cast<ptrdiff_t>(offset));
            game.files.write("GameSettings.tvr", file);
        };
    };
    const std::string notRead = "; none of its records was read";
    // Three bytes are shorter than the five letters the file begins with. 0x7FFFFFF0 is
    // 2147483632, far past the end of the file. A record with a negative length gives no place to
    // go on from, so reading stops there.
    const std::pair<std::function<void(TestGame&)>, std::string> cases[] = {
        {[](TestGame& game) { std::filesystem::resize_file(game.files / "GameSettings.tvr", 3); },
         "GameSettings.tvr is damaged: it does not begin with \"TAVEK\"" + notRead},
        {overwrite(5, ByteBuilder().i32(0x7FFFFFF0)),
         "GameSettings.tvr is damaged: its root header is 2147483632 bytes long, past the end of the file" + notRead},
        // Its records are read from inside the root, until one runs past the end; that is no fault of its own.
        {overwrite(5, ByteBuilder().i32(2)),
         "GameSettings.tvr is damaged: its root header ends early: Unexpected end of data."},
        {overwrite(11, ByteBuilder().i16(-300)), "GameSettings.tvr is damaged: its version -300 is below 0" + notRead},
        {overwrite(17, ByteBuilder().i32(-1)),
         "GameSettings.tvr, the record at byte 17 has a negative length; the rest of the file was not read"},
    };
    for (const auto& [damage, why] : cases) {
        SCOPED_TRACE(why);
        TestGame game;
        game.save();
        damage(game);
        // The reason found while reading the file is appended to the general message, since the
        // missing settings are only its result.
        const auto [status, errors] = play(game);
        EXPECT_NE(status, 0);
        EXPECT_EQ(errors, "tavek-player: " + game.files.path().string() +
                              " holds no game settings: none of the .tvr files that were read holds the game settings "
                              "record; " +
                              why + "\n");
    }
}

/// The lines logged while the game starts.
std::vector<std::string> startLogging(TestGame& game) {
    std::vector<std::string> lines;
    Log::setListener([&](std::string_view line) { lines.emplace_back(line); });
    game.start();
    // The listener refers to the local lines, so it has to be removed before they go out of scope.
    Log::setListener({});
    return lines;
}

TEST(HostEntry, StartUpNamesTheStartAndTheGraphicsThatLeadNowhere) {
    const std::string settingsPlace = "GameSettings.tvr, GameSettings \"Test Quest\": ";
    const std::string unknown = testGuid(77).toString();
    // testGuid(77) belongs to no record. The map has columns 0 to 9, so a start at MAP_SIDE, which
    // is 10, is the first one outside. Pages are counted from 1 in the message, so sheet 1 is page
    // 2.
    const std::pair<std::function<void(TestGame&)>, std::string> cases[] = {
        {[&](TestGame& game) { game.settings.startMap = testGuid(77); },
         settingsPlace + "its start map " + unknown +
             " is in no catalog file; the first map, \"Field\" (map/Map_000.tvr), is played instead"},
        {[](TestGame& game) { game.settings.startX = TestGame::MAP_SIDE; },
         settingsPlace + "its start (10, 4) lies outside the start map \"Field\" (map/Map_000.tvr), of 10 x 10 cells"},
        {[](TestGame& game) { game.hero.graphic = testGuid(77); },
         "Hero.tvr, Hero \"Ada\": its graphic " + unknown + " names no resource"},
        {[](TestGame& game) {
             auto& villager = game.add<Rom::Event>("Villager");
             villager.sheetList.resize(2);
             villager.sheetList[1].graphic = testGuid(77);
             game.map.addEvent(std::make_shared<Rom::Map::EventRef>(Rom::Map::EventRef{{1, 1}, villager.guId}));
         },
         "map/Map_000.tvr, Event \"Villager\": the graphic of its page 2 " + unknown + " names no resource"},
    };
    for (const auto& [mistake, expected] : cases) {
        SCOPED_TRACE(expected);
        TestGame game;
        mistake(game);
        EXPECT_THAT(startLogging(game), testing::Contains(expected));
    }

    // The opposite check: a game without mistakes must not log any of these complaints.
    TestGame sound;
    for (const std::string& line : startLogging(sound))
        EXPECT_FALSE(line.ends_with("names no resource") || line.starts_with(settingsPlace)) << line;
}

TEST(HeldFrame, CoversTheSceneThroughTheFrameThatReleasesIt) {
    TestGame game;
    game.start();
    // Red is captured and blue is set behind it, so the colour read back tells whether the held
    // frame or the scene is on top.
    SharpQorGfx::Render::setClearColor(1, 0, 0, 1);
    HostEntry::capture();
    SharpQorGfx::Render::setClearColor(0, 0, 1, 1);
    EXPECT_THAT(repaintedColor(game), IsColor(Colors::Red));

    HostEntry::blackout();
    // Only asks for the release. The next frame is still covered, black by now, and the scene
    // shows from the one after it.
    HostEntry::reserveClearFB();
    EXPECT_THAT(repaintedColor(game), IsColor(Colors::Black));
    EXPECT_FALSE(HostEntry::isFBCaptured());
    EXPECT_THAT(repaintedColor(game), IsColor(Colors::Blue));

    // Without an active main camera there is nothing to capture, so no frame is held.
    game.host().world().find("Main Camera")->setActive(false);
    HostEntry::capture();
    EXPECT_FALSE(HostEntry::isFBCaptured());
}

TEST(HostResolution, RendersWideScreensAtALowerResolution) {
    // From a width of 1922 the width is halved, to at most 1920, and the height follows from it,
    // rounded down. For 3839 x 2160 the width becomes 1919 and the height 1919 * 2160 / 3839 =
    // 1079, not the 1080 that halving would give. For 5120 the half would be 2560, so 1920
    // applies.
    const std::pair<Point, Point> cases[] = {
        {{1921, 1080}, {1921, 1080}}, {{1922, 961}, {961, 480}},    {{2400, 1080}, {1200, 540}},
        {{3839, 2160}, {1919, 1079}}, {{5120, 2880}, {1920, 1080}},
    };
    for (const auto& [screen, expected] : cases) {
        Host::Engine host({.width = screen.x, .height = screen.y});
        HostResolution::Start();
        HostResolution::Down();
        HostResolution::Up();
        EXPECT_EQ((Point{host.display().screenWidth(), host.display().screenHeight()}), expected);
    }
}

TEST(HostResolution, StartsItsSamplesOverWhenTheRateSags) {
    Host::Engine host;
    HostResolution::Start();
    const auto runFrames = [&](int count, float seconds) {
        // The step stays in force until the next call changes it.
        host.clock().setFrameStep(seconds);
        for (int i = 0; i < count; ++i) {
            host.clock().beginFrame();
            HostResolution::Update();
        }
        return HostResolution::GetFrameRateAve();
    };
    // The samples begin at 60. An average of 46.67 means that two thirds of them are now 40, for
    // instance (2 * 60 + 4 * 40) / 6.
    EXPECT_NEAR(runFrames(4, 1 / 40.0f), 46.67, 0.01);
    // Half a second would count as 2 frames a second and pull the average down, so it is left out.
    EXPECT_NEAR(runFrames(1, 0.5f), 46.67, 0.01) << "a pause is no sample";
    // One more slow frame makes the average sag too far, and the samples are filled with 60 again.
    EXPECT_EQ(runFrames(1, 1 / 40.0f), 60);
}

} // namespace
} // namespace Tavek::Testing
