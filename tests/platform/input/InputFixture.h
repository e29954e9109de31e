/*
 * Runs the real input code on simulated devices, one engine frame at a time. A test changes the
 * devices or the situation and then calls step, which has the engine run a frame with this fixture
 * as its entry; the keys and the drawn pad can be read afterwards. Time and situation reach the
 * input code through the GameLink overrides, so a test controls both by assigning the members.
 */
#pragma once

#include <gtest/gtest.h>

#include "host/input/InputState.h"
#include "host/render/Bitmap.h"
#include "host/render/Display.h"
#include "platform/GameLink.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/input/InputCore.h"
#include "platform/input/ResourceManager.h"
#include "platform/input/Touch.h"
#include "support/GameFolder.h"
#include "support/Pictures.h"

namespace Tavek::Engine {

/// A game that only reads its input and draws the pad, walking on a map whose camera is free. The pad's sheets have
/// cells of 160 and 64 pixels, each cell in a colour of its own.
class InputFixture : public testing::Test, protected GameLink, private Host::Entry {
protected:
    InputFixture() {
        game.files.write("VRCtrlParts.png", sheet(6, 160));
        game.files.write("VRCtrlPartsB.png", sheet(12, 64));
        game.open();
        install();
        Graphics::Initialize();
        ResourceManager::Image::initialize();
        Input::Initialize();
        Touch::Initialize();
    }

    // Neighbouring columns differ by 250 in blue, so a wrong cell is easy to tell. Red stays in
    // range up to column 12.
    static Color cellColor(int column) { return {250 - 20 * column, 20 * column, column % 2 * 250}; }
    static Host::InputState& devices() { return Host::engine().input(); }
    static Controller& controller() { return Input::sInstance->controller; }
    static Input::KeyStates held() { return Input::GetState(Input::DIRECT); }

    /// In screen pixels from the top left.
    static void touch(int finger, Point at) {
        // The device state counts y from the bottom: on a screen 540 high, 340 from the top
        // becomes 200.
        const Vector2 position(at.x, Host::engine().display().screenHeight() - at.y);
        devices().touch(finger, {position.x, position.y});
    }

    void step(int frames = 1) {
        while (frames-- > 0)
            Host::engine().runFrame(*this);
    }

    Testing::GameFolder game;
    PadSituation situation{.visibleVirtualPad = true, .map = PadSituation::MapState{}};
    float elapsed = 1.0f / 60;

private:
    static Bytes sheet(int columns, int cell) {
        Host::Bitmap image(columns * cell, cell);
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = cellColor(static_cast<int>(i) / cell % columns);
        return Host::encodePng(image);
    }

    float getElapsedTime() const override { return elapsed; }
    PadSituation padSituation() const override { return situation; }

    void update() override {
        Input::Update();
        Touch::Update();
        Input::Draw();
    }

    void repaint() override { SharpQorGfx::SpriteBatch::DrawAll(); }
};

} // namespace Tavek::Engine
