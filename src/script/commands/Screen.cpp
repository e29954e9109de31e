// Tinting, shaking and flashing the whole screen.

#include <algorithm>
#include <array>

#include "host/scene/Camera.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Render.h"
#include "script/ScriptRunner.h"
#include "script/commands/Timing.h"

namespace Tavek::Engine {
namespace {

constexpr std::array SHAKE_STRENGTHS{1, 4, 7};
constexpr std::array SHAKE_DIRECTIONS{Vector2{1, 0}, Vector2{-0.7f, -0.7f}, Vector2{0, 1}, Vector2{0.7f, -0.7f}};
constexpr int FRAMES_PER_SHAKE_DIRECTION = 3;
/// How far a shake of strength 1 moves the picture, in clip space.
constexpr float SHAKE_UNIT = 0.01f;

/// Runs down by the frames that pass.
struct Countdown {
    explicit Countdown(float frames) : total(frames), rest(frames) {}

    void tick() { rest -= GameMain::getRelativeParam60FPS(); }
    /// From 1 down to 0.
    float shareLeft() const { return rest > 0 ? rest / total : 0; }

    float total;
    float rest;
};

void shakeForHost(std::optional<Vector2> offset) {
    Host::Camera* camera = SharpQorGfx::Render::mainCamera();
    if (!camera)
        return;
    camera->resetProjectionMatrix();
    if (offset)
        camera->setProjectionMatrix(Host::Matrix::translation({offset->x, offset->y, 0}) * camera->projectionMatrix());
}

} // namespace

struct ScriptRunner::ScreenAnimation {
    /// Shows one frame; false when that was the last.
    std::function<bool(MapScene&)> step;
    /// Leaves the screen as it is to stay. The scene is null when the animation has outlived it.
    std::function<void(MapScene*)> finish;
};

/// SCREEN: kind, time, unit, RGBA colour or strength.
Routine ScriptRunner::FuncScreenEffect() {
    const float frames = framesAt(1);
    switch (operand(0).GetEnum<Command::ScreenEffectType>()) {
    case Command::ScreenEffectType::FADE_IN: return FuncScreenColor(Colors::Black, Colors::Transparent, frames, false);
    case Command::ScreenEffectType::FADE_OUT: return FuncScreenColor(Colors::Transparent, Colors::Black, frames, false);
    case Command::ScreenEffectType::COLOR_CHANGE:
        return FuncScreenColor(scene->GetNowScreenColor(), Color::fromRgba(static_cast<uint32_t>(intAt(3))), frames,
                               false);
    case Command::ScreenEffectType::SHAKE: return FuncScreenShake(intAt(3), frames, false);
    default: return {};
    }
}

/// SCREEN_FADE: milliseconds, out rather than in, wait for it.
Routine ScriptRunner::fadeScreen() {
    const Color target = flagAt(1) ? Colors::Black : Colors::Transparent;
    return FuncScreenColor(scene->GetNowScreenColor(), target, toWholeFrames(intAt(0)), !flagAt(2));
}

/// SCREEN_COLOR: milliseconds, ARGB colour, wait for it.
Routine ScriptRunner::tintScreen() {
    const Color target = Color::fromArgb(static_cast<uint32_t>(intAt(1))).premultiplied();
    return FuncScreenColor(scene->GetNowScreenColor(), target, toWholeFrames(intAt(0)), !flagAt(2));
}

/// SCREEN_SHAKE: milliseconds, one of three levels or else the strength, wait for it.
Routine ScriptRunner::shakeScreen() {
    const int32_t level = intAt(1);
    const int32_t force = isIndexOf(level, SHAKE_STRENGTHS) ? SHAKE_STRENGTHS[static_cast<size_t>(level)] : level;
    return FuncScreenShake(force, toWholeFrames(intAt(0)), !flagAt(2));
}

Routine ScriptRunner::FuncScreenColor(Color now, Color target, float frames, bool async) {
    const auto step = [=, time = Countdown(frames)](MapScene& tinted) mutable {
        time.tick();
        tinted.SetScreenColor(blend(target, now, time.shareLeft()));
        return time.rest >= 0;
    };
    const auto finish = [target](MapScene* tinted) {
        if (tinted)
            tinted->SetScreenColor(target);
    };
    return animateScreen({step, finish}, async);
}

Routine ScriptRunner::FuncScreenShake(int32_t force, float frames, bool async) {
    const auto step = [force, time = Countdown(frames)](MapScene& shaken) mutable {
        time.tick();
        if (time.rest <= 0)
            return false;
        const auto phase = static_cast<size_t>(toInt(time.rest) / FRAMES_PER_SHAKE_DIRECTION);
        const Vector2 offset =
            SHAKE_DIRECTIONS[phase % SHAKE_DIRECTIONS.size()] * static_cast<float>(force) * SHAKE_UNIT;
        shaken.setShakeValue(offset);
        shakeForHost(offset);
        return true;
    };
    const auto finish = [](MapScene* shaken) {
        if (shaken)
            shaken->setShakeValue({});
        shakeForHost(std::nullopt);
    };
    return animateScreen({step, finish}, async);
}

/// SCREEN_FLASH: milliseconds. It is white at half time.
Routine ScriptRunner::FuncScreenFlash() {
    const auto step = [time = Countdown(toWholeFrames(intAt(0)))](MapScene& lit) mutable {
        time.tick();
        const float level = std::min(2 * time.shareLeft(), 2 - 2 * time.shareLeft());
        lit.SetScreenColor(Color::fromFloats(level, level, level, level));
        return time.rest >= 0;
    };
    return animateScreen({step, [](MapScene* lit) { lit->SetScreenColor(Colors::Transparent); }}, false);
}

/// With `async` the script goes on, and so does the animation, whatever becomes of the runner.
Routine ScriptRunner::animateScreen(ScreenAnimation animation, bool async) {
    const FinalizerId finish = addFinalizer([this, action = animation.finish] { action(scene); });
    if (!async) {
        co_await waitWhile([&] { return animation.step(*scene); });
        executeFinalizer(finish);
        co_return;
    }
    scene->owner->pushTask([animation, finish, weakScene = scene->weak_from_this(), weakRunner = weak_from_this()] {
        const std::shared_ptr<MapScene> shown = weakScene.lock();
        if (shown && animation.step(*shown))
            return true;
        if (const std::shared_ptr<ScriptRunner> runner = weakRunner.lock())
            runner->takeFinalizer(finish);
        animation.finish(shown.get());
        return false;
    });
}

} // namespace Tavek::Engine
