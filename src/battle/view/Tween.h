#pragma once

#include <cstdint>
#include <utility>

#include "core/Color.h"
#include "core/Geometry.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

enum class TweenStyle : int32_t {
    /// Every pass runs from the start value.
    Liner,
    /// Every other pass runs back.
    PingPong,
};

/// Moves a value to another over a number of frames, in one pass or several. Its owner updates it once a frame.
template <class T>
class TweenBase {
public:
    virtual ~TweenBase() = default;

    /// Starts `passes` passes of `frames` frames each, also while running.
    void Begin(T fromValue, T toValue, int frames, int passes = 1, TweenStyle style = TweenStyle::Liner) {
        tweenStyle = style;
        frameCount = 0;
        tweenCount = 0;
        tweenCountLimit = passes;
        duration = static_cast<float>(frames);
        from = fromValue;
        to = toValue;
        mIsPlayTween = true;
        mCurrentValue = fromValue;
    }

    /// The same from the present value.
    void Begin(T toValue, int frames, int passes, TweenStyle style) {
        Begin(mCurrentValue, toValue, frames, passes, style);
    }

    void Update() {
        if (!mIsPlayTween)
            return;
        frameCount += GameMain::getRelativeParam60FPS();
        if (frameCount >= duration)
            endPass();
        else
            show(GetTweenValue(frameCount / duration));
        mIsPlayTween = tweenCount < tweenCountLimit;
    }

    bool IsPlayTween() const { return mIsPlayTween; }
    T CurrentValue() const { return mCurrentValue; }

protected:
    /// The value at a fraction of the way from `from` to `to`.
    virtual T GetTweenValue(float parcent) const = 0;

    T from{};
    T to{};

private:
    // A style that is neither of the two only takes its time.
    void show(T value) {
        if (tweenStyle == TweenStyle::Liner || tweenStyle == TweenStyle::PingPong)
            mCurrentValue = value;
    }

    // What the frame ran past the end is dropped, not carried into the next pass.
    void endPass() {
        show(to);
        if (tweenStyle == TweenStyle::PingPong)
            std::swap(from, to);
        frameCount = 0;
        ++tweenCount;
    }

    TweenStyle tweenStyle = TweenStyle::Liner;
    float frameCount = 0;
    int tweenCount = 0;
    int tweenCountLimit = 0;
    float duration = 0;
    bool mIsPlayTween = false;
    T mCurrentValue{};
};

class TweenFloat final : public TweenBase<float> {
    float GetTweenValue(float parcent) const override;
};

class TweenVector2 final : public TweenBase<Vector2> {
    Vector2 GetTweenValue(float parcent) const override;
};

class TweenColor final : public TweenBase<Color> {
    Color GetTweenValue(float parcent) const override;
};

} // namespace Tavek::Engine
