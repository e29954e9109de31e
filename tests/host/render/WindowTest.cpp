/*
 * Runs the engine with a real window on a virtual desktop, drives it from outside with xdotool and
 * reads the desktop's pixels. SetUp finds the window by its title; after that, send issues a
 * command and soon runs frames until its effect shows, since input and resizing arrive some frames
 * later. The fixture is also the loop's entry, so its repaint draws each picture.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/FrameLoop.h"
#include "core/Text.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"
#include "support/VirtualDesktop.h"

namespace Tavek::Host {
namespace {

using Testing::outputOf;
using Testing::VirtualDesktop;

class WindowTest : public testing::Test, private Entry {
protected:
    // The search is repeated while frames run, until it names a window. Moving that to the
    // desktop's corner makes window and desktop positions equal.
    void SetUp() override {
        display.setTitle("A game's name");
        ASSERT_TRUE(soon([&] { return !(window = outputOf("xdotool search --name \"A game's name\"")).empty(); }));
        send("windowmove {0} 0 0 windowfocus --sync {0}");
    }

    /// Runs xdotool; "{0}" is the window.
    void send(std::string_view command) { outputOf("xdotool " + Text::formatAuthored(command, window)); }

    // Gives up after 600 frames. The condition is asked after each one, so a state that lasts a
    // single frame, such as a key's release, is not missed.
    bool soon(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600; ++frame)
            if (loop.wait(); condition())
                return true;
        return false;
    }

    /// The screen's top left quarter is red.
    void repaint() override {
        display.canvas().draw(Quad{red, {0, 0, display.screenWidth() / 2.0f, display.screenHeight() / 2.0f}});
    }

    // Declared first, so that the desktop is there before the engine opens its window and outlives
    // it.
    VirtualDesktop desktop;
    Engine host{{.width = 400, .height = 300, .headless = false}};
    Display& display = host.display();
    InputState& input = host.input();
    App::FrameLoop loop{host, *this};
    std::shared_ptr<Texture> red = std::make_shared<Texture>(1, 1, Colors::Red);
    std::string window;
};

TEST_F(WindowTest, RealKeysArrive) {
    send("keydown z");
    EXPECT_TRUE(soon([&] { return input.isHeld(Key::Z); }));
    send("keyup z");
    EXPECT_TRUE(soon([&] { return input.wasReleased(Key::Z); }));
    // Over before the next frame, and seen all the same.
    send("key Left");
    EXPECT_TRUE(soon([&] { return input.isHeld(Key::LeftArrow); }));
}

TEST_F(WindowTest, PictureAndPointerFollowAResizedWindowAtALowerResolution) {
    display.setResolution(200, 150);
    send("windowsize {0} 600 400");
    ASSERT_TRUE(soon([&] { return display.screenSize() == Point{300, 200}; }));
    // 400 / 200 sets a scale of 2, so the red quarter ends at (300, 200) on the desktop. The
    // pointer at (100, 40) becomes (50, 20) from the top, and 200 - 20 = 180 from the bottom.
    EXPECT_TRUE(soon([&] { return desktop.pixel(295, 195) == Colors::Red; }));
    EXPECT_NE(desktop.pixel(305, 195), Colors::Red);
    EXPECT_NE(desktop.pixel(295, 205), Colors::Red);

    send("mousemove 100 40 click 1");
    ASSERT_TRUE(soon([&] { return input.isPointerHeld(); }));
    EXPECT_NEAR(input.pointer().x, 50, 1);
    EXPECT_NEAR(input.pointer().y, 180, 1);
}

TEST_F(WindowTest, AnInterruptEndsTheRun) {
    std::raise(SIGINT);
    EXPECT_TRUE(soon([&] { return loop.isOver(); }));
}

TEST(Window, OpensQuietlyWithoutASoundCard) {
    const VirtualDesktop desktop;
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "no such card", true);
    testing::internal::CaptureStderr();
    const Engine host({.headless = false});
    unsetenv("AUDIODEV");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ALSA")));
}

} // namespace
} // namespace Tavek::Host
