/*
 * Checks how TweenRunner moves, scales, recolours, punches and fades its targets as engine time
 * passes. The tests build an Engine holding a runner, start tweens on it and drive them by hand
 * with Tick, so elapsed time is exactly the sum of the steps given. Tick(0) runs a pass without
 * spending any of a tween's time, which lets a start value be read before motion begins. Results
 * are read back from the target itself, and most tests also count completion callbacks to tell a
 * finished tween from one that was stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/VolumeTarget.h"
#include "platform/ui/Graphic.h"

namespace rh {
namespace {

// Four of these steps add up to exactly 1, so a one-second tween ends on a known tick without
// rounding drift.
constexpr float kStep = 0.25f;  // exact in binary

// The engine is declared first because the runner and the object are references obtained from it,
// and members are initialised in declaration order.
struct TweenFixture : ::testing::Test {
    Engine engine;
    TweenRunner& runner = engine.AddSystem<TweenRunner>(engine);
    SceneObject& object = engine.CreateObject("Target");
    int completed = 0;

    // Returned by value, so a test can still set an owner, the unscaled flag or another callback
    // before handing it over. The callback captures the fixture, so tweens started with these
    // options share one counter.
    TweenOptions Counting(float delay = 0.0f, Ease ease = Ease::Linear) {
        TweenOptions o;
        o.delay = delay;
        o.ease = ease;
        o.onComplete = [this] { ++completed; };
        return o;
    }
};

TEST(TweenRunnerOf, FindsTheFirstRunnerAddedEvenWhenAddedLate) {
    Engine engine;
    EXPECT_EQ(TweenRunner::Of(engine), nullptr);
    auto& first = engine.AddSystem<TweenRunner>(engine);
    EXPECT_EQ(TweenRunner::Of(engine), &first);
    engine.AddSystem<TweenRunner>(engine);
    EXPECT_EQ(TweenRunner::Of(engine), &first);
    EXPECT_EQ(TweenRunner::Of(engine), engine.GetSystem<TweenRunner>());
}

// With a delay of 0.5 and a duration of 1, ticks one and two use up the delay, and the start is
// read as x = 1 rather than the 0 it had at the call. Ticks three and four reach half way, 1 + (3
// - 1) * 0.5 = 2, and ticks five and six reach 3.
TEST_F(TweenFixture, WaitsForItsDelayReadsItsStartThenEndsExactlyAndCompletesOnce) {
    const auto id = runner.LocalMoveTo(object, {3.0f, 0.0f, 0.0f}, 1.0f, Counting(0.5f));
    engine.Tick(kStep);
    object.localPosition = {1.0f, 0.0f, 0.0f};  // moved during the delay: the tween starts here
    engine.Tick(kStep);                         // delay over: progress 0
    EXPECT_EQ(object.localPosition, Vec3(1.0f, 0.0f, 0.0f));
    engine.Tick(kStep);
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(object.localPosition.x, 2.0f);
    EXPECT_TRUE(runner.IsRunning(id));
    engine.Tick(kStep);
    engine.Tick(kStep);
    EXPECT_EQ(object.localPosition, Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(runner.IsRunning(id));
    // One more pass after the end shows that the callback does not fire again.
    engine.Tick(kStep);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

// OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, so a scale going from 1 to 3 stands at 2.5,
// where a linear ease would give 2.
TEST_F(TweenFixture, AppliesItsEase) {
    runner.ScaleTo(object, {3.0f, 3.0f, 3.0f}, 1.0f, Counting(0.0f, Ease::OutQuad));
    engine.Tick(0.0f);  // the frame it was started in: progress 0
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(object.localScale.x, 1.0f + 2.0f * 0.75f);
}

// Starting a tween changes nothing by itself, even with no duration; a pass is needed, and one of
// zero seconds is enough.
TEST_F(TweenFixture, ZeroDurationCompletesOnTheNextPassNotAtStart) {
    runner.LocalMoveTo(object, {5.0f, 0.0f, 0.0f}, 0.0f, Counting());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(object.localPosition.x, 0.0f);
    engine.Tick(0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object.localPosition.x, 5.0f);
}

TEST_F(TweenFixture, ATweenStartedByACallbackWaitsForTheNextPass) {
    TweenOptions first = Counting();
    // This replaces the counting callback, so it has to raise the counter itself. The tween it
    // starts also has zero duration: if the running pass picked it up, the first tick would
    // already show a count of 2 and x = 9.
    first.onComplete = [&] {
        ++completed;
        runner.LocalMoveTo(object, {9.0f, 0.0f, 0.0f}, 0.0f, Counting());
    };
    runner.LocalMoveTo(object, {1.0f, 0.0f, 0.0f}, 0.0f, std::move(first));
    engine.Tick(kStep);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object.localPosition.x, 1.0f);
    engine.Tick(kStep);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(object.localPosition.x, 9.0f);
}

// One quarter of the way from 0 to 4 leaves x at 1, where a plain kill freezes it. Kill returns
// true only when it stopped a running tween, so a second kill of the same id returns false.
TEST_F(TweenFixture, KillStopsWithOrWithoutCompleting) {
    const auto plain = runner.LocalMoveTo(object, {4.0f, 0.0f, 0.0f}, 1.0f, Counting());
    engine.Tick(0.0f);
    engine.Tick(kStep);
    EXPECT_TRUE(runner.Kill(plain));
    EXPECT_FALSE(runner.Kill(plain));
    engine.Tick(kStep);
    EXPECT_FLOAT_EQ(object.localPosition.x, 1.0f);
    EXPECT_EQ(completed, 0);

    // Killed with completing while still in its delay: jumps to the end from where it is.
    const auto completing = runner.LocalMoveTo(object, {8.0f, 0.0f, 0.0f}, 1.0f, Counting(5.0f));
    EXPECT_TRUE(runner.Kill(completing, true));
    EXPECT_EQ(object.localPosition.x, 8.0f);
    EXPECT_EQ(completed, 1);
    // Long enough to outlast the delay of 5 and the duration of 1, so a tween that had survived
    // the kill would complete a second time here.
    engine.Tick(10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(runner.Kill(12345));
}

// The first tween matches by its target, the second by its owner although it scales another
// object, and the third by neither, so it must survive. Only the first kill asks for completion,
// hence a count of 1.
TEST_F(TweenFixture, KillOwnerStopsTweensOwnedByOrTargetingTheObject) {
    SceneObject& other = engine.CreateObject("Other");
    SceneObject& panel = engine.CreateObject("Panel");
    runner.ScaleTo(object, {2.0f, 2.0f, 2.0f}, 1.0f, Counting());
    TweenOptions owned = Counting();
    owned.owner = panel.Ref();
    runner.ScaleTo(other, {2.0f, 2.0f, 2.0f}, 1.0f, std::move(owned));
    const auto unrelated = runner.LocalMoveTo(other, {1.0f, 0.0f, 0.0f}, 1.0f, Counting());

    EXPECT_EQ(runner.KillOwner(object, true), 1u);
    EXPECT_EQ(object.localScale, Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(runner.KillOwner(panel), 1u);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(runner.IsRunning(unrelated));
    EXPECT_EQ(runner.RunningCount(), 1u);
}

// One tween loses only its owner and the other its target. Both had done a quarter of their path,
// so the surviving object stays at x = 1 although the later ticks cover more than the remaining
// time.
TEST_F(TweenFixture, StopsWithoutCompletingWhenOwnerOrTargetIsDestroyed) {
    SceneObject& owner = engine.CreateObject("Owner");
    SceneObject& other = engine.CreateObject("Other");
    TweenOptions owned = Counting();
    owned.owner = owner.Ref();
    runner.LocalMoveTo(other, {4.0f, 0.0f, 0.0f}, 1.0f, std::move(owned));
    runner.LocalMoveTo(object, {4.0f, 0.0f, 0.0f}, 1.0f, Counting());
    engine.Tick(0.0f);
    engine.Tick(kStep);
    engine.Destroy(owner);
    engine.Destroy(object);
    engine.Tick(kStep);
    engine.Tick(2.0f);
    EXPECT_FLOAT_EQ(other.localPosition.x, 1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(TweenFixture, ColourTweenFollowsItsGraphicAndStopsWhenTheGraphicAloneIsDestroyed) {
    auto& graphic = object.AddComponent<Graphic>();
    graphic.SetColor(Color::Black());
    runner.ColorTo(graphic, Color(1.0f, 0.0f, 1.0f, 0.0f), 1.0f, Counting());
    engine.Tick(0.0f);
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(graphic.GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(graphic.GetColor().g, 0.0f);
    EXPECT_FLOAT_EQ(graphic.GetColor().a, 0.5f);
    engine.Tick(0.5f);
    EXPECT_EQ(graphic.GetColor(), Color(1.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(completed, 1);

    // The object stays alive here, so the runner has to notice the loss of the component itself;
    // watching the object would not be enough.
    auto& second = object.AddComponent<Graphic>();
    runner.ColorTo(second, Color::Clear(), 1.0f, Counting());
    engine.Tick(kStep);
    engine.Destroy(second);  // freed at the end of this frame, its object lives on
    engine.Tick(kStep);
    engine.Tick(kStep);  // the runner must not touch the freed graphic
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

// The child starts at world x = 10 + 1 = 11. At time 1 its delayed move is half done, y = 2, while
// the undelayed move has ended; at 1.5 the child arrives at y = 4.
TEST_F(TweenFixture, WorldMovesReadTheirStartWhenTheDelayEnds) {
    SceneObject& parent = engine.CreateObject("Parent");
    parent.localPosition = {10.0f, 0.0f, 0.0f};
    SceneObject& child = engine.CreateObject("Child", &parent);
    runner.MoveBy(child, {0.0f, 4.0f, 0.0f}, 1.0f, Counting(0.5f));
    runner.MoveTo(object, {2.0f, 2.0f, 0.0f}, 1.0f, Counting());
    child.localPosition = {1.0f, 0.0f, 0.0f};  // before the delay ends: the path starts here
    engine.Tick(0.0f);
    engine.Tick(0.5f);
    engine.Tick(0.5f);
    EXPECT_EQ(child.WorldPosition(), Vec3(11.0f, 2.0f, 0.0f));
    EXPECT_EQ(object.WorldPosition(), Vec3(2.0f, 2.0f, 0.0f));
    engine.Tick(0.5f);
    EXPECT_EQ(child.WorldPosition(), Vec3(11.0f, 4.0f, 0.0f));
    EXPECT_EQ(completed, 2);

    // Completed by a kill before its delay ended: start read, then the end reached.
    const auto id = runner.MoveBy(child, {1.0f, 0.0f, 0.0f}, 1.0f, Counting(5.0f));
    EXPECT_TRUE(runner.Kill(id, true));
    EXPECT_EQ(child.WorldPosition(), Vec3(12.0f, 4.0f, 0.0f));
    EXPECT_EQ(completed, 3);
}

// Both tweens get the same ticks, but a time scale of 0 gives the ordinary one no time at all. The
// unscaled one receives the full 0.5 + 0.5 and finishes.
TEST_F(TweenFixture, UnscaledTweensRunWhileGameTimeIsStopped) {
    SceneObject& other = engine.CreateObject("Other");
    TweenOptions unscaled = Counting();
    unscaled.unscaled = true;
    runner.LocalMoveTo(object, {1.0f, 0.0f, 0.0f}, 1.0f, std::move(unscaled));
    runner.LocalMoveTo(other, {1.0f, 0.0f, 0.0f}, 1.0f, Counting());
    engine.SetTimeScale(0.0f);
    engine.Tick(0.5f);
    engine.Tick(0.5f);
    EXPECT_EQ(object.localPosition.x, 1.0f);
    EXPECT_EQ(other.localPosition.x, 0.0f);
    EXPECT_EQ(completed, 1);
}

// The limit is the start minus the punch times the elasticity: 2 - 1 * 0.5 = 1.5 for the middle
// case. At elasticity 0 the scale may not drop below its start.
struct PunchCase {
    float elasticity;
    float lowestAllowed;  // the least scale the punch may reach, start 2, punch 1
};

class PunchScaleTest : public TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchScaleTest, OscillatesAroundTheStartAndEndsExactlyThere) {
    const PunchCase c = GetParam();
    object.localScale = {2.0f, 2.0f, 2.0f};
    runner.PunchScale(object, {1.0f, 1.0f, 0.0f}, 1.0f, 4, c.elasticity, Counting());
    engine.Tick(0.0f);
    float highest = 2.0f;
    float lowest = 2.0f;
    int crossings = 0;
    float previous = 2.0f;
    for (int i = 0; i < 100 && completed == 0; ++i) {
        engine.Tick(0.01f);
        const float x = object.localScale.x;
        highest = std::max(highest, x);
        lowest = std::min(lowest, x);
        // The product is negative only when two successive samples lie on opposite sides of the
        // start; a sample exactly on it counts as no crossing.
        if ((previous - 2.0f) * (x - 2.0f) < 0.0f) ++crossings;
        previous = x;
        // The punch has no z part, so that axis must hold its value on every step, not just at the
        // end.
        EXPECT_EQ(object.localScale.z, 2.0f);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object.localScale, Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_GT(highest, 2.5f);  // the first swing comes near the full punch
    EXPECT_LE(highest, 3.0f);
    EXPECT_GE(lowest, c.lowestAllowed - 1e-6f);
    // Without elasticity the scale stays on one side of the start, so there are no crossings to
    // demand.
    if (c.elasticity > 0.0f) {
        EXPECT_GE(crossings, 6);  // four oscillations cross the start often
    }
}

INSTANTIATE_TEST_SUITE_P(Elasticity, PunchScaleTest,
                         ::testing::Values(PunchCase{0.0f, 2.0f}, PunchCase{0.5f, 1.5f},
                                           PunchCase{1.0f, 1.0f}));

// Keeps the volume in a public field, so a test can set the start and read the result without any
// audio.
class FakeSource : public VolumeTarget {
public:
    float volume = 1.0f;
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
};

// Starting at 0.8 instead of the default 1 tells a start read from the source from an assumed one:
// half way must give 0.4, not 0.5.
TEST_F(TweenFixture, VolumeFadesFromItsCurrentValue) {
    FakeSource source;
    source.volume = 0.8f;
    runner.VolumeTo(source, 0.0f, 1.0f, Counting());
    engine.Tick(0.0f);
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
    engine.Tick(0.5f);
    EXPECT_EQ(source.volume, 0.0f);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace rh
