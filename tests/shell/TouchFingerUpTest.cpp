#include "shell/TouchFingerUp.h"
#include "shell/TouchHandlerFixture.h"

namespace rh {
namespace {

using TouchFingerUpTest = TouchHandlerFixture;

TEST_F(TouchFingerUpTest, EveryLiftedFingerRaisesOnFingerUpWithoutAPositionTest) {
    SceneObject& holder = engine_.CreateObject("NoCollider");
    auto& up = holder.AddComponent<TouchFingerUp>();
    int ups = 0;
    up.OnFingerUp.AddListener([&](const ActionArgs& args) {
        EXPECT_EQ(args.sender, &holder);
        ++ups;
    });
    camera_->SetEnabled(false);  // no camera needed either

    touch_.PressDown(1, {1, 1});
    engine_.Tick(kDt);
    EXPECT_EQ(ups, 0);
    touch_.PressMove(1, {90, 90});  // a drag, not a tap
    touch_.PressUp(1, {90, 90});
    engine_.Tick(kDt);
    EXPECT_EQ(ups, 1);

    touch_.PressDown(2, {5, 5});
    engine_.Tick(kDt);
    touch_.ClearFingers();  // a popup closed: the finger's up is not reported
    touch_.PressUp(2, {5, 5});
    engine_.Tick(kDt);
    EXPECT_EQ(ups, 1);

    holder.SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace rh
