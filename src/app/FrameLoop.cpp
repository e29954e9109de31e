/*
 * Advances the engine frame by frame, for a script or until the end. Frames run only in wait,
 * which first checks for the end, keeps the pace unless headless, and then counts the frame
 * against the limit. press and click change the input and let wait run the frames that see it.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"

namespace Tavek::App {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Host::Clock::TICKS_PER_SECOND>>;

constexpr int64_t FRAME_TICKS = Host::Clock::TICKS_PER_SECOND / 60;

} // namespace

FrameLoop::FrameLoop(Host::Engine& engine, Host::Entry& entry, std::optional<int64_t> frameLimit)
    : mEngine(engine), mEntry(entry), mFramesLeft(frameLimit) {}

bool FrameLoop::isOver() const {
    // Without a limit the optional is empty, which never equals 0.
    return mFramesLeft == 0 || mEngine.display().closeRequested();
}

void FrameLoop::runToEnd() {
    while (!isOver())
        wait();
}

bool FrameLoop::wait(int64_t frames) {
    for (; frames > 0; --frames) {
        if (isOver())
            return false;
        if (!mEngine.options().headless)
            pace();
        mEngine.runFrame(mEntry);
        if (mFramesLeft)
            --*mFramesLeft;
    }
    return true;
}

// Frames keep to a fixed beat, so oversleeping does not add up; after a stall the beat restarts instead of catching up.
void FrameLoop::pace() {
    // With frames of 100 ticks and one due at 500, a call at 480 sleeps for 20 and sets 600; a
    // call at 900 does not sleep and sets 900.
    const int64_t now = mEngine.clock().ticks();
    std::this_thread::sleep_for(Ticks(mNextFrameTime - now));
    mNextFrameTime = std::max(mNextFrameTime + FRAME_TICKS, now);
}

void FrameLoop::setKey(Host::Key key, bool down) {
    mEngine.input().setKey(key, down);
}

bool FrameLoop::press(Host::Key key, int64_t frames) {
    setKey(key, true);
    wait(frames);
    setKey(key, false);
    return wait();
}

bool FrameLoop::click(Point position) {
    const Host::Display& display = mEngine.display();
    const Vector2 onScreen = display.toScreen({static_cast<float>(position.x), static_cast<float>(position.y)});
    Host::InputState& input = mEngine.input();
    // The height is flipped for the pointer: 100 on a screen 540 high becomes 440.
    input.movePointer({onScreen.x, display.screenHeight() - onScreen.y});
    input.setPointerButton(true);
    wait();
    input.setPointerButton(false);
    return wait();
}

} // namespace Tavek::App
