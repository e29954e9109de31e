/*
 * Supplies the coroutines that fade, scale or slide a title object, and picks one for a setting.
 * They share the object's animationFrameCount: passFrame advances it, poses derive their progress
 * from it, and it must be 0 when a routine starts. Entrances hold isPlayAnimation true until they
 * finish, which TitleDrawer waits for; loops do not finish and leave the flag alone.
 */
#include <functional>

#include "shell/GameMain.h"
#include "shell/title/TitleObject.h"

namespace Tavek::Engine {
namespace {

constexpr float FADE_IN_FRAMES = 60;
constexpr float SLIDE_IN_FRAMES = 90;

constexpr float POP_UP_GROW_FRAMES = 16;
constexpr float POP_UP_SETTLE_FRAMES = 6;
// The flag stays up through the rest, so the logo stands still for this long before the choices
// appear.
constexpr float POP_UP_REST_FRAMES = 60;
constexpr float POP_UP_START_SCALE = 0.5f;
constexpr float POP_UP_PEAK_SCALE = 1.2f;

// Each is half a cycle.
constexpr float FLASH_FRAMES = 30;
constexpr float BLINK_FRAMES = 60;
constexpr float PAN_FRAMES = 20;
constexpr float PAN_SCALE = 1.2f;

/// Sets an object's look from how far its animation has come: 0 at the start, 1 at the end.
using Pose = std::function<void(float progress)>;

void setOpacity(TitleObjectBase& object, float from, float to, float progress) {
    const int value = toInt(mix(from * 255, to * 255, progress));
    // The colour is premultiplied, so white fades in all four channels: an opacity of 0.2 gives 51
    // in each.
    object.color = {value, value, value, value};
}

void setScale(TitleObjectBase& object, float scale) {
    object.animationScale = {scale, scale};
}

/// Ends the object's frame.
Routine::Pause passFrame(TitleObjectBase& object) {
    object.animationFrameCount += GameMain::getRelativeParam60FPS();
    return Routine::nextFrame();
}

/// Poses the object until the time is up, and leaves it at rest.
Routine Animation(TitleObjectBase& object, float frames, Pose pose) {
    object.isPlayAnimation = true;
    // Progress 1 is not posed here; the reset below supplies the final look, so a pose used with
    // this must end at rest.
    while (object.animationFrameCount < frames) {
        pose(object.animationFrameCount / frames);
        co_await passFrame(object);
    }
    object.isPlayAnimation = false;
    object.ResetAnimationValue();
}

/// Swings from the first value to the second and back, for ever.
Routine AnimationLoop(TitleObjectBase& object, float frames, float from, float to,
                      void (*pose)(TitleObjectBase&, float from, float to, float progress)) {
    for (;;) {
        // Swapping the ends turns the direction round, so a fade over 60 frames takes 120 for a
        // full cycle. Frames beyond the limit are dropped.
        if (object.animationFrameCount >= frames) {
            std::swap(from, to);
            object.animationFrameCount = 0;
        }
        pose(object, from, to, object.animationFrameCount / frames);
        co_await passFrame(object);
    }
}

/// A stretch whose last pose is at or past its end; the next one counts from that frame.
Routine phase(TitleObjectBase& object, float frames, Pose pose) {
    for (bool last = false; !last;) {
        pose(object.animationFrameCount / frames);
        last = object.animationFrameCount >= frames;
        // Cleared before passFrame, so the last pose also counts as frame 0 of the next stretch:
        // at one count a frame, growing ends at 16 and settling begins at 1 of 6.
        if (last)
            object.animationFrameCount = 0;
        co_await passFrame(object);
    }
}

Routine AnimationFadeIn(TitleObjectBase& object) {
    // This function returns at once while the routine lives on. That works because the routine
    // holds its own copy of the pose, and the capture refers to the object itself.
    return Animation(object, FADE_IN_FRAMES, [&](float progress) { setOpacity(object, 0, 1, progress); });
}

Routine AnimationPopUp(TitleObjectBase& object) {
    const Pose grow = [&](float progress) {
        setScale(object, mix(POP_UP_START_SCALE, POP_UP_PEAK_SCALE, progress));
        setOpacity(object, 0, 1, progress);
    };
    // Sets no opacity, so the logo keeps what the last growing pose gave it.
    const Pose settle = [&](float progress) { setScale(object, mix(POP_UP_PEAK_SCALE, 1, progress)); };
    const Pose rest = [&](float) { setScale(object, 1); };

    // Needed here because phase does not raise the flag; without it the drawer would take the
    // entrance as over after the first step.
    object.isPlayAnimation = true;
    co_await phase(object, POP_UP_GROW_FRAMES, grow);
    co_await phase(object, POP_UP_SETTLE_FRAMES, settle);
    co_await Animation(object, POP_UP_REST_FRAMES, rest);
}

template <int X, int Y>
Routine AnimationSlideIn(TitleObjectBase& object) {
    return Animation(object, SLIDE_IN_FRAMES, [&](float progress) {
        // X and Y are the starting offset, which shrinks to zero: <0, 1> begins half a screen
        // above the top edge.
        object.animationOffset = Vector2::lerp({X, Y}, {}, progress);
    });
}

// With the progress fixed at 0 the opacity stays at the starting value of each half: 30 frames
// visible, then 30 invisible.
Routine AnimationLoopFlash(TitleObjectBase& object) {
    return AnimationLoop(object, FLASH_FRAMES, 1, 0,
                         [](TitleObjectBase& cursor, float from, float to, float) { setOpacity(cursor, from, to, 0); });
}

Routine AnimationLoopFade(TitleObjectBase& object) {
    return AnimationLoop(object, BLINK_FRAMES, 1, 0, setOpacity);
}

Routine AnimationLoopPan(TitleObjectBase& object) {
    return AnimationLoop(object, PAN_FRAMES, 1, PAN_SCALE,
                         [](TitleObjectBase& cursor, float from, float to, float progress) {
                             setScale(cursor, mix(from, to, progress));
                         });
}

} // namespace

TitleObjectBase::TitleObjectAnimation entranceAnimation(TitleScreen::TitleAnimation kind) {
    using enum TitleScreen::TitleAnimation;
    switch (kind) {
    case FadeIn: return AnimationFadeIn;
    case PopUp: return AnimationPopUp;
    case SlideInFromTop: return AnimationSlideIn<0, 1>;
    case SlideInFromBottom: return AnimationSlideIn<0, -1>;
    case SlideInFromLeft: return AnimationSlideIn<1, 0>;
    case SlideInFromRight: return AnimationSlideIn<-1, 0>;
    default: return nullptr;
    }
}

TitleObjectBase::TitleObjectAnimation loopAnimation(TitleScreen::CursorAnimation kind) {
    using enum TitleScreen::CursorAnimation;
    switch (kind) {
    case Flash: return AnimationLoopFlash;
    // Blink fades gradually, while Flash switches between on and off.
    case Blink: return AnimationLoopFade;
    case Pan: return AnimationLoopPan;
    default: return nullptr;
    }
}

} // namespace Tavek::Engine
