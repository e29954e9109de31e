/*
 * Turns the host's fingers, or its held pointer when no finger is down, into a table of points
 * that last from frame to frame. Each update matches fresh touches to known points by id, then
 * moves the states on, then counts the frames in a row that had a touch. Gadgets share the points,
 * so a known point is changed in place rather than replaced.
 */
#include "platform/input/pad/Touch.h"

#include <algorithm>

#include "core/Numbers.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/render/Display.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SpriteBatch.h"

namespace SharpQorIO {
namespace {

using SharpQorGfx::SpriteBatch;
using Tavek::Engine::Graphics;
using Tavek::Host::engine;

/// The screen less its black bars.
SharpQorMath::Vector2 contentSize() {
    const Tavek::Host::Display& display = engine().display();
    return {display.screenWidth() - 2 * SpriteBatch::offsetX, display.screenHeight() - 2 * SpriteBatch::offsetY};
}

// Position 400 across content 800 wide, on a canvas of 480, gives 240. The clamp pulls touches on
// the black bars back to 0 or to the full canvas length.
int rescale(double position, float contentLength, int canvasLength) {
    return std::clamp(Tavek::toInt(position * canvasLength / contentLength), 0, canvasLength);
}

// The host measures y from the bottom and the canvas from the top, hence the subtraction.
SharpQorMath::Vector2 toCanvas(Tavek::Host::ScreenPosition position) {
    const SharpQorMath::Vector2 content = contentSize();
    const int fromBottom = rescale(position.y - SpriteBatch::offsetY, content.y, Graphics::ScreenHeight());
    return {rescale(position.x - SpriteBatch::offsetX, content.x, Graphics::ScreenWidth()),
            Graphics::ScreenHeight() - fromBottom};
}

} // namespace

void Touch::update() {
    updatePoint();
    updateState();
    mDraggingFrames = isTouchPressed() ? mDraggingFrames + 1 : 0;
}

std::shared_ptr<Touch::Point> Touch::GetPoint(int id) const {
    const auto found = std::ranges::find(mPointList, id, &Point::Id);
    return found == mPointList.end() ? nullptr : *found;
}

bool Touch::isTouchPressedFromIndex(int index) {
    // Content without a size would make rescale divide by zero, so it counts as untouched.
    if (const SharpQorMath::Vector2 content = contentSize(); content.x <= 0 || content.y <= 0)
        return false;
    const Tavek::Host::InputState& input = engine().input();
    return input.touches().empty() ? index == 0 && input.isPointerHeld() : Tavek::isIndexOf(index, input.touches());
}

std::optional<Touch::Point> Touch::getPointFromIndex(int index) {
    if (!isTouchPressedFromIndex(index))
        return std::nullopt;
    const Tavek::Host::InputState& input = engine().input();
    if (input.touches().empty())
        return Point{.Id = 0, .Pos = toCanvas(input.pointer())};
    const Tavek::Host::Finger& finger = input.touches()[index];
    return Point{.Id = finger.id + 1, .Pos = toCanvas(finger.position)};
}

void Touch::updatePoint() {
    PointList continuing, added;
    for (int index = 0; const auto fresh = getPointFromIndex(index); ++index) {
        if (const auto known = GetPoint(fresh->Id)) {
            known->Pos = fresh->Pos;
            // Removing each match leaves only lifted fingers in the old table for the loop below.
            std::erase(mPointList, known);
            continuing.push_back(known);
        } else {
            added.push_back(std::make_shared<Point>(*fresh));
        }
    }
    for (const auto& lifted : mPointList)
        lifted->State = Point::StateEnum::Up;
    mPointList = std::move(continuing);
    mPointList.insert(mPointList.end(), added.begin(), added.end());
}

void Touch::updateState() {
    using enum Point::StateEnum;
    // New points arrive as None, so they turn Down in the update that adds them and Hold in the
    // next.
    for (const auto& point : mPointList)
        point->State = point->State == None ? Down : Hold;
}

} // namespace SharpQorIO
