// The pictures and texts that a script puts on the screen. Their colours are packed as RGBA.

#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"

namespace Tavek::Engine {
namespace {

using PosType = ScriptRunner::Command::PosType;

constexpr float FADE_FRAMES = 30;
constexpr int NATURAL_ZOOM = 100;
constexpr int NO_EXPRESSION = -2;

Color colorOf(int32_t packed) {
    return Color::fromRgba(static_cast<uint32_t>(packed));
}

bool hasCoordinates(PosType mode) {
    return mode == PosType::CONSTANT || mode == PosType::VARIABLE;
}

} // namespace

Point ScriptRunner::positionAt(int32_t index, PosType mode) const {
    const Point given{intAt(index), intAt(index + 1)};
    return mode == PosType::VARIABLE ? Point{variable(given.x), variable(given.y)} : given;
}

Routine ScriptRunner::awaitPicture(int32_t slot) const {
    return waitWhile([this, slot] { return sprites().isMoving(slot); });
}

/// SPPICTURE: slot, image, zoom, colour, position mode, with coordinates x, y and expression, [1 to fade in].
Routine ScriptRunner::showPicture() {
    const int32_t slot = intAt(0);
    const int32_t zoom = intAt(2);
    const Color color = colorOf(intAt(3));
    const auto mode = operand(4).GetEnum<PosType>();
    if (mode == PosType::NO_MOVE) {
        sprites().ShowPicture(slot, guidAt(1), zoom, color, NO_EXPRESSION, true);
        return {};
    }

    const bool isPlaced = hasCoordinates(mode);
    const Point position = isPlaced ? positionAt(5, mode) : Point();
    const int32_t expression = isPlaced ? intAt(7) : 0;
    const bool fadesIn = intAt(isPlaced ? 8 : 5) == 1;
    if (expression == NO_EXPRESSION)
        return {};
    sprites().ShowPicture(slot, guidAt(1), zoom, fadesIn ? Colors::Transparent : color, expression, position.x,
                          position.y, false);
    if (!fadesIn)
        return {};
    sprites().Move(slot, zoom, FADE_FRAMES, color);
    return awaitPicture(slot);
}

/// SPTEXT: slot, text, zoom, colour, position mode, with coordinates x and y, alignment.
void ScriptRunner::showText() {
    using Alignment = SpriteManager::Alignment;
    const std::string text = scene->owner->replaceForFormat(textAt(1));
    const Color color = colorOf(intAt(3));
    const auto mode = operand(4).GetEnum<PosType>();
    if (mode == PosType::NO_MOVE) {
        sprites().ShowText(intAt(0), text, intAt(2), color, operand(5).GetEnum<Alignment>());
    } else if (hasCoordinates(mode)) {
        const Point position = positionAt(5, mode);
        sprites().ShowText(intAt(0), text, intAt(2), color, position.x, position.y, operand(7).GetEnum<Alignment>());
    }
}

/// SPMOVE: slot, zoom, time, unit, colour, position mode, x, y.
Routine ScriptRunner::movePicture() {
    const int32_t slot = intAt(0);
    const Color color = colorOf(intAt(4));
    const auto mode = operand(5).GetEnum<PosType>();
    if (mode == PosType::NO_MOVE) {
        sprites().Move(slot, intAt(1), framesAt(2), color);
    } else if (hasCoordinates(mode)) {
        const Point position = positionAt(6, mode);
        sprites().Move(slot, intAt(1), framesAt(2), color, position.x, position.y);
    }
    return awaitPicture(slot);
}

/// SPHIDE: slot, [1 to fade out].
Routine ScriptRunner::hidePicture() {
    const int32_t slot = intAt(0);
    if (intAt(1) == 1) {
        sprites().Move(slot, NATURAL_ZOOM, FADE_FRAMES, Colors::Transparent);
        co_await awaitPicture(slot);
    }
    sprites().Hide(slot);
}

} // namespace Tavek::Engine
