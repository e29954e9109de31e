/*
 * Puts the event windows on one stage and runs them a frame at a time, with helpers that feed in
 * keys and the pointer and read back sound and picture. A test first changes settings and records,
 * then calls `start`, which builds the windows on the running game. From there each step is one
 * sixtieth of a second.
 */
#include "WindowStage.h"

#include "database/resource/Se.h"
#include "host/input/InputState.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "platform/input/Touch.h"
#include "sample/Settings.h"
#include "shell/HostEntry.h"

namespace Tavek::Testing {

using namespace Engine;

WindowStage::WindowStage(GameMain& game) : res(game), loop(Host::engine(), *this) {}

void WindowStage::update() {
    GameMain::setElapsedTime(1.0f / 60);
    // Input is read before the windows update, so they react to a key in the frame in which it
    // goes down.
    Input::Update();
    Touch::Update();

    toast.Update();
    // A visible toast holds up the other windows, which are still drawn beneath or around it.
    if (!toast.isVisible()) {
        shop.Update();
        choices.Update();
        // The flag is taken after the choices have updated and before the message does, so the
        // message window stays open under choices that are still active.
        message.SetKeepWindowFlag(choices.IsActive());
        message.Update();
        money.Update();
        nameEntry.Update();
        trash.update();
    }
    message.Draw();
    choices.Draw();
    money.Draw();
    shop.Draw();
    toast.Draw();
    nameEntry.Draw();
    trash.draw();
}

void WindowStage::repaint() {
    HostEntry::self()->repaint();
}

EventWindowTest::EventWindowTest() {
    Rom::GameSettings& settings = game.settings;
    Sample::setTexts(settings, Sample::Language::English);
    // Each system sound gets its own file, so `heard` can tell one from another.
    int count = 0;
    for (Guid* sound : {&settings.seDecide, &settings.seCancel, &settings.seSelect, &settings.seBuy, &settings.seItem,
                        &settings.seTextInput, &settings.seTextDelete})
        *sound = game.addSound<Resource::Se>("system" + std::to_string(count++), 2).guId;
}

void EventWindowTest::start() {
    // The old windows refer to the running game, so they go before it is started anew.
    stage.reset();
    game.start();
    stage.emplace(game.main());
}

int EventWindowTest::stepUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so 0 means it held already. The cap turns a
    // wait that would never end into a failure.
    for (int frames = 0; frames < 1000; ++frames, step()) {
        if (done())
            return frames;
    }
    throw std::runtime_error("the windows did not get there");
}

void EventWindowTest::press(std::initializer_list<Host::Key> keys) {
    for (const Host::Key key : keys)
        stage->loop.press(key);
}

void EventWindowTest::holdPointer(Point position, int frames) {
    // The host counts y from the bottom, so 170 becomes 370 on a screen 540 high. The button stays
    // down, and a second call drags.
    game.host().input().movePointer(
        {static_cast<float>(position.x), static_cast<float>(Graphics::ScreenHeight() - position.y)});
    game.host().input().setPointerButton(true);
    step(frames);
}

void EventWindowTest::releasePointer() {
    game.host().input().setPointerButton(false);
    step();
}

bool EventWindowTest::heard(int sound) {
    const bool playing = Audio::IsSePlaying(sound);
    // Stopping the sounds keeps this one from answering for the next check.
    silence();
    return playing;
}

void EventWindowTest::silence() {
    Audio::StopAllSound();
}

Rectangle EventWindowTest::drawnArea() {
    const Host::Bitmap picture = game.picture();
    // The bottom left pixel serves as the background colour, so no window may cover that corner.
    return boundsOf(picture, farFrom(picture.at(0, picture.height - 1)));
}

} // namespace Tavek::Testing
