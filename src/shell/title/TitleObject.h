#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Routine.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Engine {

using TitleScreen = Rom::GameSettings::TitleScreen;

/// Something on the title screen: where it is anchored, and how its animation shows it now. TitleDrawer owns them.
class TitleObjectBase {
public:
    /// Makes the routine that animates an object, one step a frame.
    using TitleObjectAnimation = Routine (*)(TitleObjectBase&);

    TitleObjectBase() = default;
    // A running routine points at its object.
    TitleObjectBase(const TitleObjectBase&) = delete;
    TitleObjectBase& operator=(const TitleObjectBase&) = delete;

    /// Null leaves the object still.
    void StartAnimation(TitleObjectAnimation animation);
    void RestartAnimation() { StartAnimation(CurrentAnimation); }
    void UpdateAnimation() { AnimationThread.step(); }
    void ResetAnimationValue();
    /// The position, moved by the slide-in offset.
    Vector2 CalcPositionAddAnimation(int screenWidth, int screenHeight) const;

    /// The anchor as a fraction of the render size.
    Vector2 viewport;
    /// The anchor in pixels, as last drawn.
    Vector2 position;
    /// The point of the object's box that lies on the anchor.
    TitleScreen::ContentAlignment origin{};

    /// Premultiplied.
    Color color = Colors::White;
    /// 1 is half a screen beyond the left or top edge, -1 beyond the right or bottom one.
    Vector2 animationOffset;
    Vector2 animationScale{1, 1};
    float animationFrameCount = 0;
    /// True during an entrance.
    bool isPlayAnimation = false;

private:
    TitleObjectAnimation CurrentAnimation = nullptr;
    Routine AnimationThread;
};

/// The logo's entrance and the cursor's endless loop; null for None and for a value that names none.
TitleObjectBase::TitleObjectAnimation entranceAnimation(TitleScreen::TitleAnimation kind);
TitleObjectBase::TitleObjectAnimation loopAnimation(TitleScreen::CursorAnimation kind);

} // namespace Tavek::Engine
