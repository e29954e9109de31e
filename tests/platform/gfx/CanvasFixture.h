/*
 * Gives graphics tests a running host with two known images, and reads back the sprite batch's
 * static draw list, so that tests can compare what would be drawn.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteBatch.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tavek::Testing {

/// A host whose game has "sheet.png", 200 x 64, and "frame.png", 50 x 40.
class CanvasFixture : public testing::Test {
protected:
    using DrawCall = SharpQorGfx::SpriteBatch::DrawCall;

    /// Empties the draw list.
    static std::vector<DrawCall> takeCalls() { return std::exchange(SharpQorGfx::SpriteBatch::drawCalls, {}); }

    // Goes through takeCalls, so it empties the list too, and reduces the areas to whole numbers.
    static std::vector<Rectangle> takeDestinations() {
        std::vector<Rectangle> areas;
        for (const DrawCall& call : takeCalls())
            areas.push_back({toInt(call.dest.x), toInt(call.dest.y), toInt(call.dest.width), toInt(call.dest.height)});
        return areas;
    }

    // Has to be declared before the host, whose initializer writes the images into this folder.
    TempFolder game;
    TestHost host{withImages()};

private:
    Host::Options withImages() const {
        Host::savePng({200, 64, Colors::Red}, game / "sheet.png");
        Host::savePng({50, 40, Colors::Blue}, game / "frame.png");
        return {.gameFolder = game.path()};
    }
};

} // namespace Tavek::Testing
