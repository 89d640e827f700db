/*
 * Plays each kind of tween on one object and checks its value right after Play, part of the way
 * through and at the end. Play hands the work to the engine's TweenRunner, and each tick then
 * moves it on, first through the delay and then through the tween's time. The end is seen through
 * a callback that counts in the fixture. The steps add up exactly, so the halfway values can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Graphic.h"
#include "shell/MyTweenColor.h"
#include "shell/MyTweenMove.h"
#include "shell/MyTweenScale.h"
#include "shell/MyTweenScalePunch.h"

namespace rh {
namespace {

constexpr float kStep = 0.25f;  // exact in binary

struct MyTweenFixture : ::testing::Test {
    Engine engine;
    TweenRunner& runner = engine.AddSystem<TweenRunner>(engine);
    SceneObject& object = engine.CreateObject("Target");
    int completed = 0;

    // The count is never reset within a test, so a second tween that completes brings it to 2.
    std::function<void()> Count() {
        return [this] { ++completed; };
    }
    // As the step is exact, 0.5 s is two ticks and 0.75 s is three, with no extra one from
    // rounding.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) engine.Tick(kStep);
    }
};

TEST_F(MyTweenFixture, ColorSetsSourceAtOnceUnlessFromCurrentColor) {
    auto& graphic = object.AddComponent<Graphic>();
    MyTweenColor tween;
    tween.SrcColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    tween.DstColor = Color(0.0f, 0.0f, 1.0f, 0.0f);
    tween.Time = 1.0f;
    tween.Delay = 0.5f;

    graphic.SetColor(Color::White());
    tween.Play(graphic, Count());
    EXPECT_EQ(graphic.GetColor(), tween.SrcColor);  // shown during the delay already
    Run(0.5f);
    EXPECT_EQ(graphic.GetColor(), tween.SrcColor);
    Run(0.5f);
    // The 0.5 s delay is over and half of the 1 s has passed: red has gone from 1 to 0.5, blue
    // from 0 to 0.5.
    EXPECT_FLOAT_EQ(graphic.GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(graphic.GetColor().b, 0.5f);
    Run(0.5f);
    EXPECT_EQ(graphic.GetColor(), tween.DstColor);
    EXPECT_EQ(completed, 1);

    tween.FromCurrentColor = true;
    tween.Delay = 0.0f;
    graphic.SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    tween.Play(graphic, Count());
    EXPECT_EQ(graphic.GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    engine.Tick(0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(graphic.GetColor().g, 0.5f);  // from green, not from SrcColor
    // Starting from SrcColor, red would be at 0.5 here.
    EXPECT_FLOAT_EQ(graphic.GetColor().r, 0.0f);
    Run(0.5f);
    EXPECT_EQ(graphic.GetColor(), tween.DstColor);
    EXPECT_EQ(completed, 2);
}

TEST_F(MyTweenFixture, MoveGoesByDeltaInWorldSpaceAfterItsDelay) {
    SceneObject& parent = engine.CreateObject("Parent");
    parent.localPosition = {10.0f, 0.0f, 0.0f};
    object.SetParent(&parent);
    object.localPosition = {1.0f, 0.0f, 0.0f};
    MyTweenMove tween;
    tween.Delta = {0.0f, 2.0f, 0.0f};
    tween.Time = 0.5f;
    tween.Delay = 0.5f;
    tween.Ease = Ease::InOutSine;
    tween.Play(object, Count());
    Run(0.5f);
    // Only the delay has passed: the object is still at the parent's 10 plus its own 1.
    EXPECT_EQ(object.WorldPosition(), Vec3(11.0f, 0.0f, 0.0f));
    Run(0.5f);
    EXPECT_EQ(object.WorldPosition(), Vec3(11.0f, 2.0f, 0.0f));
    // The parent is only shifted, not turned or scaled, so the local position changes by the same
    // delta.
    EXPECT_EQ(object.localPosition, Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(MyTweenFixture, ScaleJumpsToSourceThenAnimatesToDestination) {
    MyTweenScale tween;
    tween.SrcScale = {0.0f, 0.0f, 0.0f};
    tween.DestScale = {2.0f, 2.0f, 1.0f};
    tween.Time = 1.0f;
    tween.Delay = 0.25f;
    // Unlike both the source and the destination, so the jump at Play cannot be missed.
    object.localScale = {5.0f, 5.0f, 5.0f};
    tween.Play(object, Count());
    EXPECT_EQ(object.localScale, tween.SrcScale);
    Run(0.75f);
    // 0.25 s of delay and half of the 1 s: x is halfway from 0 to 2, z halfway from 0 to 1.
    EXPECT_FLOAT_EQ(object.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(object.localScale.z, 0.5f);
    Run(0.5f);
    EXPECT_EQ(object.localScale, tween.DestScale);
    EXPECT_EQ(completed, 1);
}

TEST_F(MyTweenFixture, ScalePunchEndsAtStartOrAtOneWithResetBeforeOnComplete) {
    MyTweenScalePunch tween;
    tween.Punch = {0.5f, 0.5f, 0.5f};
    tween.Vibrato = 7;
    tween.Elasticity = 0.83f;
    tween.Time = 0.5f;

    object.localScale = {2.0f, 2.0f, 2.0f};
    tween.Play(object, Count());
    engine.Tick(0.0f);
    // A quarter of the 0.5 s, while the punch still holds the scale away from its start.
    engine.Tick(0.125f);
    EXPECT_NE(object.localScale, Vec3(2.0f, 2.0f, 2.0f));
    Run(0.5f);
    // Back to the scale it had before the punch, which is not 1, so this end differs from the one
    // with the reset below.
    EXPECT_EQ(object.localScale, Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(completed, 1);

    tween.ResetScaleOnComplete = true;
    Vec3 seenByCallback;
    // Keeps the scale as the callback finds it: were the reset done afterwards, it would not be
    // exactly 1.
    tween.Play(object, [&] { seenByCallback = object.localScale; });
    Run(0.75f);
    EXPECT_EQ(object.localScale, Vec3::One());
    EXPECT_EQ(seenByCallback, Vec3::One());
}

TEST_F(MyTweenFixture, WithoutOnCompleteAndWhenTheTargetGoesAway) {
    MyTweenScale tween;
    tween.DestScale = {3.0f, 3.0f, 3.0f};
    tween.Play(object);  // no callback: nothing to call at the end
    // Time keeps its default here, and this 1 s has to cover it.
    Run(1.0f);
    EXPECT_EQ(object.localScale, tween.DestScale);

    tween.Play(object, Count());
    // The default time must be longer than this one tick, so that the tween is still running when
    // its target is destroyed. Its callback is then dropped, not called early.
    engine.Tick(kStep);
    engine.Destroy(object);
    Run(1.0f);
    EXPECT_EQ(completed, 0);
}

TEST(MyTween, PlayOnAnEngineWithoutTweenRunnerIsASetUpError) {
    Engine engine;
    SceneObject& object = engine.CreateObject("Target");
    MyTweenMove tween;
    // Play itself throws, so the missing system shows at the call and not in a later tick.
    EXPECT_THROW(tween.Play(object), std::logic_error);
}

}  // namespace
}  // namespace rh
