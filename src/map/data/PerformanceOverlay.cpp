/*
 * Estimates the frame rate and writes it over the picture with the free memory and the number of
 * draw calls. countFrame expects one call per frame and renews the estimate after each run of 20,
 * while draw only shows the latest one.
 */
#include "map/data/PerformanceOverlay.h"

#include <fmt/format.h>

#include "platform/Entry.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/SpriteBatch.h"

namespace Tavek::Engine {

using SharpQor::Entry;
using SharpQorMath::Matrix4;

namespace {

constexpr int FRAMES_PER_ESTIMATE = 20;
constexpr int FONT_SIZE = 10;
constexpr Point TEXT_POSITION{10, 10};
constexpr SharpQorGfx::Color TEXT_COLOR{0, 1, 0, 1};
constexpr int DEPTH_RANGE = 100;

} // namespace

void PerformanceOverlay::countFrame() {
    elapsedSum += Entry::getFrameElapsed();
    if (++elapsedCount < FRAMES_PER_ESTIMATE)
        return;
    // Frames divided by the seconds they took: 20 frames in 0.4 seconds give 50.
    lastElapsed = FRAMES_PER_ESTIMATE / elapsedSum;
    elapsedSum = 0;
    elapsedCount = 0;
}

void PerformanceOverlay::draw(SharpQorGfx::Render& render) const {
    Matrix4 projection, view;
    render.getViewMatrix(projection, view);
    const Vector2 screen(Entry::getMainWindowWidth(), Entry::getMainWindowHeight());
    // Makes one unit equal one window pixel for the text. The render's own matrices were read
    // beforehand and are put back at the end, since later drawing depends on them.
    render.setViewMatrix(Matrix4::ortho(0, screen.x, 0, screen.y, -DEPTH_RANGE, DEPTH_RANGE), Matrix4::identity());

    auto text = std::make_shared<const std::string>(
        fmt::format("QORFPS(*est):{}\nMram Remain:{}%\nDraw Call:{}", lastElapsed,
                    Entry::getMramFreeSize() * 100 / Entry::getMramSize(), Entry::getDrawCallCount()));
    SharpQorGfx::SpriteBatch sprite;
    sprite.drawText(SharpQorGfx::Font::newSystemFont("Arial", FONT_SIZE), std::move(text), TEXT_POSITION, TEXT_COLOR);
    sprite.draw(&render);

    render.setViewMatrix(projection, view);
}

} // namespace Tavek::Engine
