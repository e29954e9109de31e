/*
 * Glides sprites from pose to pose and draws them as picture, text or rectangle. SetAnim records
 * the present and the target pose, each Update blends now between them by the share of frames that
 * has passed, and the Draw methods read only now. A glide therefore advances only as often as
 * Update is called.
 */
#include "script/SpriteDef.h"

#include <algorithm>

#include "platform/gfx/Graphics.h"
#include "script/commands/Timing.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

using Alignment = TextDrawer::HorizontalAlignment;

/// A slow frame skips no more than this of a glide.
constexpr float MAX_FRAMES_PER_STEP = 3;
/// The length of a glide that is to arrive at once.
constexpr float INSTANT = 0.01f;
/// On a text's clock, long after its last character has appeared.
constexpr float FULLY_REVEALED = 32767;

int blendCoordinate(int from, int to, float t) {
    // Rounding would make a coordinate that stays the same tremble.
    return from == to ? from : toInt(blend(static_cast<float>(from), static_cast<float>(to), t));
}

/// Where something starts that is `length` long and has its centre at `center`.
int startOf(int center, int64_t length) {
    // Worked out in 64 bits and then clamped, so that an extreme position does not wrap around.
    return clampToInt(center - length / 2);
}

} // namespace

void SpriteDef::SetAnim(const Pose& target, float frames) {
    // Starting from the present pose lets a new glide take over from an unfinished one without a
    // jump.
    start = now;
    end = target;
    nowFrame = 0;
    // A length of 0 would equal nowFrame, and Update would return before it reached the target.
    endFrame = frames == 0 ? INSTANT : frames;
    visible = true;
    if (frames == 0)
        Update();
}

void SpriteDef::Update() {
    if (!visible || nowFrame == endFrame)
        return;
    // Capping at endFrame makes the equality test above reliable and lets t end at exactly 1. At
    // frame 8 of 10, a step of 5 is cut to 3, and the sum of 11 to 10.
    nowFrame = std::min(nowFrame + std::min(GameMain::getRelativeParam60FPS(), MAX_FRAMES_PER_STEP), endFrame);
    const float t = nowFrame / endFrame;
    now.position = {blendCoordinate(start.position.x, end.position.x, t),
                    blendCoordinate(start.position.y, end.position.y, t)};
    now.scale = {blend(start.scale.x, end.scale.x, t), blend(start.scale.y, end.scale.y, t)};
    now.color = blend(start.color, end.color, t);
}

void SpriteDef::Hide() {
    visible = false;
    // With both counters equal, isMoving is false and finalPose gives the pose reached so far, not
    // the abandoned target.
    nowFrame = endFrame;
}

PictureSprite::PictureSprite(const std::string& path) {
    if (path.empty())
        return;
    image = ImageHandle::load(path);
    size = {Graphics::GetImageWidth(image), Graphics::GetImageHeight(image)};
}

void PictureSprite::Draw() const {
    if (size.x == 0)
        return;
    const int width = toInt(static_cast<float>(size.x) * now.scale.x);
    const int height = toInt(static_cast<float>(size.y) * now.scale.y);
    // Placed by its corner, a picture still grows about its centre.
    const Point anchored = centerBase ? Point() : size;
    // A picture 100 wide, placed by its corner at x 50 and drawn at zoom 200, starts at 50 - (200
    // - 100) / 2 = 0, so its centre stays at 100. With centerBase it starts at 50 - 200 / 2 = -50.
    const Rectangle area{startOf(now.position.x, int64_t{width} - anchored.x),
                         startOf(now.position.y, int64_t{height} - anchored.y), width, height};
    Graphics::DrawImage(image, area, {0, 0, size.x, size.y}, now.color);
}

TextSprite::TextSprite(const std::string& text, Alignment textAlign) : alignment(textAlign) {
    entry.text = text;
    entry.separateByCommands(1, Colors::White);
    // Sets the clock past the end of the last part, so the whole text shows from the first Draw.
    // There has to be at least one part here.
    entry.time = std::max(FULLY_REVEALED, entry.parts.back().endTime);
    Vector2 extent;
    for (int line = 0; line < entry.lineCount(); ++line) {
        const Vector2 lineSize = lineSizes.emplace_back(entry.measureString(textDrawer, line));
        extent = {std::max(extent.x, lineSize.x), extent.y + lineSize.y};
    }
    size = {toInt(extent.x), toInt(extent.y)};
}

void TextSprite::Draw() const {
    const float shareLeftOfPosition = alignment == Alignment::Right ? 1 : alignment == Alignment::Center ? 0.5f : 0;
    const float scale = now.scale.x;
    auto y = static_cast<float>(alignment == Alignment::Center ? startOf(now.position.y, size.y) : now.position.y);
    for (int line = 0; const Vector2 lineSize : lineSizes) {
        // Each line is aligned by its own width: a centred line of 80 at scale 2 and position 200
        // starts at 200 - 80 * 2 * 0.5 = 120.
        const float x = static_cast<float>(now.position.x) - lineSize.x * scale * shareLeftOfPosition;
        entry.drawStringWithCommands(textDrawer, {x, y}, line++, scale, now.color.a / 255.0f);
        y += lineSize.y * scale;
    }
}

void RectSprite::Draw() const {
    const int width = toInt(now.scale.x);
    const int height = toInt(now.scale.y);
    // The pose's colour tints the rectangle's own, channel by channel: 255 leaves a channel as it
    // is, and 128 turns 200 into 100.
    const Color color(origColor.r * now.color.r / 255, origColor.g * now.color.g / 255, origColor.b * now.color.b / 255,
                      origColor.a * now.color.a / 255);
    Graphics::DrawFillRect(startOf(now.position.x, width), startOf(now.position.y, height), width, height, color);
}

} // namespace Tavek::Engine
