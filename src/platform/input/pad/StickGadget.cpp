/*
 * Turns a held touch into one of eight directions, or four, and a unit axis, and draws the knob
 * leaning that way. getTouchButton works out both results, and update places the knob after the
 * base has moved. An open message or choice centres the knob and keeps a disabled stick from
 * steering.
 */
#include "platform/input/pad/StickGadget.h"

#include <cmath>

#include "platform/GameLink.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/pad/ControllerVirtual.h"

namespace SharpQorIO {
namespace {

constexpr float fullTurn = 2 * Tavek::PI;
constexpr int directionCount = 8;
constexpr float walkTravel = 20;
constexpr float dashTravel = 40;

bool isTalking() {
    const auto map = Tavek::Engine::GameLink::current().padSituation().map;
    return map && (map->messageOpen || map->choicesOpen);
}

float wrap(float angle) {
    return angle > fullTurn ? angle - fullTurn : angle;
}

/// The direction of a canvas offset, in eighths of a turn from the right. It may come to a full turn.
int eighthsOf(Vector2 offset, bool fourWay) {
    const float sector = fourWay ? fullTurn / 4 : fullTurn / directionCount;
    // Half a sector is added so that each sector is centred on its direction. With eight sectors,
    // 10 degrees below right is 350, which becomes 372.5 and wraps to 12.5: sector 0, right.
    const float angle = wrap(wrap(std::atan2(-offset.y, offset.x) + fullTurn) + sector / 2);
    const auto sectorAt = [&](float shift) { return Tavek::toInt(std::floor((angle + shift) / sector)); };
    if (fourWay)
        return 2 * sectorAt(0);

    // The four main directions reach a quarter of a sector into their neighbours.
    for (const float shift : {0.0f, -sector / 4, sector / 4}) {
        // A touch 30 degrees above right becomes 52.5, which is sector 1, a diagonal. Shifted back
        // by 11.25 it is 41.25, sector 0, so it counts as right.
        if (const int candidate = sectorAt(shift); candidate % 2 == 0 && candidate < directionCount)
            return candidate;
    }
    return sectorAt(0);
}

} // namespace

StickGadget::Button StickGadget::getTouchButton() {
    // Cleared first, so that every early return leaves no lean behind.
    axis = {};
    if (!isTouch() || !canSteer())
        return Button::None;
    const std::optional<Vector2> offset = touchOffset(Tavek::Engine::Graphics::ScreenHeight());
    if (!offset)
        return Button::None;
    calculateAxix(*offset);
    // Relies on the directions being numbered anticlockwise from RIGHT. The remainder brings a
    // full turn, 8, back to RIGHT.
    return static_cast<Button>(Tavek::numberOf(Button::RIGHT) + eighthsOf(*offset, IsFourWay) % directionCount);
}

bool StickGadget::canSteer() const {
    // A stick that has finished fading to its disabled look still steers, for instance in menus,
    // unless a message or choice is open.
    return isShow() || (state() == State::Disable && !isTalking());
}

void StickGadget::calculateAxix(Vector2 offset) {
    // The y axis is flipped so that up is positive. The dead zone has already ruled out an offset
    // of zero length.
    axis = Vector2::normalize({offset.x, -offset.y});
}

void StickGadget::update() {
    ButtonGadget::update();
    const float travel = mController.getButton(ControllerVirtual::Button::DASH).isTouch() ? dashTravel : walkTravel;
    if (isTalking()) {
        mPosCenter = Pos();
        return;
    }
    // The knob fades out where it was left.
    if (state() != State::DisableMove)
        mPosCenter = Pos();
    const Vector2 shift = lean() * travel;
    mPosCenter += Vector3(shift.x, -shift.y, -1);
}

Vector2 StickGadget::lean() {
    // In eight-way use the knob follows the exact angle from the last getTouchButton call; in
    // four-way use it snaps to the reported direction.
    if (!IsFourWay)
        return axis;
    switch (getTouchButton()) {
    case Button::RIGHT: return {1, 0};
    case Button::UP: return {0, 1};
    case Button::LEFT: return {-1, 0};
    case Button::DOWN: return {0, -1};
    default: return {};
    }
}

void StickGadget::draw() const {
    ButtonGadget::draw();
    // Shares the base's current colour, so the two fade together.
    PadImage::draw(PartsCenter, mPosCenter, 0, mColorNow);
}

} // namespace SharpQorIO
