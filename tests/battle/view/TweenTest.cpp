/*
 * Checks tweens by the list of values they give, one for each update. play() updates a tween until
 * it says that it has stopped, or until 100 values are there, which ends the loop for one that
 * never stops. The elapsed time is set to a sixtieth of a second, so an update normally counts as
 * one frame.
 */
#include "battle/view/TweenListManager.h"
#include "host/Engine.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using testing::FloatNear;
using testing::Pointwise;

class Tween : public testing::Test {
protected:
    Tween() { GameMain::setElapsedTime(1.0f / 60); }

    /// The value after each update, up to the one that ends the run.
    static std::vector<float> play(auto& tween) {
        std::vector<float> values;
        while (tween.IsPlayTween() && values.size() < 100) {
            tween.Update();
            values.push_back(tween.CurrentValue());
        }
        return values;
    }

    static auto Values(std::vector<float> values) { return Pointwise(FloatNear(1e-4f), values); }

    Host::Engine host;
};

TEST_F(Tween, PlaysItsPasses) {
    // Three frames from 0 to 12 are steps of 4, and a repeated pass opens with 4, not 0. Zero
    // frames jump to the end, zero passes stop after one update, and style 7 stays at the start
    // value.
    const struct {
        int frames;
        int passes;
        TweenStyle style;
        std::vector<float> values;
    } cases[] = {
        {3, 2, TweenStyle::Liner, {4, 8, 12, 4, 8, 12}},
        {3, 3, TweenStyle::PingPong, {4, 8, 12, 8, 4, 0, 4, 8, 12}},
        {0, 1, TweenStyle::Liner, {12}},
        {3, 0, TweenStyle::Liner, {4}},
        {3, 1, TweenStyle{7}, {0, 0, 0}},
    };
    TweenFloat tween;
    for (const auto& [frames, passes, style, values] : cases) {
        tween.Begin(0, 12, frames, passes, style);
        EXPECT_EQ(tween.CurrentValue(), 0);
        EXPECT_THAT(play(tween), Values(values));
    }
}

TEST_F(Tween, ASlowFrameIsNotCarriedIntoTheNextPass) {
    // Half a second is 30 frames, but an update here advances by 4. The third one would reach 12
    // and is held at 10, and the 2 left over do not shift the second pass.
    GameMain::setElapsedTime(0.5f);
    TweenFloat tween;
    tween.Begin(0, 10, 10, 2);
    EXPECT_THAT(play(tween), Values({4, 8, 10, 4, 8, 10}));
}

TEST_F(Tween, MixesVectorsAndColours) {
    TweenVector2 slide;
    slide.Begin({30, -8}, 2, 1, TweenStyle::Liner);
    slide.Update();
    EXPECT_EQ(slide.CurrentValue(), Vector2(15, -4));
    // Without a start value the tween sets out from its current one, (15, -4), so half way to (5,
    // 0) is (10, -2).
    slide.Begin({5, 0}, 2, 1, TweenStyle::Liner);
    slide.Update();
    EXPECT_EQ(slide.CurrentValue(), Vector2(10, -2));

    TweenColor fade;
    // A channel with equal ends must come out unchanged for each of its 256 values, while 127.5 is
    // cut to 127.
    for (int kept = 0; kept <= 255; ++kept) {
        fade.Begin({0, 255, kept, 0}, {255, 0, kept, 255}, 2);
        fade.Update();
        ASSERT_EQ(fade.CurrentValue(), Color(127, 127, kept, 127));
    }
}

TEST_F(Tween, AQueuePassesStraightToTheNextStartValue) {
    TweenListManager<float, TweenFloat> queue;
    queue.Add(0, 10, 2);
    queue.Add(20, 40, 2);
    queue.Begin();
    // The update that completes the first entry gives 20, the start of the next, so the end value
    // 10 is not seen.
    EXPECT_THAT(play(queue), Values({5, 20, 30, 40}));

    queue.Add(0, 8, 4);
    queue.Begin();
    queue.Update();
    // Clearing keeps the value 8 / 4 = 2, and one more update ends the run.
    queue.Clear();
    EXPECT_THAT(play(queue), Values({2}));
}

} // namespace
} // namespace Tavek::Testing
