/*
 * Sends taps through the fixture's relay to a tap handler and counts what it raises, varying one
 * condition at a time: the collider hit, overlaps, layers, the camera, the enabled state and the
 * UI. Tap presses, lifts and ticks once, so its result can be checked on the next line.
 */
#include "platform/physics2d/Physics2D.h"
#include "shell/TouchFingerTap.h"
#include "shell/TouchHandlerFixture.h"

namespace rh {
namespace {

class TouchFingerTapTest : public TouchHandlerFixture {
protected:
    // Adds a handler that reports into taps_ and sender_. All targets of a test share that
    // counter, so a test that reuses it must reset it or expect the running total.
    TouchFingerTap& Target(SceneObject& o) {
        auto& tap = o.AddComponent<TouchFingerTap>();
        tap.OnTapped.AddListener([this](const ActionArgs& args) {
            ++taps_;
            sender_ = args.sender;
        });
        return tap;
    }
    int taps_ = 0;
    SceneObject* sender_ = nullptr;
};

TEST_F(TouchFingerTapTest, TapOnItsOwnColliderRaisesOnTappedAndElsewhereNothing) {
    SceneObject& box = BoxObject("Box", {10, 10});
    Target(box);
    Tap({30, 30});  // empty space
    EXPECT_EQ(taps_, 0);
    Tap({10.5f, 9.5f});
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(sender_, &box);
    BoxObject("Other", {-10, -10});
    Tap({-10, -10});  // another object's collider
    EXPECT_EQ(taps_, 1);
}

TEST_F(TouchFingerTapTest, OverlappingColliderBlocksTheTapOnlyWithIsOverlapBlocked) {
    struct Case {
        bool blocked;
        bool overlapOnIgnoredLayer;
        int taps;
    };
    // Each row reads: overlap blocking on, overlapping box on the ignored layer, taps expected
    // inside both boxes.
    const Case cases[] = {
        {false, false, 1}, {true, false, 0}, {true, true, 1},  // a layer-2 collider is not counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.blocked) + " " + std::to_string(c.overlapOnIgnoredLayer));
        SceneObject& box = BoxObject("Box", {0, 0});
        // Boxes are 2 wide, so this one spans x 0 to 2 and the first -1 to 1: x = 0.5 lies in
        // both, x = -0.5 in the first only.
        SceneObject& over =
            BoxObject("Over", {1, 0}, c.overlapOnIgnoredLayer ? Physics2D::kIgnoreTouchLayer : 0);
        Target(box).IsOverlapBlocked = c.blocked;
        taps_ = 0;
        Tap({0.5f, 0});  // inside both
        EXPECT_EQ(taps_, c.taps);
        Tap({-0.5f, 0});  // inside the box only
        EXPECT_EQ(taps_, c.taps + 1);
        engine_.Destroy(box);
        engine_.Destroy(over);
        // Without this the old boxes could still overlap the next case's pair and change its
        // count.
        engine_.FlushDestroyed();
    }
}

TEST_F(TouchFingerTapTest, ColliderOnLayerTwoIsNeverTapped) {
    Target(BoxObject("Decoration", {0, 0}, Physics2D::kIgnoreTouchLayer));
    Tap({0, 0});
    EXPECT_EQ(taps_, 0);
}

TEST_F(TouchFingerTapTest, NothingHappensWithoutACameraThatSeesTheObject) {
    SceneObject& box = BoxObject("Box", {0, 0}, 4);
    Target(box);
    // Clears only the bit of layer 4, the box's layer; the camera itself stays enabled.
    camera_->cullingMask = ~(1u << 4);
    Tap({0, 0});
    camera_->SetEnabled(false);
    // The mask is full again, so this time the disabled camera alone must stop the tap.
    camera_->cullingMask = 0xFFFFFFFFu;
    Tap({0, 0});
    EXPECT_EQ(taps_, 0);
    camera_->SetEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(taps_, 1);
}

TEST_F(TouchFingerTapTest, DisabledHandlerHearsNoTapsUntilEnabledAgain) {
    auto& tap = Target(BoxObject("Box", {0, 0}));
    tap.SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(taps_, 0);
    tap.SetEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(taps_, 1);
}

TEST_F(TouchFingerTapTest, CameraOffsetMovesTheWorldPoint) {
    camera_->Object().localPosition = {100, 0, 0};
    Target(BoxObject("Box", {100, 0}));
    // ScreenOf knows nothing of the camera's move, so this still presses pixel (50, 50).
    Tap({0, 0});  // the screen centre, which now shows world (100, 0)
    EXPECT_EQ(taps_, 1);
}

TEST_F(TouchFingerTapTest, AFingerOverTheUiNeverTapsTheSheet) {
    // Even if a relay lets one through, a tap on a popup or the HUD stays off the sheet.
    SceneObject& box = BoxObject("Box", {0, 0});
    Target(box);
    bool overUi = true;
    // Captures overUi by reference, so changing the variable below changes the answer without
    // installing a new test.
    touch_.uiHitTest = [&](Vec2) { return overUi; };
    Tap({0, 0});
    EXPECT_EQ(taps_, 0);
    overUi = false;
    Tap({0, 0});
    EXPECT_EQ(taps_, 1);
}

}  // namespace
}  // namespace rh
