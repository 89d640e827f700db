/*
 * Checks how raw presses become finger events. PressDown(), PressMove() and PressUp() queue input,
 * and the next engine tick turns it into events: first the Downs, then the Sets, which a finger
 * lifted in that frame still gets, then Up and, if the finger stayed within the slop, Tap. A test
 * queues presses, calls Frame() for one tick and compares the journal with the expected list.
 * ClearFingers() cuts the sequence short, even from inside a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/TouchLayer.h"
#include "platform/scene/Engine.h"

namespace rh {
namespace {

constexpr float kDt = 1.0f / 60.0f;

/// An engine with a touch layer whose events are journaled as "Down:1", "Set:1", ...
class TouchLayerTest : public ::testing::Test {
protected:
    // touch_ refers to a system that engine_ creates, so engine_ has to be declared before it:
    // members are built in declaration order.
    TouchLayerTest() : touch_(engine_.AddSystem<TouchLayer>()) {
        auto record = [this](const char* what) {
            return [this, what](const Finger& f) {
                journal_.push_back(std::string(what) + ":" + std::to_string(f.id));
                // A copy is kept because a lifted finger is gone from Fingers() by the time the
                // test looks.
                last_ = f;
            };
        };
        touch_.OnFingerDown.Connect(record("Down"));
        touch_.OnFingerSet.Connect(record("Set"));
        touch_.OnFingerUp.Connect(record("Up"));
        touch_.OnFingerTap.Connect(record("Tap"));
    }

    /// Ticks once and returns that frame's events.
    std::vector<std::string> Frame() {
        journal_.clear();
        engine_.Tick(kDt);
        return journal_;
    }

    using Events = std::vector<std::string>;
    Engine engine_;
    TouchLayer& touch_;
    Events journal_;
    Finger last_;
};

TEST_F(TouchLayerTest, PressHeldOverFramesThenLiftedIsDownSetsUpAndTap) {
    EXPECT_EQ(Frame(), Events{});
    touch_.PressDown(1, {100, 200});
    EXPECT_EQ(touch_.PendingPresses(), 1u);
    EXPECT_EQ(Frame(), (Events{"Down:1", "Set:1"}));
    ASSERT_EQ(touch_.Fingers().size(), 1u);
    EXPECT_EQ(touch_.Fingers()[0].startScreenPosition, (Vec2{100, 200}));

    EXPECT_EQ(Frame(), (Events{"Set:1"}));  // held: set every frame, no move needed
    touch_.PressMove(1, {110, 205});        // within the 18 px slop
    EXPECT_EQ(Frame(), (Events{"Set:1"}));
    EXPECT_EQ(last_.screenPosition, (Vec2{110, 205}));
    // The age is 0 in the frame of the press and has grown by one tick in each of the two frames
    // since.
    EXPECT_NEAR(last_.age, 2 * kDt, 1e-6);

    touch_.PressUp(1, {110, 205});
    EXPECT_EQ(Frame(), (Events{"Set:1", "Up:1", "Tap:1"}));
    EXPECT_TRUE(touch_.Fingers().empty());
    EXPECT_TRUE(last_.withinSlop);
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(TouchLayerTest, PressDownAndUpBetweenTwoFramesStillGivesEveryEvent) {
    touch_.PressDown(3, {10, 10});
    touch_.PressUp(3, {10, 10});
    EXPECT_EQ(Frame(), (Events{"Down:3", "Set:3", "Up:3", "Tap:3"}));
}

TEST_F(TouchLayerTest, SameFingerPressedAgainWithinOneFrameKeepsEachPressApart) {
    // A quick double click during a long frame: the mouse is finger 0 for both presses.
    std::vector<std::string> seen;
    auto at = [&seen](const char* what) {
        return [&seen, what](const Finger& f) {
            seen.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(f.screenPosition.x)));
        };
    };
    touch_.OnFingerDown.Connect(at("Down"));
    touch_.OnFingerSet.Connect(at("Set"));
    touch_.OnFingerUp.Connect(at("Up"));
    touch_.PressDown(0, {10, 10});
    touch_.PressUp(0, {10, 10});
    touch_.PressDown(0, {300, 300});
    EXPECT_EQ(Frame(), (Events{"Down:0", "Down:0", "Set:0", "Set:0", "Up:0", "Tap:0"}));
    // The Downs come in the order of the presses, but the press still held gets its Set before the
    // lifted one. The Up belongs to the first press alone, at x = 10.
    EXPECT_EQ(seen, (std::vector<std::string>{"Down@10", "Down@300", "Set@300", "Set@10", "Up@10"}));
    ASSERT_EQ(touch_.Fingers().size(), 1u);
    EXPECT_EQ(touch_.Fingers()[0].screenPosition, (Vec2{300, 300}));
}

TEST_F(TouchLayerTest, MoveBeyondTheSlopIsNoTapEvenWhenLiftedWhereItStarted) {
    touch_.PressDown(1, {100, 100});
    Frame();
    touch_.PressMove(1, {100, 130});  // 30 px > 18 px
    Frame();
    touch_.PressUp(1, {100, 100});
    // The finger is back where it started, but leaving the slop once rules out the tap for the
    // whole press.
    EXPECT_EQ(Frame(), (Events{"Set:1", "Up:1"}));
    EXPECT_FALSE(last_.withinSlop);
}

TEST_F(TouchLayerTest, ClearedFingersGetNoSetUpOrTap) {
    touch_.PressDown(1, {5, 5});
    Frame();
    touch_.ClearFingers();
    EXPECT_TRUE(touch_.Fingers().empty());
    EXPECT_EQ(Frame(), Events{});
    // The cleared finger is no longer known, so its lift has nothing to end.
    touch_.PressUp(1, {5, 5});
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(TouchLayerTest, ClearingFromAnUpHandlerDropsTheTapAndTheOtherLiftedFingers) {
    touch_.multiTouchEnabled = true;
    touch_.PressDown(1, {5, 5});
    touch_.PressDown(2, {50, 50});
    Frame();
    int clears = 0;
    touch_.OnFingerUp.Connect([&](const Finger&) {
        // The counter limits the clearing to the first Up. The expected list then lacks Tap:1,
        // Up:2 and Tap:2, which were still to come in that frame.
        if (clears++ == 0) touch_.ClearFingers();  // the popup's close button
    });
    touch_.PressUp(1, {5, 5});
    touch_.PressUp(2, {50, 50});
    EXPECT_EQ(Frame(), (Events{"Set:1", "Set:2", "Up:1"}));
}

TEST_F(TouchLayerTest, ClearingFromADownHandlerDropsThatFramesSetAndUp) {
    touch_.OnFingerDown.Connect([&](const Finger&) { touch_.ClearFingers(); });
    touch_.PressDown(1, {5, 5});
    touch_.PressUp(1, {5, 5});
    // The lift was already queued when the tick began, yet clearing during Down drops what the
    // press would still have sent.
    EXPECT_EQ(Frame(), (Events{"Down:1"}));
}

TEST_F(TouchLayerTest, SecondFingerIsIgnoredWithoutMultiTouchAndReportedWithIt) {
    struct Case {
        bool multiTouch;
        Events downFrame;
        Events upFrame;
    };
    // In the first row finger 2 is refused at its press, so its later move and lift give nothing
    // either. In the second row its move of 10 px stays within the slop and it gets a tap; the Up
    // and Tap of one finger come together before those of the next.
    const Case cases[] = {
        {false, {"Down:1", "Set:1"}, {"Set:1", "Up:1", "Tap:1"}},
        {true, {"Down:1", "Down:2", "Set:1", "Set:2"}, {"Set:1", "Set:2", "Up:1", "Tap:1", "Up:2", "Tap:2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch" : "single touch");
        touch_.ClearFingers();
        touch_.multiTouchEnabled = c.multiTouch;
        touch_.PressDown(1, {10, 10});
        touch_.PressDown(2, {300, 300});
        EXPECT_EQ(Frame(), c.downFrame);
        EXPECT_EQ(touch_.Fingers().size(), c.multiTouch ? 2u : 1u);
        touch_.PressMove(2, {310, 300});
        touch_.PressUp(1, {10, 10});
        touch_.PressUp(2, {310, 300});
        EXPECT_EQ(Frame(), c.upFrame);
    }
    // Without multi-touch a new finger is taken once the first has lifted.
    touch_.multiTouchEnabled = false;
    touch_.PressDown(7, {1, 1});
    EXPECT_EQ(Frame(), (Events{"Down:7", "Set:7"}));
}

TEST_F(TouchLayerTest, OverGuiFollowsTheHitTestAsTheFingerMoves) {
    touch_.uiHitTest = [](Vec2 p) { return p.y > 1000.0f; };  // a bottom bar
    touch_.PressDown(1, {100, 1500});
    Frame();
    EXPECT_TRUE(last_.isOverGui);
    EXPECT_TRUE(last_.startedOverGui);
    touch_.PressMove(1, {100, 500});
    Frame();
    EXPECT_FALSE(last_.isOverGui);
    // startedOverGui is settled at the press, at y = 1500 over the bar, while isOverGui is tested
    // again at y = 500.
    EXPECT_TRUE(last_.startedOverGui);
    touch_.uiHitTest = nullptr;  // no UI attached: never over it
    touch_.PressDown(2, {100, 1500});
    touch_.PressUp(1, {100, 500});
    Frame();
    // Finger 1 has lifted by now, so this press is taken even without multi-touch, and last_ then
    // describes finger 2.
    touch_.PressDown(2, {100, 1500});
    Frame();
    EXPECT_FALSE(last_.isOverGui);
}

TEST_F(TouchLayerTest, PressesFedByAHandlerWaitForTheNextFrame) {
    touch_.OnFingerTap.Connect([&](const Finger& f) {
        // This press joins the queue while the first tick is still running, yet its Down must not
        // appear until the second.
        if (f.id == 1) touch_.PressDown(2, {0, 0});
    });
    touch_.PressDown(1, {0, 0});
    touch_.PressUp(1, {0, 0});
    EXPECT_EQ(Frame(), (Events{"Down:1", "Set:1", "Up:1", "Tap:1"}));
    EXPECT_EQ(Frame(), (Events{"Down:2", "Set:2"}));
}

}  // namespace
}  // namespace rh
