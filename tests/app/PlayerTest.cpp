/*
 * Runs the whole player in-process through runPlayer, with a small game in place of the real one,
 * and checks exit status, messages, options and pictures. The fixture's run starts each run with a
 * fresh frame count and error text, and its update hook copies the host's options before calling
 * the onUpdate that a test has set. Tests then read those members after the run has ended.
 * CountingGame paints the frame number as a colour, so a saved picture tells which frame it shows.
 * Files live in a temporary folder, and XDG_DATA_HOME points there too.
 */
#include "app/Player.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Log.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/storage/Preferences.h"
#include "platform/Task.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace Tavek::App {
namespace {

using Host::engine;
using Arguments = std::vector<std::string>;
using testing::HasSubstr;

/// Sets an environment variable, or with null unsets it, for a scope.
class ScopedVariable {
public:
    // The old value is copied into a string, because the pointer from getenv may no longer hold
    // once the variable is set. The name is kept as a pointer only, so it must outlive the object,
    // as a literal does.
    ScopedVariable(const char* name, const char* value) : mName(name) {
        if (const char* before = std::getenv(name))
            mBefore = before;
        set(value);
    }
    // A variable that did not exist before is removed again, which differs from leaving it empty.
    ~ScopedVariable() { set(mBefore ? mBefore->c_str() : nullptr); }

private:
    void set(const char* value) const { value ? setenv(mName, value, true) : unsetenv(mName); }

    const char* mName;
    std::optional<std::string> mBefore;
};

/// Fills the screen with a red that counts its frames.
struct CountingGame : Host::Entry {
    explicit CountingGame(std::function<void()> onUpdate) : onUpdate(std::move(onUpdate)) {}

    void update() override { onUpdate(); }
    void repaint() override {
        // The frame number becomes the red part, so frame 7 is painted as {7, 0, 0}.
        const Color color(static_cast<int>(engine().clock().frameCount()), 0, 0);
        // A single pixel stretched to 4000 by 4000 covers every screen size that these tests run
        // with.
        engine().display().canvas().draw(Host::Quad{std::make_shared<Host::Texture>(1, 1, color), {0, 0, 4000, 4000}});
    }

    std::function<void()> onUpdate;
};

class PlayerTest : public testing::Test {
protected:
    // An empty settings file is enough for the folder to be taken as a game.
    PlayerTest() { disk.write("game/Settings.TVR", ""); }

    std::string path(const char* name) const { return (disk / name).string(); }
    // Each call writes a new file, so several scripts can exist side by side, as the table of bad
    // command lines needs.
    std::string script(std::string_view text) {
        const std::string name = fmt::format("script{}.txt", ++scripts);
        disk.write(name, text);
        return path(name.c_str());
    }

    int run(const Arguments& arguments) {
        frames = 0;
        errors.str({});
        const auto update = [this] {
            // Counted before onUpdate runs, so a frame whose update throws is counted too.
            ++frames;
            // Copied while the engine is running, for the test to look at once runPlayer has
            // returned.
            options = engine().options();
            onUpdate();
        };
        return runPlayer(
            arguments, [&] { return std::make_unique<CountingGame>(update); }, output, errors);
    }
    int runHeadless(Arguments arguments) {
        arguments.insert(arguments.begin(), {path("game"), "--headless"});
        return run(arguments);
    }
    void expectOneLine(std::string_view about) {
        // MatchesRegex has to match the whole text, so a second line or a missing line end fails.
        EXPECT_THAT(errors.str(), testing::MatchesRegex("tavek-player: [^\n]+\n"));
        EXPECT_THAT(errors.str(), HasSubstr(std::string(about)));
    }

    Testing::TempFolder disk;
    // Declared after disk, since path needs the folder. Members are destroyed in reverse, so the
    // variable is restored before the folder goes.
    ScopedVariable dataHome{"XDG_DATA_HOME", path("data").c_str()};
    std::ostringstream output, errors;
    std::function<void()> onUpdate = [] {};
    Host::Options options;
    int frames = 0;
    int scripts = 0;
};

TEST_F(PlayerTest, EveryBadCommandLineGivesOneClearLine) {
    const std::string game = path("game");
    const std::pair<Arguments, const char*> cases[] = {
        {{}, "GAME_DIR"},
        {{game, "--wat"}, "--wat"},
        {{game, "second"}, "second"},
        {{game, "--size"}, "--size"},
        {{game, "--size", "960"}, "WIDTHxHEIGHT"},
        {{game, "--size", "0x540"}, "WIDTHxHEIGHT"},
        {{game, "--size", "99999x540"}, "WIDTHxHEIGHT"},
        {{game, "--frames", "-1"}, "--frames"},
        {{game, "--seed", "1.5"}, "--seed"},
        {{game, "--fullscreen=3"}, "--fullscreen takes no value"},
        {{game, "--verbose=no"}, "--verbose takes no value"},
        {{path("absent")}, "cannot open the game folder"},
        {{path("game/Settings.TVR")}, "cannot open the game folder"},
        {{disk.path().string()}, "holds no game"},
        {{game, "--input", path("absent.txt")}, "cannot read the input script"},
        {{game, "--input", game}, "cannot read the input script"},
        {{game, "--input", script("wait 1\n\njump 3")}, "line 3: there is no step named \"jump\""},
        {{game, "--input", script("press Hyperdrive")}, "no key named \"Hyperdrive\""},
        {{game, "--input", script("hold Z")}, "FRAMES"},
        {{game, "--input", script("wait -1")}, "FRAMES"},
        {{game, "--input", script("wait 1 2")}, "unexpected \"2\""},
        {{game, "--input", script("click 5")}, "Y must be"},
        {{game, "--input", script("shot")}, "file name is missing"},
    };
    for (const auto& [arguments, about] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_NE(run(arguments), 0);
        expectOneLine(about);
        EXPECT_EQ(frames, 0);
    }
}

// The x11 driver is forced and DISPLAY removed, so no window can open even on a desktop. The
// process's own stderr must stay empty, since the one message belongs in the stream handed to
// runPlayer.
TEST_F(PlayerTest, WithoutADisplayItSaysSoAndNothingElse) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11"), display("DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    EXPECT_NE(run({path("game"), "--frames", "1"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    expectOneLine("no usable display");
}

TEST_F(PlayerTest, AnExceptionOrAnUnwritableShotFailsTheRun) {
    // The path treats a plain file as a folder, so the picture cannot be written there.
    EXPECT_NE(runHeadless({"--input", script("shot " + path("game/Settings.TVR/a.png"))}), 0);
    expectOneLine("Settings.TVR");
    // The line break in the exception's text must come out as a space, or the message would take
    // two lines.
    onUpdate = [] { throw std::out_of_range("two\nlines"); };
    EXPECT_NE(runHeadless({}), 0);
    expectOneLine("two lines");
}

// The seed "010" has to be read as decimal 10, not as octal 8. Arguments that start with a slash
// go to the game unchanged and in order, including the one with a comma and a space in it, even
// when options stand between them.
TEST_F(PlayerTest, OptionsReachTheHostAndSwitchesTheGame) {
    EXPECT_EQ(runHeadless({"/SkipLogo", "--size", "640x480", "--seed", "010", "--language", "French", "--frames", "3",
                           "/BattleTest a,b c", "--save-dir", path("saves")}),
              0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ((Point{options.width, options.height}), (Point{640, 480}));
    EXPECT_EQ(options.seed, 10u);
    EXPECT_EQ(options.language, "French");
    EXPECT_EQ(options.saveFolder, disk / "saves");
    EXPECT_EQ(options.gameArguments, (Arguments{"/SkipLogo", "/BattleTest a,b c"}));
}

// Both games sit in a folder called "game", so the save folder cannot depend on that last name
// alone. The path "other/../game/" is another spelling of the first game and must lead to the same
// saves.
TEST_F(PlayerTest, TheEnvironmentGivesTheLanguageAndASaveFolderForEachGame) {
    const ScopedVariable locale("LC_ALL", "ja_JP.UTF-8");
    disk.write("other/game/a.tvr", "");
    const auto saveFolderOf = [&](const char* game) {
        EXPECT_EQ(run({path(game), "--headless", "--frames", "1"}), 0);
        return options.saveFolder;
    };
    const auto folder = saveFolderOf("game");
    EXPECT_EQ(options.language, "Japanese");
    EXPECT_EQ(folder.parent_path(), disk / "data/tavek");
    EXPECT_EQ(saveFolderOf("other/../game/"), folder);
    EXPECT_NE(saveFolderOf("other/game"), folder);
}

// The same log line is written in both runs; only the switch decides whether it reaches the error
// stream.
TEST_F(PlayerTest, DiagnosticsShowOnlyWhenVerbose) {
    onUpdate = [] { Log::write("something is missing"); };
    runHeadless({"--frames", "1"});
    EXPECT_EQ(errors.str(), "");
    runHeadless({"--frames", "1", "--verbose"});
    EXPECT_EQ(errors.str(), "something is missing\n");
}

TEST_F(PlayerTest, LostAndUnwrittenSavesAreToldWithoutVerbose) {
    const auto setAside = [&](const char* folder, std::string_view damage, int number) {
        return fmt::format("The saved games in {} were damaged: {}; the damaged file is kept as "
                           "preferences.db.unreadable-{}\n",
                           path(folder), damage, number);
    };
    // This ordinary diagnostic is written in every frame, so its absence from the first result
    // shows that the report of damaged saves gets through without --verbose.
    onUpdate = [] { Log::write("something is missing"); };
    disk.write("saves/preferences.db", "no database");
    runHeadless({"--frames", "1", "--save-dir", path("saves")});
    EXPECT_EQ(errors.str(), setAside("saves", "nothing could be read", 1));
    // The store writes its line while the host is built, before the game runs.
    disk.write("saves/preferences.db", "no database");
    // The file set aside by the first run is still there, so this one is numbered 2.
    runHeadless({"--frames", "1", "--save-dir", path("saves"), "--verbose"});
    EXPECT_EQ(errors.str(), setAside("saves", "nothing could be read", 2) + "something is missing\n");

    // The game tells the store which of its keys are saved games, and their slots.
    {
        // The inner block ends the store's life before its file is read back and damaged.
        Host::Preferences store(path("slots"));
        store.set("savedata/Save_00.tvs", "game");
        store.set("savedata/Save_00.tvs.date", "date");
        ASSERT_TRUE(store.flush());
    }
    Bytes bytes = disk.read("slots/preferences.db");
    // The table's first page, after the file's own: the key's index names the slot whose game stood on it.
    ASSERT_GE(bytes.size(), 3 * 4096u);
    // Bytes 4096 to 8191 are cleared, the second page of the file. The key Save_00 is reported as
    // slot 1, since slots are told to the player counting from 1.
    std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, 0);
    disk.write("slots/preferences.db", bytes);
    runHeadless({"--frames", "1", "--save-dir", path("slots")});
    EXPECT_EQ(errors.str(), setAside("slots", "lost slot 1", 1));

    // A plain file stands where the save folder should be, so flush must return false and the
    // cause must be told, in one line only.
    disk.write("file", "in the way");
    onUpdate = [] {
        engine().preferences().set("savedata/Save_00.tvs", "game");
        EXPECT_FALSE(engine().preferences().flush());
    };
    runHeadless({"--frames", "1", "--save-dir", path("file")});
    const std::string told = fmt::format("Cannot write {}: ", path("file/preferences.db"));
    EXPECT_THAT(errors.str(), testing::StartsWith(told));
    EXPECT_THAT(errors.str().substr(told.size()), testing::HasSubstr("Not a directory")) << "the cause";
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1);
}

// Each frame adds one mark for the keys, followed by the pointer's position if it is held. "wait
// 2" gives "..", "press Z" gives "z." with its frame of release, and "hold 3" gives "sss.". "down"
// and "up" take no frame of their own, so the wait between them gives "zz", and the click gives
// ".(10,500)" and a last ".". The script's y of 40 is read back as 500.
TEST_F(PlayerTest, AScriptWorksKeysAndPointerFrameByFrameWithoutRendering) {
    std::string seen;
    onUpdate = [&] {
        const Host::InputState& input = engine().input();
        seen += input.isHeld(Host::Key::Z) ? "z" : input.isHeld(Host::Key::LeftShift) ? "s" : ".";
        if (input.isPointerHeld())
            seen += fmt::format("({},{})", input.pointer().x, input.pointer().y);
        // Capturing the scene in every frame must still leave hasRendered false.
        engine().display().captureScene();
        EXPECT_FALSE(engine().display().hasRendered());
    };
    const char* text =
        "# a comment\r\nwait 2  # another\r\npress Z\n  hold 3 Left Shift\ndown z\nwait 2\nup Z\nclick 10 40";
    EXPECT_EQ(runHeadless({"--input", script(text)}), 0);
    EXPECT_EQ(seen, "..z.sss.zz.(10,500).");
}

// A shot takes no frame: after "wait 7" the red is 7, and three frames later it is 10. The limit
// of 10 frames then ends the run before the last wait is over, so d.png is never written. The
// space in "a b.png" shows that a file name runs to the end of its line.
TEST_F(PlayerTest, ShotsShowTheLastFrameUntilTheFrameLimitEndsTheScript) {
    const std::string text =
        fmt::format("wait 7\nshot {0}/a b.png\nwait 3\nshot {0}/c.png\nwait 1\nshot {0}/d.png", path("out"));
    EXPECT_EQ(runHeadless({"--input", script(text), "--frames", "10", "--size", "64x48"}), 0);
    EXPECT_EQ(Host::decodePng(disk.read("out/a b.png")), Host::Bitmap(64, 48, {7, 0, 0}));
    EXPECT_EQ(Host::decodePng(disk.read("out/c.png")), Host::Bitmap(64, 48, {10, 0, 0}));
    EXPECT_FALSE(exists(disk / "out/d.png"));
}

// The shutdown comes in the first update, so exactly one frame is counted and the run still
// reports success.
TEST_F(PlayerTest, TheGameCanEndTheRun) {
    onUpdate = SharpQorBase::Task::shutdown;
    EXPECT_EQ(runHeadless({}), 0);
    EXPECT_EQ(frames, 1);
}

// Help goes to the output stream, and the status is 0 although the game folder is missing from the
// arguments.
TEST_F(PlayerTest, HelpNeedsNoGame) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(output.str(), HasSubstr("--save-dir"));
}

} // namespace
} // namespace Tavek::App
