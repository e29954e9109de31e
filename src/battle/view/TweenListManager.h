#pragma once

#include <vector>

#include "battle/view/Tween.h"

namespace Tavek::Engine {

/// Plays a queue of tweens one after another: Clear, Add, Begin, then Update once a frame.
template <class T, class TweenClass>
class TweenListManager {
public:
    void Add(T fromValue, T toValue, int frames, int passes = 1, TweenStyle style = TweenStyle::Liner) {
        mQueue.push_back({fromValue, toValue, frames, passes, style});
    }

    /// The value stays as it is; the next Update reports the end.
    void Clear() { mQueue.clear(); }

    void Begin() {
        if (mQueue.empty())
            return;
        const Entry& next = mQueue.front();
        tween.Begin(next.from, next.to, next.frames, next.passes, next.style);
        mIsPlayTween = true;
    }

    void Update() {
        if (mQueue.empty()) {
            mIsPlayTween = false;
            return;
        }
        tween.Update();
        mIsPlayTween = tween.IsPlayTween();
        if (!mIsPlayTween) {
            mQueue.erase(mQueue.begin());
            Begin();
        }
    }

    bool IsPlayTween() const { return mIsPlayTween; }
    T CurrentValue() const { return tween.CurrentValue(); }

private:
    struct Entry {
        T from;
        T to;
        int frames;
        int passes;
        TweenStyle style;
    };

    TweenClass tween;
    /// The first entry is the one that plays.
    std::vector<Entry> mQueue;
    bool mIsPlayTween = false;
};

} // namespace Tavek::Engine
