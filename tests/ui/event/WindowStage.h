#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "host/Entry.h"
#include "support/Pictures.h"
#include "support/TestGame.h"
#include "support/TestHost.h"
#include "ui/event/ChoicesWindow.h"
#include "ui/event/InputStringWindow.h"
#include "ui/event/ItemTrashController.h"
#include "ui/event/MessageWindow.h"
#include "ui/event/MoneyWindow.h"
#include "ui/event/ShopWindow.h"
#include "ui/event/ToastWindow.h"

namespace Tavek::Testing {

/// The event windows of a started game, stepped and drawn in the map scene's order, without a scene.
class WindowStage final : public Host::Entry, public Engine::ControlLock {
public:
    explicit WindowStage(Engine::GameMain& game);

    void LockControl() override { ++locks; }
    void UnlockControl() override { --locks; }

    int locks = 0;
    Engine::WindowParamSet res;
    Engine::MessageWindow message{res, *this};
    Engine::ChoicesWindow choices{res, *this, message};
    Engine::MoneyWindow money{res};
    Engine::ToastWindow toast{res};
    Engine::ShopWindow shop{res, choices, money, toast};
    Engine::InputStringWindow nameEntry{res};
    Engine::ItemTrashController trash{res, *this};
    App::FrameLoop loop;

private:
    void update() override;
    void repaint() override;
};

/// Author the game, then `start`. Its skins have margins of 8.
class EventWindowTest : public testing::Test {
protected:
    static constexpr Host::Key DECIDE = Host::Key::Return, CANCEL = Host::Key::X;
    static constexpr Host::Key UP = Host::Key::UpArrow, DOWN = Host::Key::DownArrow;
    static constexpr Host::Key LEFT = Host::Key::LeftArrow, RIGHT = Host::Key::RightArrow;

    EventWindowTest();
    void start();

    void step(int frames = 1) { stage->loop.wait(frames); }
    /// Gives the number of frames run, and throws when they are too many.
    int stepUntil(const std::function<bool()>& done);
    void press(std::initializer_list<Host::Key> keys);
    void click(Point position) { stage->loop.click(position); }
    /// The pointer stays down until `releasePointer`.
    void holdPointer(Point position, int frames = 1);
    void releasePointer();
    /// Whether a system sound has started since this or `silence` was last called.
    static bool heard(int sound);
    static void silence();
    /// Where the last frame shows anything.
    Rectangle drawnArea();

    TestGame game;
    std::optional<WindowStage> stage;
};

} // namespace Tavek::Testing
