/*
 * Drives a Timers system by ticking an Engine with chosen frame lengths and checks which delayed
 * calls ran, in which order, on which clock. Each callback appends a word to a shared log, so one
 * string comparison covers both what ran and when. The order in which calls are made matters,
 * because it breaks ties between equal due times.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"

namespace rh {
namespace {

// Steps of 0.25 s are exact in binary, so due times compare exactly.
constexpr float kStep = 0.25f;

struct TimersFixture : ::testing::Test {
    Engine engine;
    // Members are built in declaration order, so the engine must stay above this line, which
    // already uses it.
    Timers& timers = engine.AddSystem<Timers>(engine);
    std::string log;
};

TEST_F(TimersFixture, RunsOnTheFrameItsScaledOrUnscaledTimeIsReached) {
    // At half speed each 0.25 s tick adds only 0.125 s of game time, so 0.5 s of game time takes
    // four ticks while 0.5 s of real time takes two.
    engine.SetTimeScale(0.5f);
    timers.Delay(0.5f, [&] { log += "scaled "; });
    timers.Delay(
        0.5f, [&] { log += "unscaled "; }, {}, true);
    engine.Tick(kStep);
    EXPECT_EQ(log, "");
    engine.Tick(kStep);  // real 0.5 s, game 0.25 s
    EXPECT_EQ(log, "unscaled ");
    engine.Tick(kStep);
    EXPECT_EQ(log, "unscaled ");
    engine.Tick(kStep);  // game 0.5 s
    EXPECT_EQ(log, "unscaled scaled ");
    EXPECT_EQ(timers.PendingCount(), 0u);

    engine.SetTimeScale(0.0f);
    timers.Delay(0.25f, [&] { log += "paused "; });
    for (int i = 0; i < 8; ++i) engine.Tick(kStep);
    EXPECT_EQ(log, "unscaled scaled ");  // a stopped game clock never reaches it
}

TEST_F(TimersFixture, RunsInOrderOfDueTimeThenArrival) {
    timers.Delay(0.5f, [&] { log += "A"; });
    timers.Delay(0.25f, [&] { log += "B"; });
    timers.Delay(0.5f, [&] { log += "C"; });
    timers.Delay(0.0f, [&] { log += "D"; });
    // One long frame passes all four due times at once: D at 0, B at 0.25, then A and C tied at
    // 0.5 and kept in the order they were added.
    engine.Tick(1.0f);
    EXPECT_EQ(log, "DBAC");

    // Across clocks: at half speed a scaled 0.25 s falls half-way through a 1 s frame, an
    // unscaled 0.4 s before it.
    log.clear();
    engine.SetTimeScale(0.5f);
    timers.Delay(0.25f, [&] { log += "scaled"; });
    timers.Delay(
        0.4f, [&] { log += "unscaled,"; }, {}, true);
    engine.Tick(1.0f);
    EXPECT_EQ(log, "unscaled,scaled");
}

TEST_F(TimersFixture, CallbacksMayCancelAndAddCalls) {
    // Captured by reference because the id is known only after the first callback has been added.
    // Both calls are due at 0.25 s, and the earlier arrival runs first, in time to cancel the
    // other.
    Timers::Id cancelled = Timers::kNoTimer;
    timers.Delay(0.25f, [&] {
        log += "A";
        EXPECT_TRUE(timers.Cancel(cancelled));
        timers.Delay(0.0f, [&] { log += "added"; });  // not in this pass
    });
    cancelled = timers.Delay(0.25f, [&] { log += "cancelled"; });
    timers.Delay(0.25f, [&] { log += "B"; });
    engine.Tick(kStep);
    EXPECT_EQ(log, "AB");
    engine.Tick(kStep);
    EXPECT_EQ(log, "ABadded");

    // An id that has already been cancelled is refused, just like kNoTimer.
    EXPECT_FALSE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Cancel(Timers::kNoTimer));
    const auto id = timers.Delay(1.0f, [&] { log += "never"; });
    EXPECT_TRUE(timers.IsPending(id));
    EXPECT_TRUE(timers.Cancel(id));
    engine.Tick(2.0f);
    EXPECT_EQ(log, "ABadded");
}

TEST_F(TimersFixture, DropsCallsWhoseOwnerWasDestroyed) {
    SceneObject& owner = engine.CreateObject("Owner");
    SceneObject& keeper = engine.CreateObject("Keeper");
    timers.Delay(
        0.5f, [&] { log += "dead"; }, owner.Ref());
    timers.Delay(
        0.5f, [&] { log += "alive"; }, keeper.Ref());
    engine.Tick(kStep);
    // The owner goes half-way through the delay. Its call is then removed as well as skipped,
    // which is why the pending count ends at zero.
    engine.Destroy(owner);
    engine.Tick(kStep);
    EXPECT_EQ(log, "alive");
    EXPECT_EQ(timers.PendingCount(), 0u);

    // An owner already gone when the call is made: never stored.
    SceneObject& gone = engine.CreateObject("Gone");
    const ObjectRef ref = gone.Ref();
    engine.Destroy(gone);
    EXPECT_EQ(timers.Delay(
                  0.0f, [&] { log += "gone"; }, ref),
              Timers::kNoTimer);
    engine.Tick(kStep);
    EXPECT_EQ(log, "alive");
}

TEST_F(TimersFixture, OwnerDestroyedByAnEarlierCallbackInTheSamePass) {
    SceneObject& owner = engine.CreateObject("Owner");
    // Both calls fall due in the same pass, so checking owners once at the start of the pass would
    // not be enough. The check has to come just before each callback.
    timers.Delay(0.25f, [&] { engine.Destroy(owner); });
    timers.Delay(
        0.25f, [&] { log += "late"; }, owner.Ref());
    engine.Tick(kStep);
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace rh
