#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

class Stepper : public Component {
public:
    int ticks = 0;
    int phases = 0;

    Step CountFrames() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Step Inner() {
        ++phases;
        co_await WaitSeconds{1.0f};
        ++phases;
    }
    Step Outer() {
        co_await Inner();
        ++phases;
        co_await Inner();
        ++phases;
    }
    // A nested step that ends without ever waiting.
    Step Quick() {
        ++phases;
        co_return;
    }
    Step OuterOfQuick() {
        co_await Quick();
        ++phases;
        co_await Quick();
        ++phases;
        co_await NextFrame{};
        ++phases;
    }
    Step WaitFive() {
        co_await WaitSeconds{5.0f};
        ++phases;
        co_await WaitSecondsRealtime{5.0f};
        ++phases;
    }
    Step OuterOfWaitFive() {
        co_await WaitFive();
        ++phases;
    }
    Step HideSelfThenCount() {
        Object().SetActive(false);
        ++ticks;  // runs on until the next wait, then the step is gone
        co_await NextFrame{};
        ++ticks;
    }
};

TEST(Step, StopsWhenOwnerOrParentIsHiddenAndRestartsWhenShown) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("Parent");
    SceneObject& owner = engine.CreateObject("Owner", &parent);
    auto& s = owner.AddComponent<Stepper>();
    s.StartStep(s.CountFrames());
    EXPECT_EQ(s.ticks, 1);  // runs at once to its first wait
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_EQ(s.ticks, 3);

    parent.SetActive(false);
    EXPECT_EQ(s.RunningSteps(), 0u);
    engine.Tick(0.016f);
    parent.SetActive(true);
    engine.Tick(0.016f);
    EXPECT_EQ(s.ticks, 3);  // the old step did not come back

    s.StartStep(s.CountFrames());
    engine.Tick(0.016f);
    EXPECT_EQ(s.ticks, 5);

    s.SetEnabled(false);
    engine.Tick(0.016f);
    EXPECT_EQ(s.ticks, 5);
    s.SetEnabled(true);
    s.StartStep(s.CountFrames());  // a new one starts on a shown, enabled owner
    EXPECT_EQ(s.ticks, 6);
}

TEST(Step, StartingOnHiddenOwnerDoesNothing) {
    Engine engine;
    SceneObject& owner = engine.CreateObject("Owner");
    auto& s = owner.AddComponent<Stepper>();
    owner.SetActive(false);
    s.StartStep(s.CountFrames());
    EXPECT_EQ(s.ticks, 0);
    EXPECT_EQ(s.RunningSteps(), 0u);
}

TEST(Step, NestedStepsWaitScaledTime) {
    Engine engine;
    SceneObject& owner = engine.CreateObject("Owner");
    auto& s = owner.AddComponent<Stepper>();
    s.StartStep(s.Outer());
    EXPECT_EQ(s.phases, 1);
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 19; ++i) engine.Tick(0.1f);  // 0.95 s of game time
    EXPECT_EQ(s.phases, 1);
    engine.Tick(0.1f);
    EXPECT_EQ(s.phases, 4);  // inner ends, outer goes on, second inner starts
    engine.SetTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
    EXPECT_EQ(s.phases, 6);
    EXPECT_EQ(s.RunningSteps(), 0u);
}

// A step's waits read the clock of the engine owning the step, even when another engine was
// made later (and is the one other code would call current).
TEST(Step, WaitsReadTheirOwnEnginesClock) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "awaited from an outer step" : "started directly");
        Engine a;
        for (int i = 0; i < 100; ++i) a.Tick(0.1f);  // 10 s on a's clocks
        Engine b;
        SceneObject& owner = a.CreateObject("Owner");
        auto& s = owner.AddComponent<Stepper>();
        s.StartStep(nested ? s.OuterOfWaitFive() : s.WaitFive());
        a.Tick(0.1f);
        EXPECT_EQ(s.phases, 0);
        for (int i = 0; i < 48; ++i) a.Tick(0.1f);  // 4.9 s after the start
        EXPECT_EQ(s.phases, 0);
        a.Tick(0.1f);
        EXPECT_EQ(s.phases, 1);
        a.SetTimeScale(0.0f);  // the realtime wait goes on with game time frozen
        for (int i = 0; i < 49; ++i) a.Tick(0.1f);
        EXPECT_EQ(s.phases, 1);
        a.Tick(0.1f);
        EXPECT_EQ(s.phases, nested ? 3 : 2);
        EXPECT_EQ(s.RunningSteps(), 0u);
    }
}

TEST(Step, NestedStepThatEndsWithoutWaitingHandsBackToItsOuterStepOnce) {
    Engine engine;
    SceneObject& owner = engine.CreateObject("Owner");
    auto& s = owner.AddComponent<Stepper>();
    s.StartStep(s.OuterOfQuick());
    EXPECT_EQ(s.phases, 4);  // both inner steps and the outer one up to its wait
    EXPECT_EQ(s.RunningSteps(), 1u);
    engine.Tick(0.016f);
    EXPECT_EQ(s.phases, 5);
    EXPECT_EQ(s.RunningSteps(), 0u);
}

TEST(Step, StepThatHidesItsOwnerEndsAtItsNextWait) {
    Engine engine;
    SceneObject& owner = engine.CreateObject("Owner");
    auto& s = owner.AddComponent<Stepper>();
    s.StartStep(s.HideSelfThenCount());
    EXPECT_EQ(s.ticks, 1);
    owner.SetActive(true);
    engine.Tick(0.016f);
    EXPECT_EQ(s.ticks, 1);
    EXPECT_EQ(s.RunningSteps(), 0u);
}

TEST(Step, DestroyingOwnerEndsSteps) {
    Engine engine;
    SceneObject& owner = engine.CreateObject("Owner");
    auto& s = owner.AddComponent<Stepper>();
    s.StartStep(s.CountFrames());
    engine.Destroy(owner);
    engine.Tick(0.016f);  // frees the object; the step must not run
}

}  // namespace
}  // namespace rh
